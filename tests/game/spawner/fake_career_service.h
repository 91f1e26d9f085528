#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/webservice/career_profile.h"
#include "platform/http/web_client.h"

namespace kovalt::testing {

// The web service's career as the game sees it, in a few lines: one level,
// the hits registered at it, the seeds, the powers and the open strikeout.
// It keeps the service's one rule that matters to the game: a level passes
// only on five hits it registered. Replies arrive at the next poll.
class FakeCareerService final : public WebClient {
public:
    struct Sent {
        std::string path;
        WebForm form;
        int status = 200;
    };

    int level = 0;
    int levelHits = 0;
    int seeds = 0;
    int bestStreak = 0;
    int struckLevel = -1;
    bool canReturn = false;
    bool canDouble = false;
    std::map<std::string, int> powers{{"Agent", 0}, {"Balk", 0}, {"TopProspect", 0}, {"Scouted", 0}, {"TwentyTen", 0}};
    // Hits (counted from 1) that are lost on the way: answered 429, not registered.
    std::set<int> droppedHits;
    int hitsSent = 0;
    // While set, no reply arrives: a slow network.
    bool hold = false;

    std::unique_ptr<WebTransfer> Post(const std::string& url, const WebForm& form) override;
    void Poll() override;
    std::size_t InFlight() const override;

    // The posts to a path ("/UserProfile/RegisterCareerHit"), oldest first.
    std::vector<Sent> To(const std::string& path) const;
    std::vector<std::string> Paths() const;
    const std::vector<Sent>& Posts() const { return posts_; }

private:
    struct Slot;
    class Transfer;
    WebReply Answer(const std::string& path, const WebForm& form);
    std::string CareerJson() const;

    std::vector<Sent> posts_;
    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace kovalt::testing

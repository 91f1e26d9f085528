/*
 * Models the web service in memory: a post changes its state and fixes the reply at once, but the
 * caller sees that reply only after a later poll. Splitting the two lets a test hold replies back
 * while the service has already moved on. Each post is also recorded with its status, whether or
 * not its reply is ever delivered. Level, hits and one-time offers are shared by the requests, so
 * their order decides which get 409.
 */
#include "tests/game/spawner/fake_career_service.h"

#include <algorithm>

namespace kovalt::testing {

// Shared by the service and the caller's transfer, so either may let go first.
struct FakeCareerService::Slot {
    WebReply reply;
    bool done = false;
    bool aborted = false;
};

class FakeCareerService::Transfer final : public WebTransfer {
public:
    explicit Transfer(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}
    ~Transfer() override {
        // Dropping an unanswered transfer cancels only the delivery. What the post changed in the
        // service stays changed.
        if (!slot_->done) slot_->aborted = true;
    }
    bool Done() const override { return slot_->done; }
    const WebReply& Reply() const override { return slot_->reply; }

private:
    std::shared_ptr<Slot> slot_;
};

namespace {

int Field(const WebForm& form, std::string_view name) {
    const std::string* value = form.Find(name);
    // A missing field reads as 0, the same as Little League's level. Text that is not a number
    // makes stoi throw.
    return value ? std::stoi(*value) : 0;
}

WebReply Status(int status, std::string body = {}) { return WebReply{status, std::move(body)}; }

}  // namespace

std::string FakeCareerService::CareerJson() const {
    CareerProfile career;
    career.CurrentLevel = static_cast<BattingLevel>(level);
    career.HighestLevel = static_cast<BattingLevel>(level);
    career.BestHitStreak = bestStreak;
    career.AgentPowerCount = powers.at("Agent");
    career.BalkPowerCount = powers.at("Balk");
    career.TopProspectPowerCount = powers.at("TopProspect");
    career.ScoutedPowerCount = powers.at("Scouted");
    career.TwentyTenVisionPowerCount = powers.at("TwentyTen");
    return career.ToJson();
}

WebReply FakeCareerService::Answer(const std::string& path, const WebForm& form) {
    if (path == "/UserProfile/GetCareerProfile") return Status(200, CareerJson());
    if (path == "/UserProfile/RegisterCareerHit") {
        // Counts from 1 and includes dropped hits, so {2} drops the second hit sent. It returns
        // before levelHits moves.
        if (droppedHits.count(++hitsSent)) return Status(429);
        if (Field(form, "level") != level || (level < 4 && levelHits >= 5)) return Status(409);
        ++levelHits;
        seeds += level + 1;
        return Status(200, std::to_string(seeds));
    }
    if (path == "/UserProfile/RegisterCareerWin") {
        if (level >= 4 || levelHits < 5) return Status(409);
        ++level;
        levelHits = 0;
        // Uses the level just reached: passing level 1 makes it 2 and pays 10.
        seeds += 5 * level;
        return Status(200, std::to_string(seeds));
    }
    if (path == "/UserProfile/RegisterHitStreak") {
        // A streak of 3 needs three counted hits, so one that overtakes its hit is refused.
        if (level != 4 || Field(form, "hitStreak") > levelHits) return Status(409);
        bestStreak = std::max(bestStreak, Field(form, "hitStreak"));
        return Status(200);
    }
    if (path == "/UserProfile/RegisterCareerStrikeout") {
        // Must be saved before the level is cleared, since it caps a later return.
        struckLevel = level;
        canReturn = level > 0;
        canDouble = true;
        level = 0;
        levelHits = 0;
        return Status(200);
    }
    if (path == "/UserProfile/SetToLastLevel") {
        const int to = Field(form, "level");
        if (!canReturn || to < 1 || to > struckLevel) return Status(409);
        canReturn = false;
        level = to;
        levelHits = 0;
        return Status(200);
    }
    if (path == "/UserProfile/AwardDoubleSeeds") {
        if (!canDouble) return Status(409);
        canDouble = false;
        seeds += Field(form, "seeds");
        return Status(200, std::to_string(seeds));
    }
    if (path == "/UserProfile/ValidateSuperPower") {
        const std::string* power = form.Find("power");
        // The count check comes first because operator[] would add an unknown power to the map.
        if (!power || !powers.count(*power) || powers[*power] <= 0) return Status(409);
        if (*power == "TopProspect") {
            // Refused before the decrement below, so the power is not used up.
            if (level == 4) return Status(409);
            level = 4;
            levelHits = 0;
        }
        --powers[*power];
        return Status(200);
    }
    if (path == "/SeasonPass/FetchSeasonProgress" || path == "/SeasonPass/UpdateProgress") return Status(200, "");
    return Status(404);
}

std::unique_ptr<WebTransfer> FakeCareerService::Post(const std::string& url, const WebForm& form) {
    const std::string path = url.substr(url.find('/', url.find("//") + 2));
    auto slot = std::make_shared<Slot>();
    slot->reply = Answer(path, form);
    posts_.push_back({path, form, slot->reply.status.value_or(0)});
    slots_.push_back(slot);
    return std::make_unique<Transfer>(std::move(slot));
}

void FakeCareerService::Poll() {
    if (hold) return;
    for (auto& slot : slots_)
        if (!slot->aborted) slot->done = true;
    // A delivered reply stays readable, because the transfer still owns the slot.
    std::erase_if(slots_, [](const auto& slot) { return slot->done || slot->aborted; });
}

std::size_t FakeCareerService::InFlight() const {
    // Cancelled slots stay listed during a hold, so they are filtered out here.
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const auto& slot) { return !slot->done && !slot->aborted; }));
}

std::vector<FakeCareerService::Sent> FakeCareerService::To(const std::string& path) const {
    std::vector<Sent> found;
    for (const auto& post : posts_)
        if (post.path == path) found.push_back(post);
    return found;
}

std::vector<std::string> FakeCareerService::Paths() const {
    std::vector<std::string> paths;
    for (const auto& post : posts_) paths.push_back(post.path);
    return paths;
}

}  // namespace kovalt::testing

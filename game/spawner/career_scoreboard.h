#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/text.h"

namespace kovalt {

// The career's hit and strike counters and the level's name over the play
// area. Its counters are its own: the view keeps the ones that decide.
class CareerScoreboard : public ComponentOf<CareerScoreboard> {
public:
    static constexpr const char* HIT_TEMPLATE = "HITS: {0}";
    static constexpr const char* STRIKE_TEMPLATE = "STRIKE: {0}";

    Ref<Text> hitDisplay;
    Ref<Text> strikeDisplay;
    Ref<Text> leagueText;
    int hitCount = 0;
    int strikeCount = 0;

    void ShowData();
    void RegisterHit();
    void RegisterStrike();
    // Without balk a new level: empty labels, counters at 0 and the level's
    // name. With balk the level starts at two strikes and keeps its hits.
    void HydrateLeague(const std::string& league, bool isBalk);

    void RemapReferences(const CloneMap& map) override {
        map.Remap(hitDisplay);
        map.Remap(strikeDisplay);
        map.Remap(leagueText);
    }
};

}  // namespace kovalt

#pragma once

#include <array>
#include <string>

#include "game/shell/shell_collaborators.h"
#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/slider.h"
#include "platform/scene/text.h"

namespace kovalt {

class SeasonPass;

// The season pass header and the season's count of tiers. Every season
// progress reply comes here (after login, from the career, after a battle,
// from the season pass itself): the tiers reached are counted and the event
// ballers of reached tiers are granted on the profile. Only the season pass
// window draws the header.
class ProgressDisplay : public ComponentOf<ProgressDisplay>, public SeasonProgressSink {
public:
    static constexpr int TIER_COUNT = 10;

    Ref<SeasonPass> seasonPass;
    Ref<Slider> slider;
    Ref<Image> goalImage;
    Ref<Image> tierImage;
    Ref<Text> goalText;
    // The count beside the bar ("49 / 50"); optional.
    Ref<Text> countText;

    int CurrentTier = 0;
    int hits = 0;
    int wins = 0;
    // Tiers 2, 5 and 8 count battle wins, the others hits in the top level.
    std::array<int, TIER_COUNT> tierValues{50, 100, 3, 150, 200, 6, 250, 300, 10, 500};

    static bool IsWinTier(int tier) { return tier == 2 || tier == 5 || tier == 8; }

    // A text that is not three whole numbers is logged and changes nothing.
    void IngestAndCountTiers(const std::string& hitwinInfo) override;
    void CountTiers();
    void UpdateDisplay(const std::string& hitwinInfo);
    void HideUnloaded();

    // The bar's value toward tier k (below TIER_COUNT), in hundredths.
    float ProgressToward(int tier) const;

    void RemapReferences(const CloneMap& map) override {
        map.Remap(seasonPass);
        map.Remap(slider);
        map.Remap(goalImage);
        map.Remap(tierImage);
        map.Remap(goalText);
        map.Remap(countText);
    }

private:
    // The threshold of the last tier of the same kind before `tier` (0 for the first).
    int PreviousThreshold(int tier) const;
    // False when the text did not parse.
    bool Ingest(const std::string& hitwinInfo);
};

}  // namespace kovalt

#pragma once

#include <string>
#include <vector>

#include "game/core/ui.h"

namespace kovalt {

// The battle's pictures: field backgrounds, pitch icons, direction arrows and the
// hand buttons, mostly from the BattlePitch package.
class UI::PVP {
public:
    // The battle fields a player can choose, in picker order.
    static const std::vector<std::string> backgroundIDs;

    // The full-size field of one of the seven ids: "{id}_2048" from BattlePitch for
    // the S1T ids, "{id}_" from Career for the others; any other id is a NotImplementedError.
    static SpriteHandle GetBackground(const std::string& id);
    // One picture per id, named by the id: the first four from BattlePitch, the rest
    // from Career (both must be open).
    static std::vector<SpriteHandle> GetBackgrounds();
    // The field picture of exactly that name, from BattlePitch ("S1T0_2048")
    // or Career ("background-minors-bb_"), whichever is open and has it; empty otherwise.
    static SpriteHandle GetBackgroundSprite(const std::string& backgroundID);

    static SpriteHandle CorrectIndexSprite();
    static SpriteHandle LeftHandDeselectedSprite();
    static SpriteHandle LeftHandSelectedSprite();
    static SpriteHandle RightHandDeselectedSprite();
    static SpriteHandle RightHandSelectedSprite();

    // "battlepitch_" followed by PitchKeyToImage(pitch).
    static SpriteHandle GetPitchIcon(PitchKey pitch);
    // The icon name of a pitch; a value outside -6..6 is a std::runtime_error.
    static std::string PitchKeyToImage(PitchKey pitch);
    // The arrow showing where a pitch moves as the batter sees it.
    static std::string PitchToDirection(PitchHand hand, PitchKey pitch);
    static SpriteHandle GetPitchDirection(PitchHand hand, PitchKey pitch);
};

}  // namespace kovalt

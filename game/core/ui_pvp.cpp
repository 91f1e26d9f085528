/*
 * Maps battle choices (field, pitch, throwing hand) to picture names and fetches them. Most come
 * from the BattlePitch package, but three of the seven fields are borrowed from Career, so the
 * field lookups need that package open as well. The name builders PitchKeyToImage and
 * PitchToDirection are pure functions; GetPitchIcon and GetPitchDirection pass their results to
 * UI::GetSprite.
 */
#include "game/core/ui_pvp.h"

#include <stdexcept>

#include "game/core/enum_names.h"
#include "platform/base/errors.h"

namespace kovalt {

// Order matters: GetBackgrounds takes the package from the position, so the BattlePitch ids must
// fill the first four places. An id added here also needs a branch in GetBackground, which
// compares the texts.
const std::vector<std::string> UI::PVP::backgroundIDs = {
    "S1T0", "S1T1", "S1T2", "S1T3", "background-minors-sb", "background-minors-bb", "background-majors-sb",
};

// Takes a bare id and adds the suffix itself: "S1T0" becomes "S1T0_2048", "background-minors-sb"
// becomes "background-minors-sb_". A name that already has its suffix matches no branch and raises
// the error.
SpriteHandle UI::PVP::GetBackground(const std::string& id) {
    if (id == "S1T0" || id == "S1T1" || id == "S1T2" || id == "S1T3")
        return UI::GetSprite(BundleID::BattlePitch, id + "_2048");
    if (id == "background-minors-sb" || id == "background-minors-bb" || id == "background-majors-sb")
        return UI::GetSprite(BundleID::Career, id + "_");
    throw NotImplementedError("Case not implemented for GetBackgrounds()");
}

// The result runs parallel to backgroundIDs: a picture that is not found still takes its place as
// an empty handle, so an index into one list fits the other.
std::vector<SpriteHandle> UI::PVP::GetBackgrounds() {
    std::vector<SpriteHandle> backgrounds;
    for (std::size_t i = 0; i < backgroundIDs.size(); ++i)
        backgrounds.push_back(UI::GetSprite(i < 4 ? BundleID::BattlePitch : BundleID::Career, backgroundIDs[i]));
    return backgrounds;
}

// Unlike GetBackground, this expects the complete stored name and adds nothing.
SpriteHandle UI::PVP::GetBackgroundSprite(const std::string& backgroundID) {
    // The career fields are stored under their Career picture's name.
    for (BundleID bundle : {BundleID::BattlePitch, BundleID::Career}) {
        // Bundle raises an error for a closed package, so skipping it lets the search go on with
        // only one of the two open.
        if (!UI::IsLoaded(bundle)) continue;
        SpriteHandle sprite = UI::GetSprite(bundle, backgroundID);
        // An expired handle means this package has no such picture, so the next one is tried.
        if (!sprite.expired()) return sprite;
    }
    return {};
}

SpriteHandle UI::PVP::CorrectIndexSprite() { return UI::GetSprite(BundleID::BattlePitch, "correctimage"); }
SpriteHandle UI::PVP::LeftHandDeselectedSprite() { return UI::GetSprite(BundleID::BattlePitch, "lefthand_button_256"); }
SpriteHandle UI::PVP::LeftHandSelectedSprite() {
    return UI::GetSprite(BundleID::BattlePitch, "lefthand-selected_button_256");
}
SpriteHandle UI::PVP::RightHandDeselectedSprite() {
    return UI::GetSprite(BundleID::BattlePitch, "righthand_button_256");
}
SpriteHandle UI::PVP::RightHandSelectedSprite() {
    return UI::GetSprite(BundleID::BattlePitch, "righthand-selected_button_256");
}

// BB4SeamChangeup, for example, gives "battlepitch_4seam-bb", and Unassigned gives
// "battlepitch_choosepitch", the picture for a pitch not yet chosen.
SpriteHandle UI::PVP::GetPitchIcon(PitchKey pitch) {
    return UI::GetSprite(BundleID::BattlePitch, "battlepitch_" + PitchKeyToImage(pitch));
}

std::string UI::PVP::PitchKeyToImage(PitchKey pitch) {
    switch (pitch) {
        case PitchKey::SB4Seam: return "4seam-sb";
        case PitchKey::SBChangeup: return "changeup-sb";
        case PitchKey::SBCurveball: return "curve-sb";
        case PitchKey::SBDropball: return "drop-sb";
        case PitchKey::SBRiseball: return "rise-sb";
        case PitchKey::SBScrewball: return "screw-sb";
        case PitchKey::Unassigned: return "choosepitch";
        case PitchKey::BB2Seam: return "2seam-bb";
        // The changeups share the icon of their fastball.
        case PitchKey::BB4Seam:
        case PitchKey::BB4SeamChangeup: return "4seam-bb";
        case PitchKey::BBCurveball: return "curve-bb";
        case PitchKey::BBSlider: return "slider-bb";
        case PitchKey::BB2SeamChangeup: return "2seam-bb";
        // Min, Max and numbers outside the enumeration leave the switch here and reach the throw.
        default: break;
    }
    throw std::runtime_error("PitchKeyToImage does not handle PitchKey: " + EnumName(pitch));
}

// Sideways arrows mirror with the throwing hand: a softball curveball points left from a
// left-hander and right otherwise, and a screwball does the opposite. Any hand but Left,
// Unassigned included, counts as right.
std::string UI::PVP::PitchToDirection(PitchHand hand, PitchKey pitch) {
    const bool left = hand == PitchHand::Left;
    switch (pitch) {
        case PitchKey::SBChangeup: return "arrow-down1";
        case PitchKey::SBCurveball: return left ? "arrow-left1" : "arrow-right1";
        case PitchKey::SBDropball: return "arrow-down2";
        case PitchKey::SBRiseball: return "arrow-up2";
        case PitchKey::SBScrewball: return left ? "arrow-right1" : "arrow-left1";
        case PitchKey::BB2Seam: return left ? "arrow-right1" : "arrow-left1";
        case PitchKey::BB4SeamChangeup: return "arrow-down1";
        case PitchKey::BBCurveball: return left ? "arrow-downleft" : "arrow-downright";
        case PitchKey::BBSlider: return left ? "arrow-left2" : "arrow-right2";
        case PitchKey::BB2SeamChangeup: return left ? "arrow-downright" : "arrow-downleft";
        // Both 4 seam fastballs end here along with Unassigned, so they show "arrow-none" rather
        // than raise an error.
        default: return "arrow-none";
    }
}

SpriteHandle UI::PVP::GetPitchDirection(PitchHand hand, PitchKey pitch) {
    return UI::GetSprite(BundleID::BattlePitch, PitchToDirection(hand, pitch));
}

}  // namespace kovalt

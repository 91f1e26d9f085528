/*
 * Turns the fan game's screen and pitch values into text and maps its pitches to the phone game's.
 * The switches have no default, so a value outside the enumerators falls past them to the line
 * below.
 */
#include "game/jumbo/fan_view_id.h"
#include "game/jumbo/jumbo_pitch_key.h"
#include "platform/base/errors.h"

namespace kovalt::jumbo {

std::string FanViewIdName(FanViewId id) {
    switch (id) {
        case FanViewId::Unassigned: return "Unassigned";
        case FanViewId::Study: return "Study";
        case FanViewId::Play: return "Play";
        case FanViewId::Swing: return "Swing";
        case FanViewId::Ad: return "Ad";
    }
    // A value with no name, such as one made by a cast, comes out as its number: 9 gives "9".
    return std::to_string(static_cast<int>(id));
}

std::string JumboPitchKeyName(JumboPitchKey pitch) {
    switch (pitch) {
        case JumboPitchKey::Undefined: return "Undefined";
        case JumboPitchKey::TwoSeamFB: return "TwoSeamFB";
        case JumboPitchKey::FourSeamFB: return "FourSeamFB";
        case JumboPitchKey::Slider: return "Slider";
        case JumboPitchKey::Curveball: return "Curveball";
    }
    return std::to_string(static_cast<int>(pitch));
}

kovalt::PitchKey GamePitchOf(JumboPitchKey pitch) {
    switch (pitch) {
        case JumboPitchKey::TwoSeamFB: return kovalt::PitchKey::BB2Seam;
        case JumboPitchKey::FourSeamFB: return kovalt::PitchKey::BB4Seam;
        case JumboPitchKey::Slider: return kovalt::PitchKey::BBSlider;
        case JumboPitchKey::Curveball: return kovalt::PitchKey::BBCurveball;
        case JumboPitchKey::Undefined: break;
    }
    // Undefined breaks out of the switch to here, as does a value with no case; the message then
    // ends in "Undefined" or the number.
    throw NotImplementedError("GamePitchOf not implemented for: " + JumboPitchKeyName(pitch));
}

}  // namespace kovalt::jumbo

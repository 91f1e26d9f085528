/*
 * Looks up the umpire's sounds by name, each call going through GetUmpireClip, so the "UMPIRE"
 * package must be open first.
 */
#include "game/core/audio_umpire.h"

namespace kovalt {

AudioClipHandle Audio::Umpire::Ball() { return GetUmpireClip("BallCall"); }
AudioClipHandle Audio::Umpire::Miss() { return GetUmpireClip("Miss"); }
AudioClipHandle Audio::Umpire::GetWinClip(const std::string& filename) { return GetUmpireClip(filename); }
AudioClipHandle Audio::Umpire::GetHitClip(const std::string& filename) { return GetUmpireClip(filename); }
// The number goes into the name as it is: 2 asks for "Strike_2".
AudioClipHandle Audio::Umpire::GetStrikeClip(int strikeNumber) {
    return GetUmpireClip("Strike_" + std::to_string(strikeNumber));
}
AudioClipHandle Audio::Umpire::GetSpecialStrikeClip(int strikeNumber) {
    return GetUmpireClip("Strike_Redneck_" + std::to_string(strikeNumber));
}

}  // namespace kovalt

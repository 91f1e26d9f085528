#pragma once

#include <string>

#include "game/core/audio.h"

namespace kovalt {

// The umpire's calls, from the "UMPIRE" package.
class Audio::Umpire {
public:
    static AudioClipHandle Ball();
    static AudioClipHandle Miss();
    // "{level text}_Win" and "{level text}_Hit", e.g. "MAJOR LEAGUE_Hit".
    static AudioClipHandle GetWinClip(const std::string& filename);
    static AudioClipHandle GetHitClip(const std::string& filename);
    // "Strike_" and "Strike_Redneck_" followed by the strike number.
    static AudioClipHandle GetStrikeClip(int strikeNumber);
    static AudioClipHandle GetSpecialStrikeClip(int strikeNumber);
};

}  // namespace kovalt

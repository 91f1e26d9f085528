#pragma once

#include <string>

#include "game/core/vocabulary.h"

// The words shown for pitches and batting levels. The batting-level texts
// depend on the signed-in player's ball type, read at each call (no profile
// yet counts as Unassigned). Values without a text raise NotImplementedError.
namespace kovalt {

// Full display name: "4 SEAM FASTBALL".
std::string PitchKeyToString(PitchKey pitchKey);
// Short answer-button name: "4 SEAM FB".
std::string PitchKeyToAnswerString(PitchKey pitchKey);
// "MAJOR LEAGUE" for baseball, "OLYMPIC" for softball.
std::string BattingLevelToString(BattingLevel level);
// Exact, case-sensitive inverse of BattingLevelToString.
BattingLevel StringToBattingLevel(const std::string& levelString);

}  // namespace kovalt

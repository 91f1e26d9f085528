#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/vocabulary.h"

// Enumerator names for messages and for the values that travel as text.
// EnumName gives the enumerator's name for a named value and the decimal
// number otherwise, so a failure message never hides a stray value.
namespace kovalt {

std::string EnumName(PitchKey value);
std::string EnumName(BallType value);
std::string EnumName(ViewId value);
std::string EnumName(TabId value);
std::string EnumName(ModeId value);
std::string EnumName(BattingLevel value);
std::string EnumName(SpawnerType value);
std::string EnumName(PitchHand value);
std::string EnumName(SwingZone value);
std::string EnumName(Transition value);
std::string EnumName(Power value);
std::string EnumName(BundleID value);
std::string EnumName(Products value);

// True when the value is one of the enumerators (bounds such as
// PitchKey::Min count: they are named). Used to reject stored or received
// numbers outside an enumeration.
bool IsNamed(PitchKey value);
bool IsNamed(BallType value);
bool IsNamed(ViewId value);
bool IsNamed(TabId value);
bool IsNamed(ModeId value);
bool IsNamed(BattingLevel value);
bool IsNamed(SpawnerType value);
bool IsNamed(PitchHand value);
bool IsNamed(SwingZone value);
bool IsNamed(Transition value);
bool IsNamed(Power value);
bool IsNamed(BundleID value);
bool IsNamed(Products value);

// Exact, case-sensitive name to value; nullopt for any other text.
std::optional<PitchHand> ParsePitchHand(std::string_view name);
std::optional<Power> ParsePower(std::string_view name);
std::optional<Products> ParseProducts(std::string_view name);

}  // namespace kovalt

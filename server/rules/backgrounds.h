#pragma once

#include <string>
#include <string_view>

namespace kovalt::server {

// The seven battle backgrounds, unlocked by the highest career level reached in either ball type:
// the reply lists each id when unlocked and an empty entry when locked, separated by ":".
std::string backgroundIdsText(int highestLevel);

// Whether a home-field picture name ("S1T0_2048", "background-minors-sb_", ...) names a background,
// and whether that background is unlocked at the given level.
bool isHomefieldName(std::string_view name);
bool isHomefieldUnlocked(std::string_view name, int highestLevel);

constexpr std::string_view DEFAULT_HOMEFIELD = "S1T0_2048";

}  // namespace kovalt::server

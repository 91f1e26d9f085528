#pragma once

#include <string_view>

#include "platform/settings/settings_store.h"

// The settings-store keys the web service requests read and write.
namespace kovalt::settings_keys {

inline constexpr std::string_view PLAYER_ID = "playerId";
inline constexpr std::string_view LOGIN_KEY = SettingsStore::LOGIN_KEY;
inline constexpr std::string_view HOME_BACKGROUND_ID = "homebackgroundid";
inline constexpr std::string_view LAST_LEVEL = "lastlevel";
inline constexpr std::string_view DID_STRIKEOUT = "didstrikeout";
inline constexpr std::string_view SEEDS_EARNT = "seedsearnt";
inline constexpr std::string_view HAS_SECOND_CHANCE = "hassecondchance";

// The home field every player starts with.
inline constexpr std::string_view DEFAULT_HOME_BACKGROUND_ID = "S1T0_2048";

}  // namespace kovalt::settings_keys

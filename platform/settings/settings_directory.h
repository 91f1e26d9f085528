#pragma once

#include <filesystem>
#include <optional>

namespace kovalt {

// Where the game keeps its settings: $XDG_DATA_HOME/kovalt, or
// ~/.local/share/kovalt when that is unset or not absolute. None when the
// user has no home directory at all.
std::optional<std::filesystem::path> DefaultSettingsDirectory();

}  // namespace kovalt

/*
 * Builds the settings path from the environment first and the password database second, without
 * creating the directory or checking that it exists.
 */
#include "platform/settings/settings_directory.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace kovalt {

namespace {

// An empty or relative HOME counts as unset: with HOME=games the test on '/' fails and the
// password entry of the effective user decides instead.
std::optional<std::filesystem::path> HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return std::filesystem::path(home);
    }
    if (const passwd* entry = getpwuid(geteuid());
        entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
        return std::filesystem::path(entry->pw_dir);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> DefaultSettingsDirectory() {
    // Relative values are invalid by the XDG rules and must be ignored.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/') {
        return std::filesystem::path(dataHome) / "kovalt";
    }
    auto home = HomeDirectory();
    if (!home) {
        return std::nullopt;
    }
    return *home / ".local" / "share" / "kovalt";
}

}  // namespace kovalt

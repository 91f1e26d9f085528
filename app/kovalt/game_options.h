#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kovalt {

// How the game was asked to run, from the command line and the environment
// (a flag wins over its variable).
struct GameOptions {
    std::string serviceRoot;          // KOVALT_SERVICE_ROOT; empty: the build's
    std::string caFile;               // KOVALT_CA_FILE; trusted beside the system's
    std::filesystem::path dataDir;    // KOVALT_GAME_DATA_DIR; empty: $XDG_DATA_HOME/kovalt
    std::filesystem::path assetsDir;  // KOVALT_ASSETS_DIR; empty: the build's packages
    int windowWidth = 540;            // KOVALT_WINDOW_SIZE, as WIDTHxHEIGHT
    int windowHeight = 960;
    std::string ads = "house";  // KOVALT_ADS: house, off or fail
    // KOVALT_SEASON_END, as kovalt-server takes it (YYYY-MM-DD, the day after
    // the season), here month/day/year for the countdown; by default 1 January
    // next year, kovalt-server's own default.
    std::string seasonEnd;
    bool headless = false;
    bool drive = false;
    std::optional<std::uint64_t> seed;
    std::filesystem::path exportTraining;  // write the training log as CSV there, and exit
};

struct ParsedOptions {
    std::optional<GameOptions> options;  // none: exit with `exitCode` (help, or an error already printed)
    int exitCode = 0;
};

ParsedOptions ParseGameOptions(int argc, char** argv);

// "2027-01-01" as the countdown reads it, "1/1/2027"; none for anything that is not a real YYYY-MM-DD date.
std::optional<std::string> SeasonEndForCountdown(const std::string& isoDate);

}  // namespace kovalt

#pragma once

#include <filesystem>
#include <optional>

namespace kovalt {

// How the stadium screen was asked to run, from the command line and the
// environment (a flag wins over its variable).
struct JumboOptions {
    std::filesystem::path assetsDir;       // KOVALT_ASSETS_DIR; empty: the build's packages
    std::filesystem::path sponsorPicture;  // KOVALT_JUMBO_SPONSOR_PICTURE; a PNG for the sponsor's card
    std::filesystem::path sponsorText;     // KOVALT_JUMBO_SPONSOR_TEXT; a UTF-8 text file for its words
    int windowWidth = 960;                 // KOVALT_JUMBO_WINDOW_SIZE, as WIDTHxHEIGHT
    int windowHeight = 540;
    bool fullscreen = false;
    bool headless = false;
    bool drive = false;
};

struct ParsedJumboOptions {
    std::optional<JumboOptions> options;  // none: exit with `exitCode` (help, or an error already printed)
    int exitCode = 0;
};

ParsedJumboOptions ParseJumboOptions(int argc, char** argv);

}  // namespace kovalt

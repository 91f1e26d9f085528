/*
 * Reads the stadium screen's flags and environment variables into JumboOptions, or gives the exit
 * code to stop with. Text values land in local strings first and are converted once parsing and
 * the check on flag combinations have passed.
 */
#include "app/jumbo/jumbo_options.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "app/desktop/window_size.h"

namespace kovalt {

ParsedJumboOptions ParseJumboOptions(int argc, char** argv) {
    JumboOptions options;
    // Must itself be a valid size, as it is parsed below when no other is given.
    std::string windowSize = "960x540";
    std::string assetsDir, sponsorPicture, sponsorText;

    CLI::App app{
        "Kovalt on the stadium screen: the crowd names the pitch, the operator keys it in.\n"
        "Space starts play, 1 to 4 give the crowd's answer, Escape goes back to the study screen.\n"
        "With --headless --drive, a script plays it on a virtual clock."};
    app.add_option("--assets-dir", assetsDir, "Where the asset packages are (default: the build's)")
        ->envname("KOVALT_ASSETS_DIR")
        ->check(CLI::ExistingDirectory);
    app.add_option("--sponsor-picture", sponsorPicture, "A PNG picture for the sponsor's card")
        ->envname("KOVALT_JUMBO_SPONSOR_PICTURE")
        ->check(CLI::ExistingFile);
    app.add_option("--sponsor-text", sponsorText, "A UTF-8 text file with the sponsor's words (up to 160 characters)")
        ->envname("KOVALT_JUMBO_SPONSOR_TEXT")
        ->check(CLI::ExistingFile);
    app.add_option("--window", windowSize, "The window's size, WIDTHxHEIGHT")
        ->envname("KOVALT_JUMBO_WINDOW_SIZE")
        ->check(WindowSizeValidator());
    app.add_flag("--fullscreen", options.fullscreen, "Fill the whole screen (the stadium's display)");
    app.add_flag("--headless", options.headless, "No window: draw off-screen, on a clock that moves only when told");
    app.add_flag("--drive", options.drive, "Take commands on standard input, one JSON answer a line");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit prints the help or the error and returns the code for it, which is 0 for help.
        return {std::nullopt, app.exit(e)};
    }
    // Checked after parsing because it depends on two flags together; --drive alone is fine and
    // scripts the window.
    if (options.headless && !options.drive) {
        std::cerr << "kovalt-jumbo: --headless has no window and no operator; add --drive and send commands on "
                     "standard input\n";
        return {std::nullopt, 2};
    }
    // Needs no test for an empty result: the text is either the default or one that
    // WindowSizeValidator passed, and that calls this same function.
    auto size = ParseWindowSize(windowSize);
    options.windowWidth = size->first;
    options.windowHeight = size->second;
    options.assetsDir = assetsDir;
    options.sponsorPicture = sponsorPicture;
    options.sponsorText = sponsorText;
    return {options, 0};
}

}  // namespace kovalt

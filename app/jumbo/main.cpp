/*
 * Starts the stadium screen: options, then the sponsor's card, then the scene, then the run
 * itself. Each early step can end the program with its own exit code before a window opens.
 */
#include <csignal>
#include <iostream>

#include "app/desktop/desktop_run.h"
#include "app/jumbo/jumbo_options.h"
#include "app/jumbo/jumbo_program.h"
#include "app/jumbo/sponsor_card.h"

int main(int argc, char** argv) {
    using namespace kovalt;
    // A script that stops reading the answers must not kill the screen mid-frame.
    std::signal(SIGPIPE, SIG_IGN);
    auto parsed = ParseJumboOptions(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const JumboOptions& options = *parsed.options;

    std::string error;
    // Read before the program is built, so that a bad file costs no scene and ends with code 2.
    auto sponsor = ReadSponsorCard({options.sponsorPicture, options.sponsorText}, error);
    if (!sponsor) {
        std::cerr << "kovalt-jumbo: the sponsor's card: " << error << '\n';
        return 2;
    }
    JumboProgram program(options, *sponsor);

    // Holds pointers into program, which is declared earlier and so outlives it. The settings and
    // both hooks stay empty, and the runner skips hooks that are empty.
    DesktopRun run;
    run.program = "kovalt-jumbo";
    run.title = "Kovalt Jumbo";
    run.scene = &program.GetScene();
    run.windowWidth = options.windowWidth;
    run.windowHeight = options.windowHeight;
    run.fullscreen = options.fullscreen;
    run.drive = options.drive;
    run.effects = &program.Screens().jumbo->AudioSource;
    run.background = &program.Screens().jumbo->BackgroundSource;
    run.headlessCommand = "kovalt-jumbo --headless --drive < commands.txt";
    run.exampleCommands = "\"key down space\", \"frames 240\", \"screenshot play.png\", \"quit\"";
    return options.headless ? RunHeadless(run) : RunInWindow(run);
}

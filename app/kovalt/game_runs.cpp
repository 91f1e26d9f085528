#include "app/kovalt/game_runs.h"

#include <iostream>

#include "app/desktop/desktop_run.h"
#include "app/kovalt/kovalt_game.h"

namespace kovalt {

namespace {

void PrintNoDisplay(const std::string& reason) {
    std::cerr << "kovalt: there is no display to open the game's window on (" << reason << ").\n"
              << "To play it without a window, drive it from a script on a virtual clock:\n"
              << "  kovalt --headless --drive [--seed N] < commands.txt\n"
              << "(one command a line, e.g. \"frames 60\", \"tap text HOME\", \"screenshot home.png\", \"quit\";\n"
              << " see README.md), or run it under a virtual X server: xvfb-run -a kovalt\n";
}

DesktopRun RunOf(KovaltGame& game, const GameOptions& options) {
    DesktopRun run;
    run.program = "kovalt";
    run.title = "Kovalt";
    run.scene = &game.GetScene();
    run.windowWidth = options.windowWidth;
    run.windowHeight = options.windowHeight;
    run.drive = options.drive;
    run.settings = &game.Settings();
    run.effects = &game.Controller().AudioSource;
    run.background = &game.Controller().BackgroundSource;
    run.beforeFrame = [&game](int waitMilliseconds) { game.PollWeb(waitMilliseconds); };
    run.noDisplay = &PrintNoDisplay;
    return run;
}

}  // namespace

int RunInWindow(KovaltGame& game, const GameOptions& options) { return kovalt::RunInWindow(RunOf(game, options)); }

int RunHeadless(KovaltGame& game, const GameOptions& options) { return kovalt::RunHeadless(RunOf(game, options)); }

}  // namespace kovalt

/*
 * Adapts the game to the shared desktop runner: RunOf gathers the game's scene, sound, settings
 * and hooks, and the two entry points pass the result on.
 */
#include "app/kovalt/game_runs.h"

#include "app/desktop/desktop_run.h"
#include "app/kovalt/kovalt_game.h"

namespace kovalt {

namespace {

// The result refers to game through its pointers and both hooks, so game must outlive it.
// fullscreen keeps its default of false.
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
    // The runner decides the wait: 0 in a window, a few milliseconds off-screen.
    run.beforeFrame = [&game](int waitMilliseconds) { game.PollWeb(waitMilliseconds); };
    run.quitting = [&game](const std::function<void(float)>& frame) { game.QuitScene(frame); };
    run.headlessCommand = "kovalt --headless --drive [--seed N] < commands.txt";
    run.exampleCommands = "\"frames 60\", \"tap text HOME\", \"screenshot home.png\", \"quit\"";
    return run;
}

}  // namespace

// The single DesktopRun argument selects the shared runner, not this overload; the temporary lives
// until that call returns.
int RunInWindow(KovaltGame& game, const GameOptions& options) { return kovalt::RunInWindow(RunOf(game, options)); }

int RunHeadless(KovaltGame& game, const GameOptions& options) { return kovalt::RunHeadless(RunOf(game, options)); }

}  // namespace kovalt

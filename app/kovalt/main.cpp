/*
 * Parses the command line, then either exports the training log or builds the game and runs it
 * headless or in a window, returning the exit code of the branch taken.
 */
#include <csignal>
#include <exception>
#include <iostream>

#include "app/kovalt/game_options.h"
#include "app/kovalt/game_runs.h"
#include "app/kovalt/kovalt_game.h"
#include "app/kovalt/training_export.h"

int main(int argc, char** argv) {
    // A script that stops reading the answers must not kill the game mid-frame.
    std::signal(SIGPIPE, SIG_IGN);
    auto parsed = kovalt::ParseGameOptions(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const kovalt::GameOptions& options = *parsed.options;
    // Returns before a KovaltGame is constructed, so an export builds no scene.
    if (!options.exportTraining.empty()) return kovalt::ExportTraining(options);
    kovalt::KovaltGame game(options);
    return options.headless ? kovalt::RunHeadless(game, options) : kovalt::RunInWindow(game, options);
}

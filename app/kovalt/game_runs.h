#pragma once

#include "app/kovalt/game_options.h"

namespace kovalt {

class KovaltGame;

// The game in its window until the window closes (or, with --drive, until a
// script says quit): 60 frames a second with vsync, frame durations from the
// monotonic clock, sound on. Returns the process exit code.
int RunInWindow(KovaltGame& game, const GameOptions& options);

// The game off-screen, driven by commands on standard input on a virtual
// clock, silent. Returns the process exit code.
int RunHeadless(KovaltGame& game, const GameOptions& options);

}  // namespace kovalt

#pragma once

#include "app/kovalt/game_options.h"

namespace kovalt {

// `kovalt --export-training FILE.csv`: writes the device's training log and
// returns the exit code (non-zero, with the reason, when the file cannot be written).
int ExportTraining(const GameOptions& options);

}  // namespace kovalt

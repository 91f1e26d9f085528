/*
 * Reads the training log from the game's data directory and writes it as CSV, with the row count
 * on stdout or the failure on stderr.
 */
#include "app/kovalt/training_export.h"

#include <fstream>
#include <iostream>

#include "app/kovalt/kovalt_game.h"
#include "game/insight/training_csv.h"
#include "platform/training/sqlite_training_log_store.h"

namespace kovalt {

int ExportTraining(const GameOptions& options) {
    SqliteTrainingLogStore log(GameDataDirectory(options));
    const auto rows = log.Rows();
    std::ofstream out(options.exportTraining, std::ios::binary | std::ios::trunc);
    if (out) WriteTrainingCsv(out, log.LogId(), rows);
    // Closing flushes the buffered rows, so the check below also catches a late write failure,
    // such as a full disk.
    out.close();
    if (!out) {
        std::cerr << "kovalt: cannot write " << options.exportTraining.string() << "\n";
        return 1;
    }
    std::cout << "kovalt: " << rows.size() << " judged pitches written to " << options.exportTraining.string() << "\n";
    return 0;
}

}  // namespace kovalt

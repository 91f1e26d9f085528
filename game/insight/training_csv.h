#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/training/training_row.h"

namespace kovalt {

// The training log as CSV for a coach, one pitch a line after a header; the
// README says what each column is.
void WriteTrainingCsv(std::ostream& out, const std::string& logId, const std::vector<TrainingRow>& rows);

}  // namespace kovalt

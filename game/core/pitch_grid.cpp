/*
 * Works out where a pitch starts from the cell it ends in, using one table of steps per ball type,
 * and tells a key's ball type from its number.
 */
#include "game/core/pitch_grid.h"

namespace kovalt::pitch_grid {

namespace {

struct Row {
    PitchKey pitch;
    Step right;
    Step left;
};

// Up is negative rows, left negative columns.
constexpr std::array<Row, 6> kBaseball{{
    {PitchKey::BB2Seam, {0, 1}, {0, -1}},
    {PitchKey::BB4Seam, {0, 0}, {0, 0}},
    {PitchKey::BB4SeamChangeup, {-1, 0}, {-1, 0}},
    {PitchKey::BBCurveball, {-1, -1}, {-1, 1}},
    {PitchKey::BBSlider, {0, -2}, {0, 2}},
    {PitchKey::BB2SeamChangeup, {-1, 1}, {-1, -1}},
}};

constexpr std::array<Row, 6> kSoftball{{
    {PitchKey::SB4Seam, {0, 0}, {0, 0}},
    {PitchKey::SBChangeup, {-1, 0}, {-1, 0}},
    {PitchKey::SBCurveball, {0, -1}, {0, 1}},
    {PitchKey::SBDropball, {-2, 0}, {-2, 0}},
    {PitchKey::SBRiseball, {2, 0}, {2, 0}},
    {PitchKey::SBScrewball, {0, 1}, {0, -1}},
}};

}  // namespace

std::optional<Step> StartStep(BallType ballType, PitchKey pitchKey, PitchHand hand) {
    const auto& table = ballType == BallType::Baseball ? kBaseball : kSoftball;
    for (const Row& row : table)
        if (row.pitch == pitchKey) return hand == PitchHand::Right ? row.right : row.left;
    return std::nullopt;
}

std::optional<int> StartCell(BallType ballType, PitchKey pitchKey, PitchHand hand, int targetCell) {
    if (!IsOnGrid(targetCell)) return std::nullopt;
    auto step = StartStep(ballType, pitchKey, hand);
    if (!step) return std::nullopt;
    // For BB4SeamChangeup into cell 12, row 2 and column 2 become row 1 and column 2, which is
    // cell 7.
    const int row = targetCell / COLUMNS + step->rows;
    const int column = targetCell % COLUMNS + step->columns;
    // Row and column are checked apart because a sum of cell numbers would hide a wrap: one column
    // left of cell 10 is not cell 9, which ends the row above.
    if (row < 0 || row >= COLUMNS || column < 0 || column >= COLUMNS) return std::nullopt;
    return row * COLUMNS + column;
}

// Relies on the numbering of PitchKey: baseball pitches are 1 to 6 and softball pitches -6 to -1,
// so a new pitch needs its range widened here.
BallType BallTypeOf(PitchKey pitchKey) {
    const int value = static_cast<int>(pitchKey);
    if (value >= 1 && value <= 6) return BallType::Baseball;
    if (value >= -6 && value <= -1) return BallType::Softball;
    return BallType::Unassigned;
}

}  // namespace kovalt::pitch_grid

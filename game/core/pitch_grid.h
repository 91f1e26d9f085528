#pragma once

#include <array>
#include <optional>

#include "game/core/vocabulary.h"

// The 5 by 5 grid a battle pitch crosses: cells are row * 5 + column, row 0 at
// the top. The inner 3 by 3 is the strike zone, the 16 border cells the ball
// zone. A pitch's ball appears in its start cell and moves into the cell it
// ends in; the step between the two depends on the pitch and the pitcher's hand.
// Learn mode, the hit manager and the composer read the one table below, and
// the web service checks packets against the same steps.
namespace kovalt::pitch_grid {

inline constexpr int COLUMNS = 5;
inline constexpr int CELLS = COLUMNS * COLUMNS;
// The cell a pitch is aimed at when learn mode shows where it starts.
inline constexpr int CENTRE = 12;

// The ball zone in the hit manager's order.
inline constexpr std::array<int, 16> BALL_ZONES{0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 19, 20, 21, 22, 23, 24};

struct Step {
    int rows = 0;
    int columns = 0;
    // The step as a change of cell number (-6 is one row up and one column left).
    constexpr int Offset() const { return rows * COLUMNS + columns; }
    bool operator==(const Step&) const = default;
};

constexpr bool IsOnGrid(int cell) { return cell >= 0 && cell < CELLS; }
// Also true for any number off the grid (-1 is "no cell").
constexpr bool IsBallZone(int cell) {
    return cell < 6 || cell == 9 || cell == 10 || cell == 14 || cell == 15 || cell > 18;
}

// The step from the end cell to the start cell. Baseball keys for a baseball
// battle, softball keys for any other ball type; Right takes the right-hand
// column, every other hand the left. Empty for a key outside that table.
std::optional<Step> StartStep(BallType ballType, PitchKey pitchKey, PitchHand hand);

// The start cell of a pitch that ends in targetCell; empty when the key is not
// of the ball type, the target is off the grid, or the step would leave the
// grid or wrap into another row.
std::optional<int> StartCell(BallType ballType, PitchKey pitchKey, PitchHand hand, int targetCell);

// The ball type a pitch key belongs to (Unassigned for 0 and the bounds).
BallType BallTypeOf(PitchKey pitchKey);

}  // namespace kovalt::pitch_grid

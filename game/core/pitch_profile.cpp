/*
 * Turns a ball type and a level into the list of pitches thrown there with their flight times. Two
 * constant tables hold one row per level, and a parallel column list names the pitch for each
 * position in a row. The constructor checks the level, picks the table pair, and copies the filled
 * cells into Pitches from left to right, so column order becomes map order.
 */
#include "game/core/pitch_profile.h"

#include <array>
#include <optional>

#include "game/core/enum_names.h"
#include "platform/base/errors.h"

namespace kovalt {

namespace {

// One row per level; empty cells are pitches the level does not throw.
using Row = std::array<std::optional<float>, 6>;

// Position i here names the pitch of position i in every BASEBALL_TIMES row, so a column moved
// here must move in all five rows too.
constexpr std::array<PitchKey, 6> BASEBALL_COLUMNS = {PitchKey::BB2Seam,         PitchKey::BB4Seam,
                                                      PitchKey::BBSlider,        PitchKey::BBCurveball,
                                                      PitchKey::BB4SeamChangeup, PitchKey::BB2SeamChangeup};
// Rows are indexed by the numeric BattingLevel, LittleLeague (0) first. That first row gives three
// pitches: 2 seam 0.6, 4 seam 0.6 and 4 seam changeup 0.7.
const std::array<Row, 5> BASEBALL_TIMES = {{
    {0.6f, 0.6f, std::nullopt, std::nullopt, 0.7f, std::nullopt},
    {0.6f, 0.55f, std::nullopt, 0.65f, 0.67f, std::nullopt},
    {0.5f, 0.5f, 0.55f, 0.6f, 0.6f, std::nullopt},
    {0.47f, 0.47f, 0.5f, 0.55f, 0.57f, 0.57f},
    {0.45f, 0.45f, 0.5f, 0.54f, 0.55f, 0.55f},
}};

// Same pairing with SOFTBALL_TIMES, in an order of its own that differs from the PitchKey
// numbering.
constexpr std::array<PitchKey, 6> SOFTBALL_COLUMNS = {PitchKey::SB4Seam,     PitchKey::SBDropball,
                                                      PitchKey::SBChangeup,  PitchKey::SBCurveball,
                                                      PitchKey::SBScrewball, PitchKey::SBRiseball};
// The Majors row is full here and in the baseball table; training_text::PitchesOf relies on that
// to list every pitch of a ball type.
const std::array<Row, 5> SOFTBALL_TIMES = {{
    {0.6f, 0.6f, 0.7f, std::nullopt, std::nullopt, std::nullopt},
    {0.55f, 0.6f, 0.67f, 0.6f, std::nullopt, std::nullopt},
    {0.5f, 0.55f, 0.65f, 0.55f, 0.55f, 0.55f},
    {0.45f, 0.5f, 0.65f, 0.5f, 0.5f, 0.5f},
    {0.4f, 0.45f, 0.6f, 0.45f, 0.45f, 0.45f},
}};

}  // namespace

// The type is written kovalt::BattingLevel because the member of the same name hides it inside the
// class.
PitchProfile::PitchProfile(BallType ballType, kovalt::BattingLevel level) : BattingLevel(level) {
    const bool baseball = ballType == BallType::Baseball;
    const auto index = static_cast<std::int32_t>(level);
    // Must come before the table lookup: the index is used unchecked there, and a negative one
    // would become a huge size_t.
    if (index < 0 || index > 4)
        throw InvalidOperationError(std::string(baseball ? "Baseball" : "Softball") +
                                    " PitchProfile does not exist for: " + EnumName(level));
    const auto& columns = baseball ? BASEBALL_COLUMNS : SOFTBALL_COLUMNS;
    const auto& row = (baseball ? BASEBALL_TIMES : SOFTBALL_TIMES)[static_cast<std::size_t>(index)];
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // An empty cell leaves the pitch out of the map altogether, so absence from Pitches means
        // the level does not throw it.
        if (row[i]) Pitches.Insert(columns[i], *row[i]);
    }
}

}  // namespace kovalt

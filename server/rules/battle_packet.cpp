/*
 * Validates the text form of a hand and its six pitches. checkBattlePacket splits the packet at
 * commas, reads the hand, then splits each pitch into a key and a target cell. startOffset turns
 * key and hand into the step from the target to the start cell, and both cells must lie on the
 * grid. The first check that fails ends the work and supplies the error text.
 */
#include "server/rules/battle_packet.h"

#include <array>
#include <charconv>
#include <vector>

namespace kovalt::server {

namespace {

// A step from the target cell to the start cell; negative values lead to a lower row or column
// index.
struct Offset {
    int rows;
    int columns;
};

// Start-cell offsets by pitch key (1 to 6 baseball, -1 to -6 softball) and hand (Left, Right).
std::optional<Offset> startOffset(int ballType, int key, int hand) {
    // {Right, Left} per key, as row and column steps
    static constexpr std::array<std::array<Offset, 2>, 6> baseball = {{
        {{{0, 1}, {0, -1}}},    // BB2Seam
        {{{0, 0}, {0, 0}}},     // BB4Seam
        {{{-1, 0}, {-1, 0}}},   // BB4SeamChangeup
        {{{-1, -1}, {-1, 1}}},  // BBCurveball
        {{{0, -2}, {0, 2}}},    // BBSlider
        {{{-1, 1}, {-1, -1}}},  // BB2SeamChangeup
    }};
    static constexpr std::array<std::array<Offset, 2>, 6> softball = {{
        {{{0, 1}, {0, -1}}},   // -1 SBScrewball
        {{{2, 0}, {2, 0}}},    // -2 SBRiseball
        {{{-2, 0}, {-2, 0}}},  // -3 SBDropball
        {{{0, -1}, {0, 1}}},   // -4 SBCurveball
        {{{-1, 0}, {-1, 0}}},  // -5 SBChangeup
        {{{0, 0}, {0, 0}}},    // -6 SB4Seam
    }};
    // The tables list the right hand first although HAND_LEFT is 0, so the hand's value cannot
    // serve as the index.
    std::size_t side = hand == HAND_RIGHT ? 0 : 1;
    if (ballType == 0 && key >= 1 && key <= 6) return baseball[static_cast<std::size_t>(key - 1)][side];
    // Softball keys count downwards: -1 reads index 0 and -6 reads index 5.
    if (ballType == 1 && key >= -6 && key <= -1) return softball[static_cast<std::size_t>(-key - 1)][side];
    return std::nullopt;
}

bool parseInt(std::string_view text, int& out) {
    if (text.empty() || text.size() > 3) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Only the form the game writes, so the packet the opponent fetches is the canonical one: no
    // leading zeros, no "-0".
    return error == std::errc() && end == text.data() + text.size() && text == std::to_string(out);
}

// Empty parts are kept: "a,,b" gives three and an empty text gives one, so a missing or doubled
// separator shows in the caller's count. The parts are views into text.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        auto at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

PacketCheck invalid(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

PacketCheck checkBattlePacket(std::string_view packet, int ballType) {
    if (packet.size() > 128) return invalid("packet too long");
    auto elements = split(packet, ',');
    if (elements.size() != BATTLE_PITCHES + 1) return invalid("a packet has a hand and six pitches");
    int hand = -1;
    if (elements[0] == "Left")
        hand = HAND_LEFT;
    else if (elements[0] == "Right")
        hand = HAND_RIGHT;
    else
        return invalid("the hand is Left or Right");
    // Pitches are checked one at a time, so the same key or cell may occur twice.
    for (std::size_t i = 1; i < elements.size(); ++i) {
        auto entry = split(elements[i], ':');
        int key = 0;
        int cell = 0;
        if (entry.size() != 2 || !parseInt(entry[0], key) || !parseInt(entry[1], cell))
            return invalid("a pitch is KEY:CELL");
        auto offset = startOffset(ballType, key, hand);
        if (!offset) return invalid("pitch key not of the battle's ball type");
        if (cell < 0 || cell > 24) return invalid("target cell off the grid");
        // Cell 7 is row 1, column 2. A right-handed baseball key 5 steps two columns back to
        // column 0 and passes; from cell 6 it would reach column -1. Row and column are tested
        // apart because a step past an edge would otherwise look like a cell of the neighbouring
        // row.
        int row = cell / 5 + offset->rows;
        int column = cell % 5 + offset->columns;
        if (row < 0 || row > 4 || column < 0 || column > 4) return invalid("the pitch would start off the grid");
    }
    return {hand, {}};
}

}  // namespace kovalt::server

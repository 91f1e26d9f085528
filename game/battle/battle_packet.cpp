/*
 * Turns a pitching hand and six composed pitches into one comma-separated text, and turns such a
 * text, once split, back into a checked list. Write and Read share Problem for the ball type and
 * grid rules, so a pitch that Write lets through meets the same test on Read. Read is the looser
 * side: it takes any number of entries and keeps unassigned keys, while Write wants six throwable
 * pitches. No state is kept between calls, and both report a refusal as an empty result plus a
 * logged warning.
 */
#include "game/battle/battle_packet.h"

#include <algorithm>
#include <charconv>

#include "game/core/enum_names.h"
#include "game/core/pitch_grid.h"
#include "platform/log/log.h"

namespace kovalt::battle_packet {

namespace {

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12x". A leading minus is read as part of the number; a leading plus or blank is refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The hand travels by name; a decimal value is taken as a name parser would.
std::optional<PitchHand> ParseHand(const std::string& text) {
    std::optional<PitchHand> hand = ParsePitchHand(text);
    if (!hand)
        if (auto number = ParseInt(text)) hand = static_cast<PitchHand>(*number);
    // The cast above accepts any integer, so this test limits the result to the two real hands. A
    // hand that is still empty also ends here, since an empty optional differs from both values.
    if (hand != PitchHand::Left && hand != PitchHand::Right) return std::nullopt;
    return hand;
}

std::optional<BattlePitch> ParseEntry(std::string_view text) {
    // Only the first colon separates: "4:12" gives key 4 and cell 12, while "4:12:3" leaves "12:3"
    // as the cell, which ParseInt refuses. Ranges are not checked here; Read does that through
    // Problem.
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    auto key = ParseInt(text.substr(0, colon));
    auto cell = ParseInt(text.substr(colon + 1));
    if (!key || !cell) return std::nullopt;
    return BattlePitch(static_cast<PitchKey>(*key), *cell);
}

bool IsKeyOf(BallType ballType, PitchKey key) {
    // Every ball type other than Baseball is matched against the Softball keys.
    const BallType own = ballType == BallType::Baseball ? BallType::Baseball : BallType::Softball;
    return pitch_grid::BallTypeOf(key) == own;
}

}  // namespace

std::optional<std::string> Problem(BallType ballType, PitchHand hand, const BattlePitch& pitch) {
    // The order matters: the reason names the first rule broken, and StartCell is asked only about
    // a key of this ball type and a target on the grid.
    if (!IsKeyOf(ballType, pitch.PitchKey)) return "it is not a pitch of this ball type";
    if (!pitch_grid::IsOnGrid(pitch.GridIndex)) return "its target cell is off the grid";
    if (!pitch_grid::StartCell(ballType, pitch.PitchKey, hand, pitch.GridIndex)) return "it would start off the grid";
    return std::nullopt;
}

bool Aimed(const BattlePitch& pitch) {
    return pitch.PitchKey != PitchKey::Unassigned && pitch_grid::IsOnGrid(pitch.GridIndex);
}

// Weaker than the test in Write, which also looks at ball type, hand and start cell, so a complete
// list can still be refused there.
bool Complete(std::span<const BattlePitch> pitches) {
    return pitches.size() == static_cast<std::size_t>(PITCHES) && std::all_of(pitches.begin(), pitches.end(), Aimed);
}

std::optional<std::string> Write(BallType ballType, PitchHand hand, std::span<const BattlePitch> pitches) {
    if (hand != PitchHand::Left && hand != PitchHand::Right) {
        log::Warning("Battle packet not written: no pitching hand");
        return std::nullopt;
    }
    if (pitches.size() != static_cast<std::size_t>(PITCHES)) {
        log::Warning("Battle packet not written: {} pitches instead of {}", pitches.size(), PITCHES);
        return std::nullopt;
    }
    std::string packet = EnumName(hand);
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        // One bad slot gives up the whole packet, so no partly built text is returned. The log
        // counts slots from 1.
        if (auto problem = Problem(ballType, hand, pitches[i])) {
            log::Warning("Battle packet not written: slot {}: {}", i + 1, *problem);
            return std::nullopt;
        }
        packet +=
            ',' + std::to_string(static_cast<int>(pitches[i].PitchKey)) + ':' + std::to_string(pitches[i].GridIndex);
    }
    return packet;
}

std::vector<std::string> Split(std::string_view body) {
    std::vector<std::string> elements;
    std::size_t begin = 0;
    while (true) {
        const auto comma = body.find(',', begin);
        // "Right,4:12" gives "Right" and "4:12". An empty body gives one empty element and a
        // trailing comma adds an empty last one, so the result has at least one element.
        elements.emplace_back(
            body.substr(begin, comma == std::string_view::npos ? std::string_view::npos : comma - begin));
        if (comma == std::string_view::npos) return elements;
        begin = comma + 1;
    }
}

std::optional<PitchList> Read(BallType ballType, const std::vector<std::string>& elements) {
    if (elements.empty()) {
        log::Warning("Pitch list refused: it is empty");
        return std::nullopt;
    }
    auto hand = ParseHand(elements.front());
    if (!hand) {
        log::Warning("Pitch list refused: \"{}\" is not a pitcher's hand", elements.front());
        return std::nullopt;
    }
    PitchList list{*hand, {}};
    for (std::size_t i = 1; i < elements.size(); ++i) {
        auto entry = ParseEntry(elements[i]);
        if (!entry) {
            log::Warning("Pitch list refused: entry {} \"{}\" is not KEY:CELL", i, elements[i]);
            return std::nullopt;
        }
        // Has to come before the Problem test, which would refuse the whole list for a foreign
        // key. Only the key is cleared; the entry stays in the list, so the pitches after it keep
        // their turns.
        if (entry->PitchKey != PitchKey::Unassigned && !IsKeyOf(ballType, entry->PitchKey)) {
            // Thrown as nothing when its turn comes, as an empty slot is.
            log::Warning("Pitch list entry {} \"{}\" is not a pitch of this {} battle; skipped", i, elements[i],
                         EnumName(ballType));
            entry->PitchKey = PitchKey::Unassigned;
        }
        if (entry->PitchKey != PitchKey::Unassigned)
            if (auto problem = Problem(ballType, *hand, *entry)) {
                log::Warning("Pitch list refused: entry {} \"{}\": {}", i, elements[i], *problem);
                return std::nullopt;
            }
        list.Pitches.push_back(*entry);
    }
    return list;
}

}  // namespace kovalt::battle_packet

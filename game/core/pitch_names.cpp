/*
 * Gives upper-case texts for pitches and batting levels, and turns a level text back into its
 * level. Pitch texts depend on the key alone, while level texts also depend on the ball type that
 * ActiveBallType reports at the moment of the call. Input without a text throws
 * NotImplementedError.
 */
#include "game/core/pitch_names.h"

#include <array>
#include <string_view>

#include "game/core/active_ball_type.h"
#include "game/core/enum_names.h"
#include "platform/base/errors.h"

namespace kovalt {
namespace {

struct PitchNames {
    PitchKey key;
    std::string_view full;
    std::string_view answer;
};

// Texts repeat across ball types: SB4Seam and BB4Seam are both "4 SEAM FASTBALL", so a text alone
// does not identify a key.
constexpr std::array<PitchNames, 12> kPitchNames{{
    {PitchKey::SB4Seam, "4 SEAM FASTBALL", "4 SEAM FB"},
    {PitchKey::SBChangeup, "CHANGEUP", "CHANGEUP"},
    {PitchKey::SBCurveball, "CURVEBALL", "CURVEBALL"},
    {PitchKey::SBDropball, "DROPBALL", "DROPBALL"},
    {PitchKey::SBRiseball, "RISEBALL", "RISEBALL"},
    {PitchKey::SBScrewball, "SCREWBALL", "SCREWBALL"},
    {PitchKey::BB2Seam, "2 SEAM FASTBALL", "2 SEAM FB"},
    {PitchKey::BB4Seam, "4 SEAM FASTBALL", "4 SEAM FB"},
    {PitchKey::BB4SeamChangeup, "4 SEAM CHANGEUP", "4 SEAM CU"},
    {PitchKey::BBCurveball, "CURVEBALL", "CURVEBALL"},
    {PitchKey::BBSlider, "SLIDER", "SLIDER"},
    {PitchKey::BB2SeamChangeup, "2 SEAM CHANGEUP", "2 SEAM CU"},
}};

const PitchNames* FindPitch(PitchKey key) {
    for (const auto& names : kPitchNames)
        if (names.key == key) return &names;
    return nullptr;
}

// Indexed by BattingLevel value.
constexpr std::array<std::string_view, 5> kBaseballLevels{"LITTLE LEAGUE", "HIGHSCHOOL", "COLLEGE", "MINOR LEAGUE",
                                                          "MAJOR LEAGUE"};
// Only the last two texts differ from baseball's. Both lists need the same order, since the
// position is the level's number.
constexpr std::array<std::string_view, 5> kSoftballLevels{"LITTLE LEAGUE", "HIGHSCHOOL", "COLLEGE", "PROFESSIONAL",
                                                          "OLYMPIC"};

// Null stands for a ball type without level texts, and both callers turn it into an exception.
const std::array<std::string_view, 5>* LevelTexts(BallType ballType) {
    switch (ballType) {
        case BallType::Baseball: return &kBaseballLevels;
        case BallType::Softball: return &kSoftballLevels;
        default: return nullptr;
    }
}

}  // namespace

std::string PitchKeyToString(PitchKey pitchKey) {
    if (const auto* names = FindPitch(pitchKey)) return std::string(names->full);
    throw NotImplementedError("PitchKeyToString not implemented for: " + EnumName(pitchKey));
}

std::string PitchKeyToAnswerString(PitchKey pitchKey) {
    if (const auto* names = FindPitch(pitchKey)) return std::string(names->answer);
    throw NotImplementedError(EnumName(pitchKey) + ": Not Implemented");
}

std::string BattingLevelToString(BattingLevel level) {
    static constexpr std::string_view kFailure = "CareerLevelToString not implemented for: ";
    auto ballType = ActiveBallType();
    const auto* texts = LevelTexts(ballType);
    if (texts == nullptr) throw NotImplementedError(std::string(kFailure) + EnumName(ballType));
    auto index = static_cast<std::int32_t>(level);
    // The check comes before the cast to size_t, where a negative level would become a huge index.
    if (index < 0 || index >= static_cast<std::int32_t>(texts->size()))
        throw NotImplementedError(std::string(kFailure) + EnumName(level));
    return std::string((*texts)[static_cast<std::size_t>(index)]);
}

// Undoes BattingLevelToString only while the active ball type stays the same: "MAJOR LEAGUE" gives
// level 4 for baseball but throws for softball, whose fifth text is "OLYMPIC".
BattingLevel StringToBattingLevel(const std::string& levelString) {
    static constexpr std::string_view kFailure = "StringToBattingLevel not implemented for: ";
    auto ballType = ActiveBallType();
    const auto* texts = LevelTexts(ballType);
    if (texts == nullptr) throw NotImplementedError(std::string(kFailure) + EnumName(ballType));
    for (std::size_t i = 0; i < texts->size(); ++i)
        if ((*texts)[i] == levelString) return static_cast<BattingLevel>(i);
    throw NotImplementedError(std::string(kFailure) + levelString);
}

}  // namespace kovalt

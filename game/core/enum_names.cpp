/*
 * Turns enumeration values into names, and some names back into values, from one constant table
 * per enumeration. A macro builds the EnumName and IsNamed overloads of each type over shared
 * table searches, while the three Parse functions read the same tables the other way. A new
 * enumerator needs its entry here, or it prints as a number, counts as unnamed and, where its type
 * has a parser, cannot be parsed.
 */
#include "game/core/enum_names.h"

#include <array>
#include <cstdint>
#include <utility>

namespace kovalt {
namespace {

// The name is a view of a string literal, so it stays valid for the whole run and the tables can
// be constexpr.
template <typename E>
using Entry = std::pair<E, std::string_view>;

// Gives a pointer into the table, null for an unlisted value, so one search serves both the
// yes-or-no answer of IsNamed and the text of NameIn.
template <typename E, std::size_t N>
const std::string_view* FindName(const std::array<Entry<E>, N>& table, E value) {
    for (const auto& entry : table)
        if (entry.first == value) return &entry.second;
    return nullptr;
}

// A BattingLevel of 7, for example, matches no entry of kBattingLevels and comes out as "7".
template <typename E, std::size_t N>
std::string NameIn(const std::array<Entry<E>, N>& table, E value) {
    if (const auto* name = FindName(table, value)) return std::string(*name);
    return std::to_string(static_cast<std::int32_t>(value));
}

// The whole text must match, so "left" gives nullopt. Placeholders parse like other names:
// "Unassigned" gives PitchHand::Unassigned, not nullopt, so a caller that needs a real hand must
// test for it as well.
template <typename E, std::size_t N>
std::optional<E> ParseIn(const std::array<Entry<E>, N>& table, std::string_view name) {
    for (const auto& entry : table)
        if (entry.second == name) return entry.first;
    return std::nullopt;
}

// The count in a table's type must equal its rows. With a count too small the table does not
// compile; one too large leaves a last entry of value 0 with an empty name, which ParseIn would
// match for empty text.
constexpr std::array<Entry<PitchKey>, 15> kPitchKeys{{
    {PitchKey::Min, "Min"},
    {PitchKey::SB4Seam, "SB4Seam"},
    {PitchKey::SBChangeup, "SBChangeup"},
    {PitchKey::SBCurveball, "SBCurveball"},
    {PitchKey::SBDropball, "SBDropball"},
    {PitchKey::SBRiseball, "SBRiseball"},
    {PitchKey::SBScrewball, "SBScrewball"},
    {PitchKey::Unassigned, "Unassigned"},
    {PitchKey::BB2Seam, "BB2Seam"},
    {PitchKey::BB4Seam, "BB4Seam"},
    {PitchKey::BB4SeamChangeup, "BB4SeamChangeup"},
    {PitchKey::BBCurveball, "BBCurveball"},
    {PitchKey::BBSlider, "BBSlider"},
    {PitchKey::BB2SeamChangeup, "BB2SeamChangeup"},
    {PitchKey::Max, "Max"},
}};

constexpr std::array<Entry<BallType>, 3> kBallTypes{{
    {BallType::Unassigned, "Unassigned"},
    {BallType::Baseball, "Baseball"},
    {BallType::Softball, "Softball"},
}};

constexpr std::array<Entry<ViewId>, 4> kViewIds{{
    {ViewId::Unassigned, "Unassigned"},
    {ViewId::Login, "Login"},
    {ViewId::Navigation, "Navigation"},
    {ViewId::Mode, "Mode"},
}};

constexpr std::array<Entry<TabId>, 6> kTabIds{{
    {TabId::Unassigned, "Unassigned"},
    {TabId::Store, "Store"},
    {TabId::LockerRoom, "LockerRoom"},
    {TabId::Home, "Home"},
    {TabId::Challenges, "Challenges"},
    {TabId::Leaderboard, "Leaderboard"},
}};

constexpr std::array<Entry<ModeId>, 8> kModeIds{{
    {ModeId::Unassigned, "Unassigned"},
    {ModeId::Learn, "Learn"},
    {ModeId::BattingCage, "BattingCage"},
    {ModeId::Career, "Career"},
    {ModeId::Battle, "Battle"},
    {ModeId::Settings, "Settings"},
    {ModeId::SeasonPass, "SeasonPass"},
    {ModeId::Training, "Training"},
}};

// There is no Unassigned here: zero is LittleLeague, so a level that was merely left at zero still
// passes IsNamed.
constexpr std::array<Entry<BattingLevel>, 5> kBattingLevels{{
    {BattingLevel::LittleLeague, "LittleLeague"},
    {BattingLevel::HighSchool, "HighSchool"},
    {BattingLevel::College, "College"},
    {BattingLevel::Minors, "Minors"},
    {BattingLevel::Majors, "Majors"},
}};

constexpr std::array<Entry<SpawnerType>, 3> kSpawnerTypes{{
    {SpawnerType::Unassigned, "Unassigned"},
    {SpawnerType::BattingCage, "BattingCage"},
    {SpawnerType::Career, "Career"},
}};

constexpr std::array<Entry<PitchHand>, 3> kPitchHands{{
    {PitchHand::Unassigned, "Unassigned"},
    {PitchHand::Left, "Left"},
    {PitchHand::Right, "Right"},
}};

// Left and Right are names in kPitchHands too. Each enumeration has its own table, so a shared
// word need not stand for the same number.
constexpr std::array<Entry<SwingZone>, 5> kSwingZones{{
    {SwingZone::Unassigned, "Unassigned"},
    {SwingZone::Ball, "Ball"},
    {SwingZone::Left, "Left"},
    {SwingZone::Center, "Center"},
    {SwingZone::Right, "Right"},
}};

constexpr std::array<Entry<Transition>, 7> kTransitions{{
    {Transition::Unassigned, "Unassigned"},
    {Transition::NewBattle, "NewBattle"},
    {Transition::SentPitch, "SentPitch"},
    {Transition::PitchConsumed, "PitchConsumed"},
    {Transition::SwitchPitchers, "SwitchPitchers"},
    {Transition::Strikeout, "Strikeout"},
    {Transition::Winner, "Winner"},
}};

constexpr std::array<Entry<Power>, 6> kPowers{{
    {Power::Unassigned, "Unassigned"},
    {Power::Agent, "Agent"},
    {Power::Balk, "Balk"},
    {Power::TopProspect, "TopProspect"},
    {Power::Scouted, "Scouted"},
    {Power::TwentyTen, "TwentyTen"},
}};

constexpr std::array<Entry<BundleID>, 5> kBundleIds{{
    {BundleID::SeasonPass, "SeasonPass"},
    {BundleID::BattlePitch, "BattlePitch"},
    {BundleID::Challenges, "Challenges"},
    {BundleID::Stats, "Stats"},
    {BundleID::Career, "Career"},
}};

// ParseProducts reads these strings, so changing one changes the text it accepts. The spellings
// are not uniform (SilverFemale beside BronzeBot_Female) and must stay equal to what senders use.
constexpr std::array<Entry<Products>, 31> kProducts{{
    {Products::Unassigned, "Unassigned"},
    {Products::Agent, "Agent"},
    {Products::Balk, "Balk"},
    {Products::Scouted, "Scouted"},
    {Products::TopProspect, "TopProspect"},
    {Products::TwentyTen, "TwentyTen"},
    {Products::BALLER_BRONZEBATTLER_FEMALE, "BALLER_BRONZEBATTLER_FEMALE"},
    {Products::BALLER_BRONZEBATTLER_MALE, "BALLER_BRONZEBATTLER_MALE"},
    {Products::BALLER_PROFESSIONAL_FEMALE, "BALLER_PROFESSIONAL_FEMALE"},
    {Products::BALLER_PROFESSIONAL_MALE, "BALLER_PROFESSIONAL_MALE"},
    {Products::SilverFemale, "SilverFemale"},
    {Products::SilverMale, "SilverMale"},
    {Products::AllStarFemale, "AllStarFemale"},
    {Products::AllStarMale, "AllStarMale"},
    {Products::GoldieFemale, "GoldieFemale"},
    {Products::GoldieMale, "GoldieMale"},
    {Products::HoferFemale, "HoferFemale"},
    {Products::HoferMale, "HoferMale"},
    {Products::RoperFemale, "RoperFemale"},
    {Products::RoperMale, "RoperMale"},
    {Products::HeaterFemale, "HeaterFemale"},
    {Products::HeaterMale, "HeaterMale"},
    {Products::JungsterFemale, "JungsterFemale"},
    {Products::JungsterMale, "JungsterMale"},
    {Products::MasterBaller, "MasterBaller"},
    {Products::BronzeBot_Female, "BronzeBot_Female"},
    {Products::BronzeBot_Male, "BronzeBot_Male"},
    {Products::SilverSlugger_Female, "SilverSlugger_Female"},
    {Products::SilverSlugger_Male, "SilverSlugger_Male"},
    {Products::RobotRoyalty_Female, "RobotRoyalty_Female"},
    {Products::RobotRoyalty_Male, "RobotRoyalty_Male"},
}};

}  // namespace

// Each use defines both functions for one type. Type and table must belong together: the templates
// deduce the enumeration from both arguments, so a mismatched pair does not compile.
#define KOVALT_ENUM_NAMES(Type, table)                                \
    std::string EnumName(Type value) { return NameIn(table, value); } \
    bool IsNamed(Type value) { return FindName(table, value) != nullptr; }

KOVALT_ENUM_NAMES(PitchKey, kPitchKeys)
KOVALT_ENUM_NAMES(BallType, kBallTypes)
KOVALT_ENUM_NAMES(ViewId, kViewIds)
KOVALT_ENUM_NAMES(TabId, kTabIds)
KOVALT_ENUM_NAMES(ModeId, kModeIds)
KOVALT_ENUM_NAMES(BattingLevel, kBattingLevels)
KOVALT_ENUM_NAMES(SpawnerType, kSpawnerTypes)
KOVALT_ENUM_NAMES(PitchHand, kPitchHands)
KOVALT_ENUM_NAMES(SwingZone, kSwingZones)
KOVALT_ENUM_NAMES(Transition, kTransitions)
KOVALT_ENUM_NAMES(Power, kPowers)
KOVALT_ENUM_NAMES(BundleID, kBundleIds)
KOVALT_ENUM_NAMES(Products, kProducts)

#undef KOVALT_ENUM_NAMES

std::optional<PitchHand> ParsePitchHand(std::string_view name) { return ParseIn(kPitchHands, name); }
// The five powers are also names in kProducts, so "Balk" parses with either function; the caller
// has to know which kind of value the text holds.
std::optional<Power> ParsePower(std::string_view name) { return ParseIn(kPowers, name); }
std::optional<Products> ParseProducts(std::string_view name) { return ParseIn(kProducts, name); }

}  // namespace kovalt

#pragma once

#include <cstdint>

// The game's enumerations. Values are fixed: they are stored in profiles,
// sent to the web service and compared by number, so never renumber.
// Owner classes re-export these under their own names
// (e.g. `using PitchKey = kovalt::PitchKey;`).
namespace kovalt {

// Negative values are softball pitches, positive baseball; Min and Max are
// exclusive bounds and never name a pitch.
enum class PitchKey : std::int32_t {
    Min = -7,
    SB4Seam = -6,
    SBChangeup = -5,
    SBCurveball = -4,
    SBDropball = -3,
    SBRiseball = -2,
    SBScrewball = -1,
    Unassigned = 0,
    BB2Seam = 1,
    BB4Seam = 2,
    BB4SeamChangeup = 3,
    BBCurveball = 4,
    BBSlider = 5,
    BB2SeamChangeup = 6,
    Max = 7,
};

enum class BallType : std::int32_t {
    Unassigned = -1,
    Baseball = 0,
    Softball = 1,
};

enum class ViewId : std::int32_t {
    Unassigned = -1,
    Login = 0,
    Navigation = 1,
    Mode = 2,
};

enum class TabId : std::int32_t {
    Unassigned = -1,
    Store = 0,
    LockerRoom = 1,
    Home = 2,
    Challenges = 3,
    Leaderboard = 4,
};

enum class ModeId : std::int32_t {
    Unassigned = -1,
    Learn = 0,
    BattingCage = 1,
    Career = 2,
    Battle = 3,
    Settings = 4,
    SeasonPass = 5,
    // The player's own training figures; beyond the original modes.
    Training = 6,
};

// Shared by both ball types; softball shows the top two as professional
// and olympic.
enum class BattingLevel : std::int32_t {
    LittleLeague = 0,
    HighSchool = 1,
    College = 2,
    Minors = 3,
    Majors = 4,
};

enum class SpawnerType : std::int32_t {
    Unassigned = -1,
    BattingCage = 0,
    Career = 1,
};

// Travels by name in the battle packet.
enum class PitchHand : std::int32_t {
    Unassigned = -1,
    Left = 0,
    Right = 1,
};

enum class SwingZone : std::int32_t {
    Unassigned = -1,
    Ball = 0,
    Left = 1,
    Center = 2,
    Right = 3,
};

enum class Transition : std::int32_t {
    Unassigned = -1,
    NewBattle = 0,
    SentPitch = 1,
    PitchConsumed = 2,
    SwitchPitchers = 3,
    Strikeout = 4,
    Winner = 5,
};

// Travels by name in the activation request. The order differs from
// Products (Scouted and TopProspect swap): never convert by number.
enum class Power : std::int32_t {
    Unassigned = -1,
    Agent = 0,
    Balk = 1,
    TopProspect = 2,
    Scouted = 3,
    TwentyTen = 4,
};

enum class BundleID : std::int32_t {
    SeasonPass = 0,
    BattlePitch = 1,
    Challenges = 2,
    Stats = 3,
    Career = 4,
};

// Store items; for the powers and items 25 to 30 the enumerator's name is
// the product id sent to the web service.
enum class Products : std::int32_t {
    Unassigned = -1,
    Agent = 1,
    Balk = 2,
    Scouted = 3,
    TopProspect = 4,
    TwentyTen = 5,
    BALLER_BRONZEBATTLER_FEMALE = 6,
    BALLER_BRONZEBATTLER_MALE = 7,
    BALLER_PROFESSIONAL_FEMALE = 8,
    BALLER_PROFESSIONAL_MALE = 9,
    SilverFemale = 10,
    SilverMale = 11,
    AllStarFemale = 12,
    AllStarMale = 13,
    GoldieFemale = 14,
    GoldieMale = 15,
    HoferFemale = 16,
    HoferMale = 17,
    RoperFemale = 18,
    RoperMale = 19,
    HeaterFemale = 20,
    HeaterMale = 21,
    JungsterFemale = 22,
    JungsterMale = 23,
    MasterBaller = 24,
    BronzeBot_Female = 25,
    BronzeBot_Male = 26,
    SilverSlugger_Female = 27,
    SilverSlugger_Male = 28,
    RobotRoyalty_Female = 29,
    RobotRoyalty_Male = 30,
};

}  // namespace kovalt

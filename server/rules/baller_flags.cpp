/*
 * Holds the fixed table that pairs ownership flags with baller ids, and the rules that derive ids
 * from picture names and streaks. The functions return views rather than copies, either of static
 * text or of the caller's own string.
 */
#include "server/rules/baller_flags.h"

#include <array>

namespace kovalt::server {

namespace {

// Neither column can be derived from the other: OwnsBattlerMale answers "bronze-viking-male", and
// one id ends in "-girl". The array size must follow the number of entries, since a size too large
// would leave empty pairs at the end.
constexpr std::array<BallerFlag, 37> FLAGS = {{
    {"OwnsProfessionalMale", "professional-male"},
    {"OwnsProfessionalFemale", "professional-female"},
    {"OwnsAllStarMale", "allstar-male"},
    {"OwnsAllStarFemale", "allstar-female"},
    {"OwnsHoferMale", "HOF-male"},
    {"OwnsHoferFemale", "HOF-female"},
    {"OwnsBattlerMale", "bronze-viking-male"},
    {"OwnsBattlerFemale", "bronze-viking-female"},
    {"OwnsSilverSuperMale", "silver-male"},
    {"OwnsSilverSuperFemale", "silver-female"},
    {"OwnsGoldieMale", "gold-male"},
    {"OwnsGoldieFemale", "gold-female"},
    {"OwnsPioneerMale", "western-male"},
    {"OwnsPioneerFemale", "western-female"},
    {"OwnsGymAddictMale", "gymaddict-male"},
    {"OwnsGymAddictFemale", "gymaddict-girl"},
    {"OwnsRoperMale", "frozenroper-male"},
    {"OwnsRoperFemale", "frozenroper-female"},
    {"OwnsHeaterMale", "heatereater-male"},
    {"OwnsHeaterFemale", "heatereater-female"},
    {"OwnsJungsterMale", "Jungster-male"},
    {"OwnsJungsterFemale", "Jungster-female"},
    {"OwnsMasterBaller", "masterballer"},
    {"OwnsBronzeBotMale", "bronzebot-male"},
    {"OwnsBronzeBotFemale", "bronzebot-female"},
    {"OwnsSilverSluggerMale", "silverslugger-male"},
    {"OwnsSilverSluggerFemale", "silverslugger-female"},
    {"OwnsRobotRoyaltyMale", "robotroyalty-male"},
    {"OwnsRobotRoyaltyFemale", "robotroyalty-female"},
    {"OwnsAndroid463Male", "android463-male"},
    {"OwnsAndroid463Female", "android463-female"},
    {"OwnsCyClobMale", "cyclob-male"},
    {"OwnsCyClobFemale", "cyclob-female"},
    {"OwnsKnucks", "knucks"},
    {"OwnsKaren", "karen"},
    {"OwnsHeaterTheHero", "heaterthehero"},
    {"OwnsTigerQueen", "tigerqueen"},
}};

}  // namespace

std::span<const BallerFlag> ballerFlags() { return FLAGS; }

// The bare prefix "zz" is not an id; at least one character must follow it.
bool isStarterBaller(std::string_view ballerId) { return ballerId.size() > 2 && ballerId.substr(0, 2) == "zz"; }

std::string_view ownershipIdOfPicture(std::string_view pictureName) {
    // A shorter name would make size() - 3 wrap round to a huge start and substr throw; one of
    // exactly three would leave an empty id.
    if (pictureName.size() <= 3) return {};
    std::string_view suffix = pictureName.substr(pictureName.size() - 3);
    if (suffix != "-bb" && suffix != "-sb" && suffix != "-xb") return {};
    // "zz1-basic-bb" gives "zz1-basic". The result points into pictureName's text, which must
    // outlive it.
    return pictureName.substr(0, pictureName.size() - 3);
}

// The steps add up: a best streak of 17 gives the bronzebot and silverslugger pairs, and one below
// 10 gives an empty list. The ids are spelled as in FLAGS.
std::vector<std::string_view> streakRewardBallers(int bestStreak) {
    std::vector<std::string_view> ballers;
    if (bestStreak >= 10) ballers.insert(ballers.end(), {"bronzebot-female", "bronzebot-male"});
    if (bestStreak >= 15) ballers.insert(ballers.end(), {"silverslugger-female", "silverslugger-male"});
    if (bestStreak >= 30) ballers.insert(ballers.end(), {"robotroyalty-female", "robotroyalty-male"});
    return ballers;
}

}  // namespace kovalt::server

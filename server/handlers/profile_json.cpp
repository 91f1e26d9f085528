/*
 * Turns account, career and battle records into the JSON text of the replies. Each function fills
 * an ordered_json, which keeps its fields in the order they are assigned, and passes it to dump,
 * the one place where text is made. Lists are wrapped in an object under "Values". Single battles
 * and battle lists share battleObject, so a field added there appears in both.
 */
#include "server/handlers/profile_json.h"

#include "server/rules/backgrounds.h"
#include "server/rules/baller_flags.h"

#include <nlohmann/json.hpp>

namespace kovalt::server {

namespace {

// Names come from players; invalid UTF-8 must not make the reply fail.
std::string dump(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Returns the object and not its text, so that the catalog can nest it as an element instead of as
// a quoted string.
nlohmann::ordered_json battleObject(const Battle& battle, const BattleNames& names) {
    nlohmann::ordered_json json;
    json["Id"] = battle.id;
    json["BallType"] = battle.ballType;
    json["TransitionId"] = battle.transition;
    json["HomeUserId"] = battle.homeUser;
    json["HomePitchHand"] = battle.homeHand;
    json["AwayUserId"] = battle.awayUser;
    json["AwayPitchHand"] = battle.awayHand;
    json["HomeScore"] = battle.homeScore;
    json["AwayScore"] = battle.awayScore;
    json["PitcherId"] = battle.pitcherId;
    json["Half"] = battle.half;
    json["HomeDisplayName"] = names.home.displayName;
    json["HomeBallerId"] = names.home.ballerId;
    json["AwayDisplayName"] = names.away.displayName;
    json["AwayBallerId"] = names.away.ballerId;
    json["Fee"] = battle.fee;
    json["HomefieldSpriteID"] = battle.background;
    return json;
}

}  // namespace

std::string playerProfileJson(const Account& account, const std::set<std::string>& owned,
                              const std::vector<std::int64_t>& friends) {
    nlohmann::ordered_json json;
    json["Id"] = account.id;
    json["Guid"] = account.guid;
    json["DisplayName"] = account.displayName;
    json["ActiveGameType"] = account.ballType;
    json["SelectedBallerId"] = account.ballerId;
    json["SeedCount"] = account.seeds;
    // This field is the same for every account: it takes the constant and reads nothing from the
    // account.
    json["HomefieldSpriteID"] = std::string(DEFAULT_HOMEFIELD);
    json["Friends"] = friends;
    // Writes one boolean for each known flag. A baller missing from owned gives false; its field
    // is not left out.
    for (const BallerFlag& flag : ballerFlags())
        json[std::string(flag.flag)] = owned.count(std::string(flag.ballerId)) > 0;
    return dump(json);
}

std::string careerProfileJson(const CareerState& career, const Account& account) {
    nlohmann::ordered_json json;
    json["CurrentLevel"] = career.currentLevel;
    json["HighestLevel"] = career.highestLevel;
    json["BestHitStreak"] = career.bestStreak;
    // The index follows the levels upwards, from 0 for Little League to 4 for the majors, so the
    // order of hitsByLevel must stay in step with these names.
    json["LittleLeagueHits"] = career.hitsByLevel[0];
    json["HighSchoolHits"] = career.hitsByLevel[1];
    json["CollegeHits"] = career.hitsByLevel[2];
    json["MinorsHits"] = career.hitsByLevel[3];
    json["MajorsHits"] = career.hitsByLevel[4];
    json["BattleWins"] = career.battleWins;
    // Power counts come from the account and not from the career, so they don't depend on which
    // career is passed. The enum's value is the array index.
    json["AgentPowerCount"] = account.powers[static_cast<std::size_t>(Power::Agent)];
    json["BalkPowerCount"] = account.powers[static_cast<std::size_t>(Power::Balk)];
    json["ScoutedPowerCount"] = account.powers[static_cast<std::size_t>(Power::Scouted)];
    json["TopProspectPowerCount"] = account.powers[static_cast<std::size_t>(Power::TopProspect)];
    json["TwentyTenVisionPowerCount"] = account.powers[static_cast<std::size_t>(Power::TwentyTen)];
    return dump(json);
}

std::string displayCatalogJson(const std::vector<DisplayProfile>& displays) {
    // Made an array explicitly: a default ordered_json is null, so an empty list would otherwise
    // be sent as null instead of [].
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (const DisplayProfile& display : displays) {
        nlohmann::ordered_json entry;
        entry["Id"] = display.id;
        entry["DisplayName"] = display.displayName;
        entry["SelectedBallerId"] = display.ballerId;
        values.push_back(std::move(entry));
    }
    nlohmann::ordered_json json;
    json["Values"] = std::move(values);
    return dump(json);
}

std::string battleJson(const Battle& battle, const BattleNames& names) { return dump(battleObject(battle, names)); }

std::string battleCatalogJson(const std::vector<std::pair<Battle, BattleNames>>& battles) {
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (const auto& [battle, names] : battles) values.push_back(battleObject(battle, names));
    nlohmann::ordered_json json;
    json["Values"] = std::move(values);
    return dump(json);
}

}  // namespace kovalt::server

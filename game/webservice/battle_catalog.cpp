/*
 * Holds the list of battles, turns it to and from JSON and keeps one shared catalogue for the
 * program. Parsing does not install anything: a catalogue read by FromJson becomes the shared one
 * when it is passed to Initialize. A new battle is built from the signed-in player and an
 * opponent.
 */
#include "game/webservice/battle_catalog.h"

#include "game/webservice/player_profile.h"
#include "game/webservice/record_json.h"
#include "platform/base/errors.h"
#include "platform/base/instance_slot.h"

namespace kovalt {

// The quoted names are the JSON keys, so renaming one changes the format. Profile is a template
// parameter so that one list serves a battle being filled and a const one being written.
template <typename Profile, typename Visitor>
static void VisitFields(Profile& battle, Visitor& visit) {
    visit("Id", battle.Id);
    visit("BallType", battle.BallType);
    visit("TransitionId", battle.TransitionId);
    visit("HomeUserId", battle.HomeUserId);
    visit("HomePitchHand", battle.HomePitchHand);
    visit("AwayUserId", battle.AwayUserId);
    visit("AwayPitchHand", battle.AwayPitchHand);
    visit("HomeScore", battle.HomeScore);
    visit("AwayScore", battle.AwayScore);
    visit("PitcherId", battle.PitcherId);
    visit("Half", battle.Half);
    visit("HomeDisplayName", battle.HomeDisplayName);
    visit("HomeBallerId", battle.HomeBallerId);
    visit("AwayDisplayName", battle.AwayDisplayName);
    visit("AwayBallerId", battle.AwayBallerId);
    visit("Fee", battle.Fee);
    visit("HomefieldSpriteID", battle.HomefieldSpriteID);
}

// The signed-in player becomes the home side and pitches first: player 7 against opponent 9 gives
// HomeUserId 7, AwayUserId 9 and PitcherId 7. The fields not assigned here, among them Id, the
// scores and Fee, keep their initial values.
BattleCatalog::BattleProfile::BattleProfile(const FriendCatalog::DisplayProfile& opponent) {
    auto player = PlayerProfile::Instance();
    if (!player) throw InvalidOperationError("BattleProfile needs a signed-in player");
    BallType = player->ActiveGameType;
    HomeUserId = player->Id;
    AwayUserId = opponent.Id;
    PitcherId = player->Id;
    HomeDisplayName = player->DisplayName;
    HomeBallerId = player->SelectedBallerId;
    AwayDisplayName = opponent.DisplayName;
    AwayBallerId = opponent.SelectedBallerId;
    HomefieldSpriteID = player->HomefieldSpriteID;
}

std::optional<BattleCatalog::BattleProfile> BattleCatalog::BattleProfile::FromJson(std::string_view text,
                                                                                   std::string& error) {
    return record_json::ReadRecord<BattleProfile>(text, error);
}

std::string BattleCatalog::BattleProfile::ToJson() const { return record_json::WriteRecord(*this); }

std::shared_ptr<BattleCatalog> BattleCatalog::Instance() { return InstanceSlot<BattleCatalog>::Get(); }

// Puts a new object in the slot. Whoever still holds the pointer from an earlier Instance() keeps
// the old catalogue and does not see the new battles.
std::shared_ptr<BattleCatalog> BattleCatalog::Initialize(BattleCatalog catalog) {
    InstanceSlot<BattleCatalog>::Set(std::make_shared<BattleCatalog>(std::move(catalog)));
    return InstanceSlot<BattleCatalog>::Get();
}

void BattleCatalog::ResetForTests() { InstanceSlot<BattleCatalog>::Reset(); }

// Changes this list alone. An id that is not in it does nothing, and duplicates all go.
void BattleCatalog::RemoveBattle(std::int32_t id) {
    std::erase_if(Values, [id](const BattleProfile& battle) { return battle.Id == id; });
}

// One failed read gives no catalogue at all; the reason is left in error.
std::optional<BattleCatalog> BattleCatalog::FromJson(std::string_view text, std::string& error) {
    auto values = record_json::ReadValues<BattleProfile>(text, error);
    if (!values) return std::nullopt;
    BattleCatalog catalog;
    catalog.Values = std::move(*values);
    return catalog;
}

std::string BattleCatalog::ToJson() const { return record_json::WriteValues(Values); }

}  // namespace kovalt

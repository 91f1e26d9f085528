/*
 * Keeps the signed-in player's profile and its update event in shared slots, and answers ownership
 * questions from one table. The field list and kBallerFlags drive FromJson and ToJson alike, and
 * OwnsBaller walks the same table. Create and SetInstance also register the function through which
 * the current ball type is read. Changing fields or replacing the profile is silent here, so a
 * caller that wants subscribers told must follow with UpdateDisplays.
 */
#include "game/webservice/player_profile.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/core/active_ball_type.h"
#include "game/webservice/profile_json.h"
#include "platform/base/instance_slot.h"

namespace kovalt {
namespace {

// Ties a JSON key and a baller id to the bool that holds the answer. A flag without a row is
// neither read, written nor found by id. The array size must match the rows: a size larger than
// the list would leave a last entry with a null member pointer.
struct BallerFlag {
    std::string_view field;
    bool PlayerProfile::*member;
    std::string_view ballerId;
};

// In declaration order; the ids are case-sensitive, and the female gym
// addict's really ends in "-girl".
constexpr std::array<BallerFlag, 37> kBallerFlags{{
    {"OwnsProfessionalMale", &PlayerProfile::OwnsProfessionalMale, "professional-male"},
    {"OwnsProfessionalFemale", &PlayerProfile::OwnsProfessionalFemale, "professional-female"},
    {"OwnsAllStarMale", &PlayerProfile::OwnsAllStarMale, "allstar-male"},
    {"OwnsAllStarFemale", &PlayerProfile::OwnsAllStarFemale, "allstar-female"},
    {"OwnsHoferMale", &PlayerProfile::OwnsHoferMale, "HOF-male"},
    {"OwnsHoferFemale", &PlayerProfile::OwnsHoferFemale, "HOF-female"},
    {"OwnsBattlerMale", &PlayerProfile::OwnsBattlerMale, "bronze-viking-male"},
    {"OwnsBattlerFemale", &PlayerProfile::OwnsBattlerFemale, "bronze-viking-female"},
    {"OwnsSilverSuperMale", &PlayerProfile::OwnsSilverSuperMale, "silver-male"},
    {"OwnsSilverSuperFemale", &PlayerProfile::OwnsSilverSuperFemale, "silver-female"},
    {"OwnsGoldieMale", &PlayerProfile::OwnsGoldieMale, "gold-male"},
    {"OwnsGoldieFemale", &PlayerProfile::OwnsGoldieFemale, "gold-female"},
    {"OwnsPioneerMale", &PlayerProfile::OwnsPioneerMale, "western-male"},
    {"OwnsPioneerFemale", &PlayerProfile::OwnsPioneerFemale, "western-female"},
    {"OwnsGymAddictMale", &PlayerProfile::OwnsGymAddictMale, "gymaddict-male"},
    {"OwnsGymAddictFemale", &PlayerProfile::OwnsGymAddictFemale, "gymaddict-girl"},
    {"OwnsRoperMale", &PlayerProfile::OwnsRoperMale, "frozenroper-male"},
    {"OwnsRoperFemale", &PlayerProfile::OwnsRoperFemale, "frozenroper-female"},
    {"OwnsHeaterMale", &PlayerProfile::OwnsHeaterMale, "heatereater-male"},
    {"OwnsHeaterFemale", &PlayerProfile::OwnsHeaterFemale, "heatereater-female"},
    {"OwnsJungsterMale", &PlayerProfile::OwnsJungsterMale, "Jungster-male"},
    {"OwnsJungsterFemale", &PlayerProfile::OwnsJungsterFemale, "Jungster-female"},
    {"OwnsMasterBaller", &PlayerProfile::OwnsMasterBaller, "masterballer"},
    {"OwnsBronzeBotMale", &PlayerProfile::OwnsBronzeBotMale, "bronzebot-male"},
    {"OwnsBronzeBotFemale", &PlayerProfile::OwnsBronzeBotFemale, "bronzebot-female"},
    {"OwnsSilverSluggerMale", &PlayerProfile::OwnsSilverSluggerMale, "silverslugger-male"},
    {"OwnsSilverSluggerFemale", &PlayerProfile::OwnsSilverSluggerFemale, "silverslugger-female"},
    {"OwnsRobotRoyaltyMale", &PlayerProfile::OwnsRobotRoyaltyMale, "robotroyalty-male"},
    {"OwnsRobotRoyaltyFemale", &PlayerProfile::OwnsRobotRoyaltyFemale, "robotroyalty-female"},
    {"OwnsAndroid463Male", &PlayerProfile::OwnsAndroid463Male, "android463-male"},
    {"OwnsAndroid463Female", &PlayerProfile::OwnsAndroid463Female, "android463-female"},
    {"OwnsCyClobMale", &PlayerProfile::OwnsCyClobMale, "cyclob-male"},
    {"OwnsCyClobFemale", &PlayerProfile::OwnsCyClobFemale, "cyclob-female"},
    {"OwnsKnucks", &PlayerProfile::OwnsKnucks, "knucks"},
    {"OwnsKaren", &PlayerProfile::OwnsKaren, "karen"},
    {"OwnsHeaterTheHero", &PlayerProfile::OwnsHeaterTheHero, "heaterthehero"},
    {"OwnsTigerQueen", &PlayerProfile::OwnsTigerQueen, "tigerqueen"},
}};

// The one list of the record's JSON fields, for reading and writing.
template <typename Profile, typename Visitor>
void VisitFields(Profile& profile, Visitor& visit) {
    // ToJson writes its keys in this order. Reading looks keys up by name, so there the order only
    // decides which of several bad fields is reported.
    visit("Id", profile.Id);
    visit("Guid", profile.Guid);
    visit("DisplayName", profile.DisplayName);
    visit("ActiveGameType", profile.ActiveGameType);
    visit("SelectedBallerId", profile.SelectedBallerId);
    visit("SeedCount", profile.SeedCount);
    visit("HomefieldSpriteID", profile.HomefieldSpriteID);
    visit("Friends", profile.Friends);
    // The dot binds tighter than .*, so this means profile.*(flag.member). It gives the reader a
    // writable bool and the writer a const one.
    for (const auto& flag : kBallerFlags) visit(flag.field, profile.*flag.member);
}

// The texts and pictures below this room follow the signed-in player's ball type.
using Slot = InstanceSlot<PlayerProfile>;

// Looks in the slot on each call, so a replaced Instance counts at once without registering again.
// With no profile the answer is Unassigned, not the Baseball default of an empty profile.
BallType InstanceBallType() {
    auto profile = Slot::Get();
    return profile ? profile->ActiveGameType : BallType::Unassigned;
}

using RaisedEvent = Event<PlayerProfile, PlayerProfileUpdatedEventArgs>;

// Held by pointer so that ResetForTests can swap the whole event, subscribers included. A
// reference taken from OnProfileUpdated does not survive that swap.
std::unique_ptr<RaisedEvent>& EventSlot() {
    static auto event = std::make_unique<RaisedEvent>();
    return event;
}

}  // namespace

std::shared_ptr<PlayerProfile> PlayerProfile::Create() {
    SetActiveBallTypeReader(&InstanceBallType);
    return Slot::Create();
}

std::shared_ptr<PlayerProfile> PlayerProfile::Instance() { return Slot::Get(); }

void PlayerProfile::SetInstance(std::shared_ptr<PlayerProfile> profile) {
    // Registered here as well, so the ball type can be read even when Create never ran.
    SetActiveBallTypeReader(&InstanceBallType);
    Slot::Set(std::move(profile));
}

PlayerProfile::UpdatedEvent& PlayerProfile::OnProfileUpdated() { return *EventSlot(); }

void PlayerProfile::ResetForTests() {
    Slot::Reset();
    EventSlot() = std::make_unique<RaisedEvent>();
}

// On a profile that no shared_ptr owns, the lock gives null and the raise still runs; the caller
// must then keep the object alive itself.
void PlayerProfile::UpdateDisplays() {
    // A handler may replace Instance; keep this profile alive until the raise ends.
    auto keepAlive = weak_from_this().lock();
    EventSlot()->Raise(*this, PlayerProfileUpdatedEventArgs(*this));
}

bool PlayerProfile::TryAddFriend(std::int32_t friendId) {
    if (std::find(Friends.begin(), Friends.end(), friendId) != Friends.end()) return false;
    Friends.push_back(friendId);
    return true;
}

// FromJson does not filter repeated ids, so the list can hold more than one copy despite the check
// in TryAddFriend.
void PlayerProfile::RemoveFriend(std::int32_t friendId) { std::erase(Friends, friendId); }

// Compares the whole id, case included: "gymaddict-girl" returns OwnsGymAddictFemale, while
// "gymaddict-female" and "hof-male" match no row and give false. The "zz" test comes first, so
// those ids need no row.
bool PlayerProfile::OwnsBaller(std::string_view ballerId) const {
    if (ballerId.starts_with("zz")) return true;
    for (const auto& flag : kBallerFlags)
        if (flag.ballerId == ballerId) return this->*flag.member;
    return false;
}

std::optional<PlayerProfile> PlayerProfile::FromJson(std::string_view text, std::string& error) {
    return profile_json::ReadRecord<PlayerProfile>(text, error,
                                                   [](auto& record, auto& visit) { VisitFields(record, visit); });
}

std::string PlayerProfile::ToJson() const {
    return profile_json::WriteRecord(*this, [](auto& record, auto& visit) { VisitFields(record, visit); });
}

}  // namespace kovalt

// The battle and friend requests.
#include "game/webservice/battle_catalog.h"
#include "game/webservice/db_helper.h"
#include "game/webservice/friend_catalog.h"
#include "game/webservice/reply_text.h"
#include "game/webservice/request_support.h"
#include "platform/base/errors.h"
#include "platform/log/log.h"

namespace kovalt {

using namespace request_support;

namespace {

// AcceptBattleRequest takes this amount and ProcessRefund gives it back, so an accept (-20)
// followed by a refund (+20) nets zero. It is applied here after a 200 and is not sent in either
// form.
constexpr std::int32_t BATTLE_FEE = 20;

std::string Number(std::int32_t value) { return std::to_string(value); }
// The hand travels as its enumerator's number, so reordering PitchHand changes what the service
// receives.
std::string Number(PitchHand hand) { return std::to_string(static_cast<std::int32_t>(hand)); }

// MatchRandom has already checked the callback, which is why it is called here without a test. A
// status other than 200 or 204 ends the routine without opening a match.
Routine MatchRandomRequest(DBHelper::OpenMatchCallback openMatchCallback) {
    auto form = DBHelper::BuildValidationForm();
    form.Add("ballType", BallTypeField());
    WebReply reply;
    co_await Exchange("/BattlePitch/MatchRandom", std::move(form), reply);
    if (reply.Is(200)) {
        std::string error;
        auto battle = BattleCatalog::BattleProfile::FromJson(reply.body, error);
        if (!battle) {
            log::Warning("MatchRandom: the reply is not a battle ({}); no match opened", error);
            co_return;
        }
        openMatchCallback(std::move(*battle));
    } else if (reply.Is(204)) {
        // A 204 brings no battle to parse, so a new one is built against a placeholder opponent
        // with id -1 and the name "Random". The constructor throws InvalidOperationError when
        // nobody is signed in.
        openMatchCallback(BattleCatalog::BattleProfile(FriendCatalog::DisplayProfile(-1, "Random", "zz1-basic-bb")));
    }
}

// One of the two callbacks runs after a 200 and neither after another status. A body of "a,b"
// reaches loadPitches as the strings "a" and "b"; the pieces stay text and are not checked here.
Routine GetPitchesRequest(std::int32_t battleId, DBHelper::LoadPitchesCallback loadPitches,
                          DBHelper::PushToPitchManagerCallback pushToPitchManager) {
    auto form = DBHelper::BuildValidationForm();
    form.Add("battleId", Number(battleId));
    WebReply reply;
    co_await Exchange("/BattlePitch/GetPitches", std::move(form), reply);
    if (!reply.Is(200)) co_return;
    // No body: nothing is waiting for the batter.
    if (reply.body.empty())
        pushToPitchManager();
    else
        loadPitches(reply_text::Split(reply.body, ','));
}

// Shared by Acceptbattle and WaiveBattleFee. The one flag decides both what the service is told
// and whether seeds are taken here, so the two cannot disagree.
Routine AcceptBattleRequest(std::int32_t battleId, bool waiveFee, DBHelper::Callback callback) {
    auto form = DBHelper::BuildValidationForm();
    form.Add("battleId", Number(battleId));
    form.Add("doWaiveFee", waiveFee ? "true" : "false");
    WebReply reply;
    co_await Exchange("/BattlePitch/AcceptBattle", std::move(form), reply);
    if (!reply.Is(200)) co_return;
    // Placed after the status check so that a refused accept takes no seeds, and before the
    // callback so that it runs with the 20 already deducted.
    if (!waiveFee) AdjustSeeds(-BATTLE_FEE);
    Run(callback);
}

}  // namespace

Routine DBHelper::UpdateFriends() {
    auto form = BuildValidationForm();
    form.Add("friendIds", FriendIdList());
    WebReply reply;
    co_await Exchange("/UserProfile/UpdateFriends", std::move(form), reply);
    if (reply.Is(200)) RefreshFriendsList();
}

// Success is tied to 200 and failure to 500. With another status, or no reply, neither callback
// runs, so a caller must not rely on one of them to end its waiting state.
Routine DBHelper::AddFriend(std::string friendId, Callback successCallback, Callback failedCallback) {
    auto form = BuildValidationForm();
    form.Add("friendId", std::move(friendId));
    WebReply reply;
    co_await Exchange("/UserProfile/AddFriend", std::move(form), reply);
    if (reply.Is(200))
        Run(successCallback);
    else if (reply.Is(500))
        Run(failedCallback);
}

Routine DBHelper::GetFriendInfo(Callback callback) {
    auto form = BuildValidationForm();
    form.Add("friendIds", FriendIdList());
    WebReply reply;
    co_await Exchange("/UserProfile/GetFriendDisplays", std::move(form), reply);
    if (!reply.Is(200)) co_return;
    // An empty body with a 200 keeps the current catalog and still runs the callback, whereas a
    // body that fails to parse returns before it.
    if (!reply.body.empty()) {
        std::string error;
        auto catalog = FriendCatalog::FromJson(reply.body, error);
        if (!catalog) {
            log::Warning("GetFriendInfo: the reply is not a friend list ({}); nothing changed", error);
            co_return;
        }
        if (auto current = FriendCatalog::Instance())
            current->Assign(std::move(*catalog));
        else
            FriendCatalog::Initialize(std::move(*catalog));
    }
    Run(callback);
}

Routine DBHelper::FetchBackgroundIDs(StringCallback callback) {
    co_await FetchText("/BattlePitch/GetBackgroundIDs", BuildValidationForm(), std::move(callback));
}

Routine DBHelper::Acceptbattle(std::int32_t battleId, Callback callback) {
    return AcceptBattleRequest(battleId, false, std::move(callback));
}

Routine DBHelper::WaiveBattleFee(std::int32_t battleId, Callback callback) {
    return AcceptBattleRequest(battleId, true, std::move(callback));
}

Routine DBHelper::ProcessRefund(Callback callback) {
    WebReply reply;
    co_await Exchange("/BattlePitch/ProcessRefund", BuildValidationForm(), reply);
    // Only a 200 gives the 20 seeds back, yet the callback runs on any status: it tells that the
    // exchange ended, not that the refund was granted.
    if (reply.Is(200)) AdjustSeeds(BATTLE_FEE);
    Run(callback);
}

// Does not touch BattleCatalog: the rejected battle stays in Values until RemoveBattle is called
// or another list replaces the catalog.
Routine DBHelper::RejectBattle(std::int32_t battleId, std::int32_t opponentId, Callback callback) {
    auto form = BuildValidationForm();
    form.Add("battleId", Number(battleId));
    form.Add("opponentId", Number(opponentId));
    WebReply reply;
    co_await Exchange("/BattlePitch/RejectBattle", std::move(form), reply);
    if (!reply.Is(200)) co_return;
    log::Info("HALF RESOLVED");
    Run(callback);
}

// A plain function rather than a coroutine, so the check throws at the call and not later, when
// the lazy routine is started. GetPitches is split in the same way.
Routine DBHelper::MatchRandom(OpenMatchCallback openMatchCallback) {
    if (!openMatchCallback) throw ArgumentError("MatchRandom needs an openMatchCallback");
    return MatchRandomRequest(std::move(openMatchCallback));
}

Routine DBHelper::ResolveHalf(std::int32_t battleId, std::int32_t transitionId, Callback callback) {
    auto form = BuildValidationForm();
    form.Add("battleId", Number(battleId));
    form.Add("transitionId", Number(transitionId));
    WebReply reply;
    co_await Exchange("/BattlePitch/ResolveHalf", std::move(form), reply);
    if (!reply.Is(200)) co_return;
    log::Info("HALF RESOLVED");
    Run(callback);
}

Routine DBHelper::RegisterHit(std::int32_t battleId, bool isHome, Callback callback) {
    auto form = BuildValidationForm();
    form.Add("battleId", Number(battleId));
    // This flag travels as "1" or "0", while the one in AcceptBattleRequest travels as "true" or
    // "false".
    form.Add("isHome", isHome ? "1" : "0");
    WebReply reply;
    co_await Exchange("/BattlePitch/RegisterHit", std::move(form), reply);
    if (reply.Is(200)) Run(callback);
}

Routine DBHelper::StartBattlePitch(std::int32_t awayUserId, PitchHand pitchHand, std::string battlePacket,
                                   Callback callback) {
    auto form = BuildValidationForm();
    form.Add("battleType", BallTypeField());
    form.Add("pitchHand", Number(pitchHand));
    form.Add("awayUserId", Number(awayUserId));
    form.Add("battlePacket", std::move(battlePacket));
    // Read when the routine starts, so a homefield changed between the call and the start is the
    // one sent.
    form.Add("backgroundID", Player().HomefieldSpriteID);
    WebReply reply;
    co_await Exchange("/BattlePitch/StartBattle", std::move(form), reply);
    if (reply.Is(200)) Run(callback);
}

Routine DBHelper::GetPitches(std::int32_t battleId, LoadPitchesCallback loadPitches,
                             PushToPitchManagerCallback pushToPitchManager) {
    if (!loadPitches || !pushToPitchManager) throw ArgumentError("GetPitches needs loadPitches and pushToPitchManager");
    return GetPitchesRequest(battleId, std::move(loadPitches), std::move(pushToPitchManager));
}

Routine DBHelper::GetActiveBattles(EventHandler onBattlesLoaded) {
    WebReply reply;
    co_await Exchange("/BattlePitch/GetActiveBattles", BuildValidationForm(), reply);
    if (!reply.Is(200)) co_return;
    std::string error;
    auto catalog = BattleCatalog::FromJson(reply.body, error);
    if (!catalog) {
        log::Warning("GetActiveBattles: the reply is not a battle list ({}); nothing changed", error);
        co_return;
    }
    // The new catalog must be in place before the handler runs, so that Instance() gives it this
    // reply's battles.
    BattleCatalog::Initialize(std::move(*catalog));
    // Lives in this routine's frame and is passed by reference, so a handler must not keep it past
    // its call.
    ReplySender sender;
    Run(onBattlesLoaded, sender, EventArgs{});
}

Routine DBHelper::SendBattlePitch(std::int32_t battleId, std::int32_t opponentId, PitchHand pitchHand,
                                  std::string battlePacket, Callback callback) {
    auto form = BuildValidationForm();
    form.Add("battleId", Number(battleId));
    form.Add("opponentId", Number(opponentId));
    form.Add("pitchHand", Number(pitchHand));
    form.Add("battlePacket", std::move(battlePacket));
    WebReply reply;
    co_await Exchange("/BattlePitch/UploadPitch", std::move(form), reply);
    if (!reply.Is(200)) co_return;
    log::Info("SendBattlePitchSuccess");
    Run(callback);
}

// Only 409 is reported as a failure; a status other than 200 or 409 runs neither callback.
Routine DBHelper::ValidateChallengeRequest(std::int32_t opponentId, Callback successCallback, Callback failedCallback) {
    auto form = BuildValidationForm();
    form.Add("opponentId", Number(opponentId));
    WebReply reply;
    co_await Exchange("/BattlePitch/ValidateChallengeRequest", std::move(form), reply);
    if (reply.Is(200))
        Run(successCallback);
    else if (reply.Is(409))
        Run(failedCallback);
}

}  // namespace kovalt

/*
 * Runs the battle fee dialog from Display to Close. Display stores the battle and the caller's two
 * callbacks; paying, waiving and declining each disable the buttons and send one request through
 * Settle. A success leads to the stored callback, and an accepted fee also closes the dialog.
 */
#include "game/lobby/battle_payment.h"

#include "game/store/ads_manager.h"
#include "game/webservice/player_profile.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"

namespace kovalt {

namespace {
constexpr std::int32_t kMatchCost = 20;

// Without a profile the player cannot pay. With 19 seeds this is false, with 20 true.
bool CanPay() {
    auto profile = PlayerProfile::Instance();
    return profile && profile->SeedCount >= kMatchCost;
}
}  // namespace

void BattlePayment::Display(std::int32_t id, std::int32_t homeId, DBHelper::Callback openMatchCallback,
                            DBHelper::Callback closeMatchCallback) {
    battleId = id;
    opponentId = homeId;
    Owner().SetActive(true);
    acceptCallback = std::move(openMatchCallback);
    declineCallback = std::move(closeMatchCallback);
    // Clearing first keeps a second Display from binding the buttons twice. The waive button gets
    // no binding here; the waiver arrives through WaiveBattleFee.
    bindings_.Clear();
    bindings_.Bind(paymentButton, [this] { PaySeeds(); });
    bindings_.Bind(declineButton, [this] { RejectPayment(); });
    EnableButtons();
}

void BattlePayment::Close() {
    battleId = -1;
    acceptCallback = nullptr;
    declineCallback = nullptr;
    bindings_.Clear();
    Owner().SetActive(false);
}

void BattlePayment::EnableButtons() {
    // Only paying depends on the seed count; waiving and declining stay possible for a player with
    // too few seeds.
    if (auto* pay = paymentButton.Get()) pay->SetInteractable(CanPay());
    for (const Ref<Button>& button : {waiveFeeButton, declineButton})
        if (auto* b = button.Get()) b->SetInteractable(true);
}

void BattlePayment::DisableButtons() {
    for (const Ref<Button>& button : {paymentButton, waiveFeeButton, declineButton})
        if (auto* b = button.Get()) b->SetInteractable(false);
}

void BattlePayment::PaySeeds() {
    DisableButtons();
    log::Info("PaySeeds");
    if (!CanPay()) return;
    StartRoutine(*this, Settle(DBHelper::Acceptbattle(battleId, [this] { succeeded_ = true; }), [this] { Accept(); }));
}

void BattlePayment::WaiveBattleFee() {
    // A waiver that arrives when the dialog is no longer active is ignored, so no request goes out
    // for it.
    if (!ActiveInHierarchy()) return;
    DisableButtons();
    log::Info("WaiveFee");
    if (auto* ads = AdsManager::Instance()) ads->IsRunning = false;
    StartRoutine(*this,
                 Settle(DBHelper::WaiveBattleFee(battleId, [this] { succeeded_ = true; }), [this] { Accept(); }));
}

void BattlePayment::RejectPayment() {
    DisableButtons();
    // An id of -1 means there is no battle to reject at the service, so the callback runs at once.
    if (battleId == -1) {
        if (declineCallback) declineCallback();
        return;
    }
    // Copied, so that the callback outlives a Close that empties the field while the request runs.
    auto decline = declineCallback;
    StartRoutine(*this, Settle(DBHelper::RejectBattle(battleId, opponentId, [this] { succeeded_ = true; }), [decline] {
        if (decline) decline();
    }));
}

void BattlePayment::Accept() {
    // Runs before Close, which empties both callbacks; the copy stays valid even if the action
    // clears the field.
    auto accept = acceptCallback;
    if (accept) accept();
    Close();
}

Routine BattlePayment::Settle(Routine request, DBHelper::Callback done) {
    // Reset for each request, so an earlier success cannot pass for this one.
    succeeded_ = false;
    co_await std::move(request);
    if (!succeeded_) {
        log::Warning("BattlePayment: the fee request was not accepted; the dialog stays open");
        EnableButtons();
        co_return;
    }
    done();
}

}  // namespace kovalt

#pragma once

#include <cstdint>

#include "game/store/battle_fee_waiver.h"
#include "game/webservice/db_helper.h"
#include "platform/routine/routine.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"

namespace kovalt {

// The battle fee dialog: pay 20 seeds, waive the fee by watching an ad, or
// decline the battle. One request at a time; its buttons are unusable while
// it runs and usable again when it is refused, so the player can try again
// or decline.
class BattlePayment : public ComponentOf<BattlePayment>, public BattleFeeWaiver {
public:
    Ref<Button> paymentButton;
    // The advertising manager's battle fee button: it shows the ad, and the
    // ad watched to its end waives the fee.
    Ref<Button> waiveFeeButton;
    Ref<Button> declineButton;
    std::int32_t battleId = -1;
    std::int32_t opponentId = -1;
    DBHelper::Callback acceptCallback;
    DBHelper::Callback declineCallback;

    void Display(std::int32_t id, std::int32_t homeId, DBHelper::Callback openMatchCallback,
                 DBHelper::Callback closeMatchCallback);
    void Close();
    void PaySeeds();
    void WaiveBattleFee() override;
    void RejectPayment();
    void EnableButtons();
    void DisableButtons();

    void OnDeactivate() override { bindings_.Clear(); }

private:
    // Runs the request, whose success callback sets succeeded_: then `done`;
    // on any other reply the buttons are usable again.
    Routine Settle(Routine request, DBHelper::Callback done);
    // The accept action, then the dialog closes.
    void Accept();

    ControlBindings bindings_;
    bool succeeded_ = false;
};

}  // namespace kovalt

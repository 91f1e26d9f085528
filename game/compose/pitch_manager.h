#pragma once

#include <vector>

#include "game/battle/battle_packet.h"
#include "game/battle/pitch_composer.h"
#include "game/compose/aim_pitch.h"
#include "game/compose/hand_selection.h"
#include "game/compose/pitch_grid_button.h"
#include "game/compose/pitch_selection_button.h"
#include "game/core/vocabulary.h"
#include "game/learn/pitch_instructions.h"
#include "game/webservice/battle_catalog.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/text.h"

namespace kovalt {

// The pitch composer of a battle: the pitcher chooses a hand, then fills six
// slots with a pitch and a target each, then sends them. It ties the hand
// screen, the setup screen with the slots and the aiming screen together and
// hands the result to the battle flow (PitchComposerHost). Every action and
// subscription is bound afresh when it opens, so it acts once per tap however
// often it is opened.
class PitchManager : public ComponentOf<PitchManager>, public PitchComposer {
public:
    static constexpr int MAX_BATTLE_PITCHES = battle_packet::PITCHES;

    Ref<HandSelection> handSelection;
    // The setup screen: the six slots, back, info and send.
    Ref<SceneObject> pitchSetupMenu;
    Ref<Button> backButton;
    Ref<Button> sendButton;
    // How many slots are ready, beside send ("4 / 6 READY").
    Ref<Text> readyText;
    Ref<AimPitch> aimPitch;
    // The aiming screen's save button.
    Ref<Button> saveButton;
    Ref<Button> infoButtonHands;
    Ref<Button> infoButtonSetup;
    Ref<PitchInstructions> pitchInstructions;
    Ref<PitchComposerHost> battleManager;
    kovalt::PitchHand PitchHand = kovalt::PitchHand::Unassigned;
    Ref<PitchGridButton> selectedPitchGridButton;
    Ref<PitchSelectionButton> pitchSlot;
    // The six slots in hierarchy order, gathered once.
    std::vector<Ref<PitchSelectionButton>> pitchSelectionButtons;
    BallType activeBallType = BallType::Unassigned;

    // PitchComposer
    void Activate(const BattleCatalog::BattleProfile& battleProfile) override;
    void Deactivate() override;
    kovalt::PitchHand ChosenHand() const override { return PitchHand; }
    void SetChosenHand(kovalt::PitchHand pitchHand) override;
    std::vector<BattlePitch> ComposedPitches() const override;
    void ResetSlots() override;

    void OpenHandSelection();
    // Shows the setup screen with the slots as they are.
    void ShowPitchSetup();
    void OnPitchSelectionButtonClicked(PitchSelectionButton& pitchSelectionButton);
    void OnPitchGridButtonSelected(PitchGridButton& pitchGridButton);
    void SavePitch();
    // Send: to the battle flow when a hand is chosen and all six slots are filled.
    void SendPitches();
    void ClearPitchSelection();
    // The start cell of the pitch's movement for a target; InvalidOperationError
    // for a key outside the battle's ball type or a start off the grid.
    int GetOriginIndex(int index, PitchKey pitchKey) const;
    void ResetPitchHand() { PitchHand = kovalt::PitchHand::Unassigned; }

private:
    void GatherSlots();
    void RefreshSend();
    // Save is usable once the open slot has a target.
    void RefreshSave();
    void OnPitchChosen();

    ControlBindings bindings_;
    bool ownsPvp_ = false;
};

}  // namespace kovalt

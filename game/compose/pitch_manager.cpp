/*
 * Drives the composing of a battle's pitches across three screens: hand, setup and aiming.
 * Activate takes the hand and ball type from the profile, binds every control and opens the hand
 * screen, whose Continue calls ShowPitchSetup. Tapping a slot makes it pitchSlot and opens aiming;
 * tapping a cell writes the target into that slot, and SavePitch returns to setup. The slots
 * themselves hold the pitches, and ComposedPitches reads them whenever the send button or the host
 * needs them. Deactivate ends the session by dropping bindings, hand and selection.
 */
#include "game/compose/pitch_manager.h"

#include <fmt/format.h>
#include <algorithm>

#include "game/core/enum_names.h"
#include "game/core/pitch_grid.h"
#include "game/core/ui.h"
#include "game/webservice/player_profile.h"
#include "platform/base/errors.h"
#include "platform/log/log.h"

namespace kovalt {

namespace {
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

PitchHand OwnHand(const BattleCatalog::BattleProfile& profile) {
    auto player = PlayerProfile::Instance();
    // Without a signed-in player the away hand is used.
    const bool home = player && player->Id == profile.HomeUserId;
    return home ? profile.HomePitchHand : profile.AwayPitchHand;
}
}  // namespace

void PitchManager::GatherSlots() {
    // A filled list is kept, so Activate and ResetSlots can both call this without adding the
    // slots twice.
    if (!pitchSelectionButtons.empty()) return;
    for (auto* slot : Owner().GetComponentsInChildren<PitchSelectionButton>(true))
        pitchSelectionButtons.emplace_back(slot);
}

void PitchManager::Activate(const BattleCatalog::BattleProfile& battleProfile) {
    log::Info("PitchManager: Activate()");
    GatherSlots();
    // Set before the hand screen opens, because its Continue button checks this field at once.
    PitchHand = OwnHand(battleProfile);
    activeBallType = battleProfile.BallType;
    // The battle window normally holds the battle's package open; opened here only when it does not.
    if (!UI::IsLoaded(BundleID::BattlePitch)) ownsPvp_ = UI::LoadPVPBundle();

    // Also drops the old subscription to the aiming screen, which is held in the same bindings.
    bindings_.Clear();
    bindings_.Bind(backButton, [this] {
        OpenHandSelection();
        SetShown(pitchSetupMenu, false);
    });
    for (auto* info : {&infoButtonHands, &infoButtonSetup})
        bindings_.Bind(*info, [this] {
            if (auto* instructions = pitchInstructions.Get()) instructions->DisplayPitchInstructions(activeBallType);
        });
    // Each callback holds a Ref and looks the slot up at tap time, so a slot that is gone by then
    // is skipped.
    for (auto& ref : pitchSelectionButtons)
        if (auto* slot = ref.Get())
            if (auto* button = slot->Owner().GetComponent<Button>())
                bindings_.Bind(Ref<Button>(button), [this, ref] {
                    if (auto* s = ref.Get()) OnPitchSelectionButtonClicked(*s);
                });
    if (auto* aim = aimPitch.Get()) {
        for (auto* cell : aim->Owner().GetComponentsInChildren<PitchGridButton>(true))
            if (auto* button = cell->Owner().GetComponent<Button>())
                bindings_.Bind(Ref<Button>(button), [this, ref = Ref<PitchGridButton>(cell)] {
                    if (auto* c = ref.Get()) OnPitchGridButtonSelected(*c);
                });
        bindings_.Subscribe(aim->OnPitchSelected(),
                            [this](AimPitch&, const PitchSelectedEventArgs&) { OnPitchChosen(); });
        if (aim->Owner().ActiveSelf()) aim->Deactivate(false);
    }
    bindings_.Bind(saveButton, [this] { SavePitch(); });
    bindings_.Bind(sendButton, [this] { SendPitches(); });

    Owner().SetActive(true);
    SetShown(pitchSetupMenu, false);
    OpenHandSelection();
    // Empties the slots of any earlier battle; this also brings the ready count and the send
    // button up to date.
    ResetSlots();
}

void PitchManager::Deactivate() {
    log::Info("PitchManager: Deactivate()");
    activeBallType = BallType::Unassigned;
    PitchHand = kovalt::PitchHand::Unassigned;
    bindings_.Clear();
    if (auto* aim = aimPitch.Get(); aim && aim->Owner().ActiveSelf()) aim->Deactivate(false);
    if (auto* hands = handSelection.Get()) hands->Deactivate();
    selectedPitchGridButton = nullptr;
    pitchSlot = nullptr;
    SetShown(pitchSetupMenu, false);
    Owner().SetActive(false);
    // The package is closed only if Activate opened it here; otherwise whoever opened it still has
    // it in use.
    if (ownsPvp_) UI::UnloadPVPBundle();
    ownsPvp_ = false;
}

// Stores the hand and refreshes nothing; the send button catches up when ShowPitchSetup runs.
void PitchManager::SetChosenHand(kovalt::PitchHand pitchHand) { PitchHand = pitchHand; }

std::vector<BattlePitch> PitchManager::ComposedPitches() const {
    std::vector<BattlePitch> pitches;
    // Hidden slots are left out, but visible ones count even when empty, as an Unassigned pitch at
    // index -1. Callers therefore have to test for completeness themselves.
    for (auto& ref : pitchSelectionButtons)
        if (auto* slot = ref.Get(); slot && slot->Owner().ActiveSelf()) pitches.push_back(slot->Pitch());
    return pitches;
}

void PitchManager::ResetSlots() {
    GatherSlots();
    for (auto& ref : pitchSelectionButtons)
        if (auto* slot = ref.Get()) slot->ResetButton();
    RefreshSend();
}

void PitchManager::OpenHandSelection() {
    if (auto* hands = handSelection.Get()) hands->Activate();
}

void PitchManager::ShowPitchSetup() {
    SetShown(pitchSetupMenu, true);
    RefreshSend();
}

void PitchManager::OnPitchSelectionButtonClicked(PitchSelectionButton& pitchSelectionButton) {
    // Remembered first, since the cell taps and pitch choices that follow on the aiming screen act
    // on this slot.
    pitchSlot = pitchSelectionButton;
    SetShown(pitchSetupMenu, false);
    if (auto* aim = aimPitch.Get()) aim->Activate(activeBallType, PitchHand, pitchSelectionButton);
    RefreshSave();
}

void PitchManager::OnPitchGridButtonSelected(PitchGridButton& pitchGridButton) {
    auto* slot = pitchSlot.Get();
    // A target means nothing without a pitch, because the reachable start cell depends on the
    // pitch, so such taps are ignored.
    if (!slot || slot->PitchKey() == PitchKey::Unassigned) return;
    // The old cell is cleared before the new one is marked. In the other order, tapping the same
    // cell again would leave it unmarked.
    if (auto* previous = selectedPitchGridButton.Get()) previous->DeselectButton();
    const PitchKey key = slot->PitchKey();
    // Looked up before the slot is written, so if this throws, the slot keeps its former target.
    const int start = GetOriginIndex(pitchGridButton.GridIndex(), key);
    if (auto* aim = aimPitch.Get()) aim->DisplayPitchPath(start, pitchGridButton.GridIndex(), key);
    slot->SetGridIndex(pitchGridButton.GridIndex());
    pitchGridButton.SelectButton(PitchHand, key);
    selectedPitchGridButton = pitchGridButton;
    RefreshSave();
}

void PitchManager::OnPitchChosen() {
    // A new pitch cleared the slot's target, so the remembered cell goes too;
    // the same pitch again keeps its target, shown anew.
    auto* slot = pitchSlot.Get();
    auto* cell = selectedPitchGridButton.Get();
    if (!slot || !cell) return;
    // SetPitch resets the index to -1 only when the pitch differs, which tells a new pitch from a
    // repeated one.
    if (slot->GridIndex() == -1)
        ClearPitchSelection();
    else
        OnPitchGridButtonSelected(*cell);
}

void PitchManager::SavePitch() {
    auto* cell = selectedPitchGridButton.Get();
    // The slot already received its target when the cell was tapped. Saving only clears the
    // selection and leaves the aiming screen, so without a selected cell there is nothing to
    // finish.
    if (!cell) return;
    cell->DeselectButton();
    selectedPitchGridButton = nullptr;
    RefreshSave();
    if (auto* aim = aimPitch.Get()) aim->Deactivate(false);
    ShowPitchSetup();
}

void PitchManager::SendPitches() {
    // The same test that enables the send button, made again on the current slots at the moment of
    // sending.
    if (PitchHand == kovalt::PitchHand::Unassigned || !battle_packet::Complete(ComposedPitches())) return;
    if (auto* host = battleManager.Get()) host->SendPitch();
}

void PitchManager::ClearPitchSelection() {
    if (auto* cell = selectedPitchGridButton.Get()) cell->DeselectButton();
    selectedPitchGridButton = nullptr;
    RefreshSave();
}

void PitchManager::RefreshSave() {
    if (auto* button = saveButton.Get()) button->SetInteractable(selectedPitchGridButton.Get() != nullptr);
}

int PitchManager::GetOriginIndex(int index, PitchKey pitchKey) const {
    // The result is empty when the pitch has no start cell for this target, and it must not be
    // dereferenced then.
    auto start = pitch_grid::StartCell(activeBallType, pitchKey, PitchHand, index);
    if (!start)
        throw InvalidOperationError(
            fmt::format("GetOriginIndex not implemented for: {} ending in cell {}", EnumName(pitchKey), index));
    return *start;
}

void PitchManager::RefreshSend() {
    const auto pitches = ComposedPitches();
    // The count covers aimed pitches only, while the button also needs a hand and a complete set,
    // so a full count alone does not enable it.
    const auto ready = std::count_if(pitches.begin(), pitches.end(), battle_packet::Aimed);
    if (auto* text = readyText.Get()) text->text = fmt::format("{} / {} READY", ready, MAX_BATTLE_PITCHES);
    if (auto* button = sendButton.Get())
        button->SetInteractable(PitchHand != kovalt::PitchHand::Unassigned && battle_packet::Complete(pitches));
}

}  // namespace kovalt

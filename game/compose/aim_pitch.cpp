/*
 * Lets the player give one slot a pitch and a target. Activate must run first: it sets the slot,
 * ball type and hand that the other methods work with, and restores a saved choice. A tap on a
 * menu option stores the pitch, blocks its impossible targets and raises the event; targets go
 * through the pitch manager, and DisplayPitchPath animates the result. Deactivate drops that state
 * again.
 */
#include "game/compose/aim_pitch.h"

#include <algorithm>

#include "game/compose/pitch_manager.h"
#include "game/compose/pvp_picture.h"
#include "game/core/enum_names.h"
#include "game/core/pitch_grid.h"
#include "platform/base/errors.h"
#include "platform/scene/scene.h"

namespace kovalt {

namespace {
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void AimPitch::GatherCells() {
    if (!pitchGridButtons.empty()) return;
    auto cells = Owner().GetComponentsInChildren<PitchGridButton>(true);
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->GridIndex() < b->GridIndex(); });
    for (auto* cell : cells) pitchGridButtons.emplace_back(cell);
}

PitchGridButton* AimPitch::Cell(int gridIndex) const {
    for (auto& ref : pitchGridButtons)
        if (auto* cell = ref.Get(); cell && cell->GridIndex() == gridIndex) return cell;
    return nullptr;
}

SceneObject* AimPitch::ShownMenu() const {
    // A ball type other than Baseball gets the softball menu, matching the two SetShown calls in
    // Activate.
    return (activeBallType == BallType::Baseball ? baseballPitchMenu : softballPitchMenu).Get();
}

void AimPitch::Activate(BallType ballType, PitchHand pitchHand, PitchSelectionButton& pitchSelection) {
    GatherCells();
    Owner().SetActive(true);
    pitchSlot = pitchSelection;
    activeBallType = ballType;
    activePitchHand = pitchHand;
    SetShown(baseballPitchMenu, ballType == BallType::Baseball);
    SetShown(softballPitchMenu, ballType != BallType::Baseball);
    ResetInvalidIndices();

    // Bound afresh on every opening, so a screen opened many times acts once per tap.
    bindings_.Clear();
    bindings_.Bind(backButton, [this] {
        // Going back discards the choice: true resets the slot and the manager's selection before
        // the setup screen returns.
        Deactivate(true);
        SetShown(pitchSetup, true);
    });
    if (auto* menu = ShownMenu())
        for (auto* option : menu->GetComponentsInChildren<PitchOptionButton>(true))
            if (auto* button = option->Owner().GetComponent<Button>())
                bindings_.Bind(Ref<Button>(button), [this, option = Ref<PitchOptionButton>(option)] {
                    if (auto* o = option.Get()) OnPitchOptionButtonClicked(*o);
                });

    // A slot opened again shows its pitch and target as they were saved.
    const PitchKey saved = pitchSelection.PitchKey();
    if (saved == PitchKey::Unassigned) return;
    if (auto* menu = ShownMenu())
        for (auto* option : menu->GetComponentsInChildren<PitchOptionButton>(true))
            if (option->PitchKey == saved) currentPitchOption = option->Select();
    BlockInvalidButtons(saved);
    // The saved target goes through the manager; when no cell has that index, nothing is selected.
    if (auto* manager = pitchManager.Get())
        if (auto* cell = Cell(pitchSelection.GridIndex())) manager->OnPitchGridButtonSelected(*cell);
}

void AimPitch::Deactivate(bool clearPitch) {
    // Must run while pitchSlot is still set, since it is cleared below. With false the slot is
    // left alone, so the next Activate can restore its pitch.
    if (clearPitch) {
        if (auto* slot = pitchSlot.Get()) slot->ResetButton();
        if (auto* manager = pitchManager.Get()) manager->ClearPitchSelection();
    }
    if (auto* option = currentPitchOption.Get()) option->Deselect();
    currentPitchOption = nullptr;
    ResetInvalidIndices();
    bindings_.Clear();
    SetShown(baseballPitchMenu, false);
    SetShown(softballPitchMenu, false);
    Owner().SetActive(false);
    pitchSlot = nullptr;
    activeBallType = BallType::Unassigned;
    activePitchHand = PitchHand::Unassigned;
}

void AimPitch::OnPitchOptionButtonClicked(PitchOptionButton& pitchOptionButton) {
    auto* slot = pitchSlot.Get();
    if (!slot) return;
    // Marks from the previous pitch would otherwise pile up and leave targets blocked that the new
    // pitch allows.
    ResetInvalidIndices();
    slot->SetPitch(pitchOptionButton.PitchKey);
    BlockInvalidButtons(slot->PitchKey());
    if (auto* previous = currentPitchOption.Get()) previous->Deselect();
    currentPitchOption = pitchOptionButton.Select();
    // Raised last, so listeners find the slot, the blocked cells and the selected option already
    // up to date.
    pitchSelected_.Raise(*this, PitchSelectedEventArgs(pitchOptionButton.PitchKey));
}

void AimPitch::BlockInvalidButtons(PitchKey pitchKey) {
    // The hand's table: a target is blocked where the start cell of the pitch's
    // movement would leave the grid or wrap into another row.
    if (!pitch_grid::StartStep(activeBallType, pitchKey, activePitchHand))
        throw InvalidOperationError("Case not implemented for :" + EnumName(pitchKey));
    // If a pitch started one index before its target, target 0 would have no start and target 5
    // would wrap back to 4 in another row, so both would be blocked.
    for (int index = 0; index < pitch_grid::CELLS; ++index)
        if (!pitch_grid::StartCell(activeBallType, pitchKey, activePitchHand, index))
            if (auto* cell = Cell(index)) cell->MarkInvalid();
}

void AimPitch::ResetInvalidIndices() {
    // Stopped along with hiding the icon, or the routine would go on moving it unseen.
    path_.Stop();
    if (auto* origin = pitchOrigin.Get()) origin->Owner().SetActive(false);
    for (auto& ref : pitchGridButtons)
        if (auto* cell = ref.Get()) cell->ResetButton();
}

Vec2 AimPitch::CellPosition(int gridIndex) const {
    auto* cell = Cell(gridIndex);
    return cell ? cell->Owner().rect.position : Vec2{};
}

void AimPitch::DisplayPitchPath(int startIndex, int finishIndex, PitchKey pitchKey) {
    // Stops an earlier path, so two routines never move the icon together. It clears the blocked
    // marks too, which is why they are set again next.
    ResetInvalidIndices();
    BlockInvalidButtons(pitchKey);
    if (auto* origin = pitchOrigin.Get()) {
        origin->Owner().rect.position = CellPosition(startIndex);
        origin->SetSprite(PvpPicture([&] { return UI::PVP::GetPitchIcon(pitchKey); }));
        origin->Owner().SetActive(true);
    }
    path_ = StartRoutine(*this, DisplayPath(startIndex, finishIndex, pitchKey));
}

Routine AimPitch::DisplayPath(int start, int finish, PitchKey /*pitchKey*/) {
    const Vec2 from = CellPosition(start), to = CellPosition(finish);
    // Cells 0 and 1 give the unit. With 100 between them and 300 to cover, length is 3 and the
    // trip takes 1.5 seconds at PATH_SPEED 2. A unit of 0 gives length 0, which ends the loop
    // before the division by length is reached.
    const float unit = (CellPosition(1) - CellPosition(0)).Length();
    const float length = unit > 0 ? (to - from).Length() / unit : 0;
    const double startTime = GetScene().Clock().time;
    auto place = [this](Vec2 at) {
        if (auto* origin = pitchOrigin.Get()) origin->Owner().rect.position = at;
    };
    for (;;) {
        const float covered = static_cast<float>(GetScene().Clock().time - startTime) * PATH_SPEED;
        if (covered >= length) break;
        // Direction and distance from the grid's centre turn separately, so the
        // icon swings round the centre rather than cutting straight across.
        const Vec3 at = Slerp({from.x, from.y, 0}, {to.x, to.y, 0}, covered / length);
        place({at.x, at.y});
        co_await NextFrame();
    }
    // The icon ends back on the start cell and stays shown until the next reset.
    place(from);
}

}  // namespace kovalt

#pragma once

#include <vector>

#include "game/compose/pitch_grid_button.h"
#include "game/compose/pitch_option_button.h"
#include "game/compose/pitch_selected_event_args.h"
#include "game/compose/pitch_selection_button.h"
#include "game/core/vocabulary.h"
#include "platform/base/event.h"
#include "platform/routine/routine.h"
#include "platform/routine/scheduler.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/image.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

class PitchManager;

// The aiming screen of one pitch slot: the menu of the ball type's pitches and
// the 5 by 5 grid of targets. Choosing a pitch blocks every target from which
// its movement would start off the grid; choosing a target (through the pitch
// manager) shows the start cell's icon travelling along the pitch's path.
class AimPitch : public ComponentOf<AimPitch> {
public:
    // Distance units per second along the path; a unit is the step between
    // two neighbouring cells.
    static constexpr float PATH_SPEED = 2.0f;

    Ref<Button> backButton;
    Ref<SceneObject> pitchSetup;
    Ref<PitchManager> pitchManager;
    Ref<SceneObject> baseballPitchMenu;
    Ref<SceneObject> softballPitchMenu;
    // Marks the start cell and travels along the path; a sibling of the cells.
    Ref<Image> pitchOrigin;
    // The 25 cells in grid-index order, gathered from the children once.
    std::vector<Ref<PitchGridButton>> pitchGridButtons;
    Ref<PitchSelectionButton> pitchSlot;
    Ref<PitchOptionButton> currentPitchOption;
    BallType activeBallType = BallType::Unassigned;
    PitchHand activePitchHand = PitchHand::Unassigned;

    // A pitch was chosen from the menu (the slot holds it now, and no target
    // when the pitch changed).
    EventSource<AimPitch, PitchSelectedEventArgs>& OnPitchSelected() { return pitchSelected_; }

    void Activate(BallType ballType, PitchHand pitchHand, PitchSelectionButton& pitchSelection);
    void Deactivate(bool clearPitch);
    void OnPitchOptionButtonClicked(PitchOptionButton& pitchOptionButton);
    // InvalidOperationError "Case not implemented for :KEY" for a key that is
    // not of the ball type.
    void BlockInvalidButtons(PitchKey pitchKey);
    void ResetInvalidIndices();
    void DisplayPitchPath(int startIndex, int finishIndex, PitchKey pitchKey);
    Routine DisplayPath(int start, int finish, PitchKey pitchKey);

    // The cell of a grid index, or none.
    PitchGridButton* Cell(int gridIndex) const;
    bool PathRunning() const { return path_.IsRunning(); }

private:
    void GatherCells();
    SceneObject* ShownMenu() const;
    Vec2 CellPosition(int gridIndex) const;

    ControlBindings bindings_;
    RoutineHandle path_;
    Event<AimPitch, PitchSelectedEventArgs> pitchSelected_;
};

}  // namespace kovalt

#pragma once

#include <array>
#include <map>

#include "app/scene/screen_parts.h"
#include "game/compose/aim_pitch.h"
#include "game/compose/hand_selection.h"
#include "game/compose/new_pitch_transition.h"
#include "game/compose/pitch_grid_button.h"
#include "game/compose/pitch_manager.h"
#include "game/compose/pitch_option_button.h"
#include "game/compose/pitch_selection_button.h"
#include "game/learn/pitch_instructions.h"
#include "platform/scene/button.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// The pitch composer of a battle on the portrait canvas, three screens under
// one "PitchComposer" object, each a stable path for the driver:
//   HandSelection: BackButton, InfoButton, LeftHandButton, RightHandButton, ContinueButton
//   PitchSetup: BackButton, InfoButton, Slot1 .. Slot6, SendButton
//   AimPitch: BackButton, BaseballMenu/<key> and SoftballMenu/<key> (the key's
//     name, e.g. BaseballMenu/BBCurveball), Grid/Cell0 .. Grid/Cell24, SaveButton
// The battle window builds it under itself and wires its battle manager into
// `manager->battleManager` and `hands->battleManager`, and the instruction
// overlay into `manager->pitchInstructions`; it starts hidden.
struct ComposeScene {
    SceneObject* composer = nullptr;
    PitchManager* manager = nullptr;
    HandSelection* hands = nullptr;
    AimPitch* aim = nullptr;
    SceneObject* handScreen = nullptr;
    SceneObject* setupScreen = nullptr;
    SceneObject* aimScreen = nullptr;
    Button* sendButton = nullptr;
    std::array<PitchSelectionButton*, 6> slots{};
    std::array<PitchGridButton*, 25> cells{};
    std::map<PitchKey, PitchOptionButton*> options;
};

ComposeScene BuildComposeScene(SceneObject& parent);

// The battle's instruction overlay for the pitcher and the hitter of either
// ball type: a card over a dim cover, closed by one tap on "GOT IT". Build it
// last under the battle window so that it covers everything. Starts hidden.
PitchInstructions& BuildPitchInstructions(SceneObject& parent);

// Fills the new-pitch announcement's panel (a card at least 984 by 480): the
// opponent's hand in a row at its bottom ("LeftDisplay", "RightDisplay") and
// the hitter's info button under it ("InfoButton").
NewPitchTransition& AddNewPitchDisplays(SceneObject& panel, PitchInstructions& instructions);

}  // namespace kovalt

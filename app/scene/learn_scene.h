#pragma once

#include <array>
#include <map>

#include "app/scene/shell_scene.h"
#include "game/learn/learn_view.h"
#include "game/learn/pitch_button.h"
#include "platform/scene/button.h"

namespace kovalt {

// The learn mode window under the shell's mode view, on the portrait canvas:
// the back button and the banner at the top, the pitch's name, the spinning
// ball large in the middle, the six pitch buttons of each ball type in two
// rows, the pitch grid with the origin icon and the path arrow beside the hand
// buttons and the tips button, the tip window and the first-visit
// instructions (each a card over a dim cover), and their close button.
struct LearnScene {
    SceneObject* window = nullptr;
    LearnView* view = nullptr;
    Button* backButton = nullptr;
    Button* infoButton = nullptr;
    Button* modalCloseButton = nullptr;
    Button* leftHandButton = nullptr;
    Button* rightHandButton = nullptr;
    SceneObject* infoModal = nullptr;
    SceneObject* instructionModal = nullptr;
    SceneObject* ball = nullptr;
    SceneObject* pitchGrid = nullptr;
    std::array<SceneObject*, 25> cells{};
    std::map<PitchKey, PitchButton*> pitchButtons;
};

LearnScene BuildLearnScene(ShellScene& shell);

}  // namespace kovalt

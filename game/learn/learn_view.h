#pragma once

#include <map>
#include <vector>

#include "game/core/vocabulary.h"
#include "game/learn/pitch_button.h"
#include "game/learn/pitch_info_modal.h"
#include "game/shell/mode_window.h"
#include "game/spawner/pitch_type_manager.h"
#include "platform/scene/button.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/image.h"
#include "platform/scene/math.h"
#include "platform/scene/pitch_animation.h"
#include "platform/scene/pitch_animator.h"
#include "platform/scene/ref.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text.h"

namespace kovalt {

// Learn mode: the pitches of the player's ball type, one at a time, with the
// spinning ball, its name, where it starts on the pitch grid and the way it
// moves for a left- or right-handed pitcher, and two tips on request. A pitch
// button or a sideways swipe changes the pitch; the instructions show on the
// first visit only.
class LearnView : public ComponentOf<LearnView, ModeWindow> {
public:
    static constexpr const char* INSTRUCTIONS_KEY = "learninit";
    // A swipe longer than this (canvas pixels) moves the selection one pitch.
    static constexpr float SWIPE_DISTANCE = 120;

    LearnView() { viewId = ModeId::Learn; }

    SpriteHandle baseballSprite;
    SpriteHandle softballSprite;
    SpriteHandle baseballInstructionSprite;
    SpriteHandle softballInstructionSprite;
    Ref<Button> backButton;
    Ref<Image> bannerImage;
    Ref<Button> infoButton;
    Ref<Button> modalCloseButton;
    Ref<SceneObject> instructionModal;
    Ref<Image> instructionImage;
    Ref<PitchInfoModal> infoModal;
    Ref<Text> pitchLabel;
    Ref<Image> pitchPath;
    Ref<Image> pitchOrigin;
    Ref<Button> leftHandButton;
    Ref<Button> rightHandButton;
    Ref<SceneObject> pitchGrid;
    int selectedIndex = -1;
    Ref<PitchAnimator> animator;
    Ref<PitchTypeManager> pitchManager;
    std::vector<Ref<PitchButton>> pitchButtons;
    std::map<PitchKey, PitchAnimationHandle> animations;
    PitchHand selectedHand = PitchHand::Left;
    PitchKey pitchKey = PitchKey::Unassigned;
    // Every cell under pitchGrid, hidden ones too, in scene order; gathered once.
    std::vector<Ref<Button>> pitchIndices;
    bool isDragging = false;
    Vec2 startTouch{};
    Vec2 swipeDelta{};

    void OnActivate() override;
    void OnDeactivate() override;

    void UpdatePitchInfo(PitchKey pitch);
    void SelectLeftHand();
    void SelectRightHand();
    // The origin cell of a pitch for the hand selected; InvalidOperationError
    // for a value that names no pitch.
    int GetOriginIndex(PitchKey pitchKey) const;
    void UpdatePitchPath();
    void CloseInfo();
    void ResetTouchValues();

    // The swipe between pitches, each frame while the view is shown.
    void Update(float dt) override;

private:
    void OpenPackages(BallType ballType);
    void ClosePackages();
    void ShowBanner(BallType ballType);
    void ShowFirstVisitInstructions(BallType ballType);
    void PlayAmbient();
    void ShowHandSprites(SpriteHandle left, SpriteHandle right);
    // A picture of the PVP package, or none while it could not be opened.
    SpriteHandle PvpSprite(SpriteHandle (*lookup)()) const;

    ControlBindings bindings_;
    bool pvpOpen_ = false;
    bool pitchesOpen_ = false;
};

}  // namespace kovalt

#pragma once

#include <optional>
#include <vector>

#include "game/jumbo/countdown.h"
#include "game/jumbo/fan_interaction_view.h"
#include "game/jumbo/jumbo_answer_button.h"
#include "game/jumbo/jumbo_pitch_key.h"
#include "game/jumbo/key_presses.h"
#include "platform/routine/routine.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/text.h"

namespace kovalt::jumbo {

// The crowd's turn: up to three pitches (FourSeamFB, TwoSeamFB, Curveball),
// each after a 3-2-1 countdown, each a ball that grows 15 times over its
// flight; then the answer screen, where the operator enters the crowd's
// answer with 1 to 4 (or an answer is clicked). Half a second later the win
// or strike picture shows for a second; a right answer leads to the
// sponsor's card, a wrong one to the next pitch. A pitch takes one answer, on
// the key's press, only while its answer screen shows. Every routine belongs
// to this screen and ends when it is hidden.
class PlayView : public ComponentOf<PlayView, FanInteractionView> {
public:
    using PitchKey = JumboPitchKey;

    struct AnswerSelectedEventArgs {
        explicit AnswerSelectedEventArgs(PlayView::PitchKey pitchKey) : PitchKey(pitchKey) {}
        PlayView::PitchKey PitchKey;
    };

    static constexpr float GROWTH = 15.0f;
    static constexpr double RESULT_DELAY = 0.5;
    static constexpr double RESULT_SHOWN = 1.0;
    static constexpr int PITCHES = 3;

    // Ball templates (inactive objects with their pitch's animation), one per pitch.
    Ref<SceneObject> TwoSeamFB;
    Ref<SceneObject> FourSeamFB;
    Ref<SceneObject> Slider;
    Ref<SceneObject> Curveball;

    Ref<SceneObject> AnswerButtonsParent;
    Ref<SceneObject> PitchSpawner;
    Ref<SceneObject> SwingView;
    Ref<SceneObject> StrikeView;
    Ref<SceneObject> WinView;
    // The count under the strike call ("STRIKE 2 OF 3"), and what shows once
    // the last pitch was a strike and play is over (the operator's Escape).
    Ref<Text> StrikeCount;
    Ref<SceneObject> OutView;
    Ref<jumbo::Countdown> Countdown;

    bool countdownStarted = false;
    float pitchTime = 1.0f;
    float pitchCooldown = 3.0f;
    bool pitchActive = false;
    // The back is the top: the next pitch thrown.
    std::vector<PitchKey> pitchStack;
    Ref<SceneObject> ball;
    std::optional<std::vector<Ref<JumboAnswerButton>>> answerButtons;
    PitchKey thrownPitch = PitchKey::Undefined;

    void OnActivate() override;
    void OnDeactivate() override;
    void Update(float dt) override;

    void CreatePitch();
    void SetupButtons();
    // Judges the answer against the pitch thrown, once per pitch and only while
    // the answer screen shows; anything else is ignored.
    void OnAnswerSelected(const AnswerSelectedEventArgs& e);

    // The answer screen shows and this pitch has no answer yet.
    bool TakesAnswers() const;
    // Strikes called since play began.
    int Strikes() const { return strikes_; }

private:
    Routine SpawnPitches();
    Routine Fly(SceneObject& thrown);
    Routine ShowResult(bool correct);
    // An answer with the button whose border shows it.
    void Answer(const JumboAnswerButton* button, PitchKey answer);
    SceneObject* TemplateOf(PitchKey pitch) const;
    void PlayCall(bool correct);

    KeyPresses keys_;
    ControlBindings answerBindings_;
    bool answered_ = false;
    int strikes_ = 0;
};

}  // namespace kovalt::jumbo

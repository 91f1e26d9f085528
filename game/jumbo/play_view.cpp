/*
 * Runs the crowd's turn as three routines that hand over through shared flags. SpawnPitches waits
 * until pitchActive is false, counts down and calls CreatePitch, which starts Fly; Fly raises
 * pitchActive and opens the answer screen. A key or click then goes through Answer to
 * OnAnswerSelected, which starts ShowResult, and that clears pitchActive so the next pitch can
 * come. A pitch left unanswered keeps the turn waiting.
 */
#include "game/jumbo/play_view.h"

#include <array>
#include <utility>

#include "game/core/audio_umpire.h"
#include "game/jumbo/frame_stopwatch.h"
#include "game/jumbo/kovalt_jumbo.h"
#include "platform/base/errors.h"
#include "platform/log/log.h"
#include "platform/routine/frame_timer.h"
#include "platform/scene/button.h"
#include "platform/scene/math.h"
#include "platform/scene/scene.h"

namespace kovalt::jumbo {

namespace {

// Key n shows the border of the n-th answer button and gives the n-th answer
// of this table, whatever that button's own key.
constexpr std::array<std::pair<KeyCode, JumboPitchKey>, 4> kAnswerKeys{{
    {KeyCode::Alpha1, JumboPitchKey::TwoSeamFB},
    {KeyCode::Alpha2, JumboPitchKey::FourSeamFB},
    {KeyCode::Alpha3, JumboPitchKey::Slider},
    {KeyCode::Alpha4, JumboPitchKey::Curveball},
}};

// The call for a right answer: the big-league hit.
constexpr const char* kRightCall = "MAJOR LEAGUE_Hit";

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void PlayView::OnActivate() {
    SetShown(WinView, false);
    SetShown(StrikeView, false);
    SetShown(SwingView, false);
    SetShown(OutView, false);
    // Leaving mid-pitch can leave this true, as the routine that would clear it has ended;
    // SpawnPitches would then wait for ever.
    pitchActive = false;
    countdownStarted = false;
    answered_ = false;
    strikes_ = 0;
    // Pushed so that the first pitch is FourSeamFB, then TwoSeamFB, then Curveball.
    pitchStack = {PitchKey::Curveball, PitchKey::TwoSeamFB, PitchKey::FourSeamFB};
    // Keys already held when play begins are no answer.
    keys_.Look(GetScene().Input(), {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4});
    StartRoutine(*this, SpawnPitches());
}

// Resetting answerButtons makes the next visit gather and bind the buttons again; SetupButtons
// would otherwise return early with the bindings gone. A ball in flight is destroyed here because
// Fly ends with the screen.
void PlayView::OnDeactivate() {
    answerBindings_.Clear();
    answerButtons.reset();
    if (auto* thrown = ball.Get()) GetScene().Destroy(*thrown);
    ball = nullptr;
}

Routine PlayView::SpawnPitches() {
    for (;;) {
        // The wait counts only frames with no pitch active, from the first of them.
        while (pitchActive) co_await NextFrame();
        if (!countdownStarted) {
            if (auto* countdown = Countdown.Get()) countdown->StartCountdown();
            countdownStarted = true;
        }
        const FrameStopwatch wait(GetScene().Clock());
        while (!wait.Reached(pitchCooldown)) co_await NextFrame();
        CreatePitch();
        // Gives Fly a frame to raise pitchActive before the loop tests it; otherwise the next
        // cooldown would run during this flight.
        co_await NextFrame();
        if (pitchStack.empty()) co_return;
    }
}

void PlayView::CreatePitch() {
    log::Info("CreatePitch()");
    if (pitchStack.empty()) throw InvalidOperationError("CreatePitch: the pitch stack is empty");
    thrownPitch = pitchStack.back();
    pitchStack.pop_back();
    answered_ = false;
    SetupButtons();
    SceneObject* pitchTemplate = TemplateOf(thrownPitch);
    SceneObject* spawner = PitchSpawner.Get();
    // The pitch is already off the stack, so a missing template or spawner costs that pitch and no
    // flight starts.
    if (!pitchTemplate || !spawner) {
        log::Error("CreatePitch: no ball template or spawner for {}", JumboPitchKeyName(thrownPitch));
        return;
    }
    SceneObject& thrown = Instantiate(*pitchTemplate, *spawner);
    thrown.SetActive(true);
    ball = thrown;
    StartRoutine(*this, Fly(thrown));
}

SceneObject* PlayView::TemplateOf(PitchKey pitch) const {
    switch (pitch) {
        case PitchKey::TwoSeamFB: return TwoSeamFB.Get();
        case PitchKey::FourSeamFB: return FourSeamFB.Get();
        case PitchKey::Slider: return Slider.Get();
        case PitchKey::Curveball: return Curveball.Get();
        case PitchKey::Undefined: break;
    }
    throw NotImplementedError("No ball template for: " + JumboPitchKeyName(pitch));
}

Routine PlayView::Fly(SceneObject& thrown) {
    Ref<SceneObject> flying = thrown;
    const Vec3 startScale = thrown.rect.scale;
    const Vec3 targetScale = startScale * GROWTH;
    pitchActive = true;
    FrameTimer flight;
    while (!flight.Reached(pitchTime)) {
        // With the default pitchTime of 1, a ball of scale 1 is at Lerp(1, 15, 0.5) = 8 halfway
        // through. The Ref is asked each frame, as the ball can be destroyed in flight.
        if (auto* b = flying.Get())
            b->rect.scale = Lerp(startScale, targetScale, static_cast<float>(flight.Elapsed() / pitchTime));
        flight.Add(co_await NextFrame());
    }
    SetShown(SwingView, true);
    if (auto* b = flying.Get()) GetScene().Destroy(*b);
    // Arms the countdown for the next pitch, which still waits: pitchActive stays true until
    // ShowResult clears it.
    countdownStarted = false;
    ball = nullptr;
}

void PlayView::SetupButtons() {
    if (answerButtons) return;
    // Made before the parent is looked up, so without a parent the list is empty but present, and
    // the number keys still answer, with no border.
    answerButtons.emplace();
    SceneObject* parent = AnswerButtonsParent.Get();
    if (!parent) return;
    for (JumboAnswerButton* button : parent->GetComponentsInChildren<JumboAnswerButton>(true)) {
        answerButtons->emplace_back(button);
        const PitchKey key = button->ButtonKey();
        Ref<JumboAnswerButton> chosen = button;
        answerBindings_.Bind(button->Owner().GetComponent<Button>(),
                             [this, chosen, key] { Answer(chosen.Get(), key); });
    }
}

bool PlayView::TakesAnswers() const {
    const SceneObject* answerScreen = SwingView.Get();
    return answerScreen && answerScreen->ActiveInHierarchy() && !answered_;
}

void PlayView::Update(float /*dt*/) {
    // Looked at before the early return, so a key held since before the buttons were gathered is
    // no press.
    keys_.Look(GetScene().Input(), {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4});
    if (!answerButtons) return;
    for (std::size_t n = 0; n < kAnswerKeys.size(); ++n) {
        if (!keys_.Pressed(kAnswerKeys[n].first)) continue;
        const JumboAnswerButton* button = n < answerButtons->size() ? (*answerButtons)[n].Get() : nullptr;
        // Two keys in one frame give one answer: with 1 and 3 together, 1 is taken and sets
        // answered_, so 3 is ignored.
        Answer(button, kAnswerKeys[n].second);
    }
}

void PlayView::Answer(const JumboAnswerButton* button, PitchKey answer) {
    // Checked before the border is shown, so a late click cannot light a second one;
    // OnAnswerSelected checks again for direct callers.
    if (!TakesAnswers()) return;
    if (button) button->ShowBorder();
    OnAnswerSelected(AnswerSelectedEventArgs(answer));
}

void PlayView::OnAnswerSelected(const AnswerSelectedEventArgs& e) {
    if (!TakesAnswers()) return;
    answered_ = true;
    StartRoutine(*this, ShowResult(e.PitchKey == thrownPitch));
}

Routine PlayView::ShowResult(bool correct) {
    FrameTimer timer;
    while (!timer.Reached(RESULT_DELAY)) timer.Add(co_await NextFrame());
    if (correct) {
        SetShown(WinView, true);
    } else {
        ++strikes_;
        if (auto* count = StrikeCount.Get())
            count->text = "STRIKE " + std::to_string(strikes_) + " OF " + std::to_string(PITCHES);
        SetShown(StrikeView, true);
    }
    // Comes after the count has gone up, as the strike clip is chosen by strikes_: 1 for the first
    // wrong answer.
    PlayCall(correct);
    timer.Reset();
    while (!timer.Reached(RESULT_SHOWN)) timer.Add(co_await NextFrame());
    // Lets SpawnPitches go on, unless the stack is empty and it has already ended.
    pitchActive = false;
    SetShown(SwingView, false);
    if (correct) {
        if (KovaltJumbo* jumbo = KovaltJumbo::Instance()) jumbo->StartAdView();
    }
    if (answerButtons)
        for (auto& answer : *answerButtons)
            if (auto* button = answer.Get()) button->HideBorder();
    SetShown(StrikeView, false);
    SetShown(WinView, false);
    if (!correct && pitchStack.empty()) SetShown(OutView, true);
}

void PlayView::PlayCall(bool correct) {
    KovaltJumbo* jumbo = KovaltJumbo::Instance();
    if (!jumbo || !jumbo->UmpireSoundsOpen()) return;
    auto clip = correct ? Audio::Umpire::GetHitClip(kRightCall) : Audio::Umpire::GetStrikeClip(strikes_);
    jumbo->AudioSource.SetClip(clip.lock());
    jumbo->AudioSource.Play();
}

}  // namespace kovalt::jumbo

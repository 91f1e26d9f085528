/*
 * Drives the pitch stream with routines that hand over to each other. RunSpawner starts the
 * countdown, whose expiry throws the first pitch; RunSpawner throws the later ones after a
 * cooldown that runs only while spawnerPaused and pitchActive are both false. PitchBall flies the
 * ball and then starts StartStrikeTimer, which settles a pitch nobody answered. ResetSpawner
 * clears the stack and ends the routines of the old stream, so LoadSpawner has to come after it
 * and before RunSpawner, which returns at once when it has nothing to throw.
 */
#include "game/spawner/spawner_view.h"

#include <algorithm>

#include "game/core/animations.h"
#include "game/core/audio_umpire.h"
#include "game/core/pitch_names.h"
#include "game/shell/kovalt_mobile.h"
#include "game/webservice/player_profile.h"
#include "platform/log/log.h"
#include "platform/routine/frame_timer.h"
#include "platform/scene/button.h"
#include "platform/scene/pitch_animator.h"
#include "platform/scene/scene.h"

namespace kovalt {

namespace {
BallType PlayersBallType() {
    auto profile = PlayerProfile::Instance();
    return profile ? profile->ActiveGameType : BallType::Unassigned;
}
}  // namespace

std::string SpawnerView::PitchKeyToAnswerString(kovalt::PitchKey pitchKey) {
    return kovalt::PitchKeyToAnswerString(pitchKey);
}

std::string SpawnerView::BattingLevelToString(BattingLevel level) { return kovalt::BattingLevelToString(level); }

SpawnerView::BattingLevel SpawnerView::StringToBattingLevel(const std::string& levelString) {
    return kovalt::StringToBattingLevel(levelString);
}

void SpawnerView::OnActivate() {
    ModeWindow::OnActivate();
    // The list is rebuilt on each activation; without the clear it would also keep the buttons of
    // the previous opening.
    answerButtons.clear();
    if (auto* parent = answerButtonParent.Get()) {
        parent->ShowButtons();
        for (auto* button : parent->Owner().GetComponentsInChildren<AnswerButton>(false))
            answerButtons.emplace_back(button);
    }
    if (auto* countdown = pitchCountdown.Get())
        countdownExpired_ = countdown->OnTimerExpired().Subscribe(
            [this](PitchCountdown& sender, const EventArgs& e) { PitchCountdown_OnTimerExpired(sender, e); });
}

void SpawnerView::OnDeactivate() {
    ModeWindow::OnDeactivate();
    ResetSpawner();
    if (auto* countdown = pitchCountdown.Get()) countdown->ResetCountdown();
    countdownExpired_.Reset();
    answerBindings_.Clear();
}

void SpawnerView::SetProfile(BattingLevel level) { ActiveProfile = PitchProfile(PlayersBallType(), level); }

void SpawnerView::LoadSpawner(std::vector<kovalt::PitchKey> pitches) {
    Random random = NewRandom();
    // Fisher-Yates from the back: with four pitches i is 3, 2, 1. Range leaves out its upper
    // bound, so the + 1 lets a pitch stay in its place. With no pitch or one the loop doesn't run.
    for (std::size_t i = pitches.size(); i-- > 1;) {
        auto j = static_cast<std::size_t>(random.Range(0, static_cast<int>(i) + 1));
        std::swap(pitches[i], pitches[j]);
    }
    pitchStack = std::move(pitches);
}

bool SpawnerView::DrawsFromProfile() const {
    return spawnerType == SpawnerType::Career && ActiveProfile.BattingLevel == BattingLevel::Majors;
}

Random SpawnerView::NewRandom() const { return randomSeed ? Random(*randomSeed) : Random(); }

Routine SpawnerView::RunSpawner(bool scoutedPitches) {
    // isRunning alone can't end an old stream, because the next RunSpawner sets it to true again.
    // The serial stays different, say 4 kept here against 5 now, so the old routine stops at its
    // next check.
    const std::uint64_t serial = streamSerial_;
    // The bool parameter hides the int field of the same name, which PitchBall counts down; only
    // the flag is set here.
    isScoutingPitches = scoutedPitches;
    isRunning = true;
    spawnerPaused = true;
    if (auto* countdown = pitchCountdown.Get()) countdown->StartCountdown();
    while (isRunning && serial == streamSerial_) {
        // The stack can run empty while the cooldown waits: a single loaded pitch is thrown by the
        // countdown, not by this loop. That is why it is tested here and again before the throw.
        if (pitchStack.empty() && !DrawsFromProfile()) co_return;
        FrameTimer gap;
        while (!gap.Reached(pitchCooldown)) {
            float dt = co_await NextFrame();
            if (serial != streamSerial_) co_return;
            if (!spawnerPaused && !pitchActive) gap.Add(dt);
        }
        // Only the career's endless level throws without a stack: a batting cage
        // run at the top level ends with its last pitch like any other.
        if (isRunning && (!pitchStack.empty() || DrawsFromProfile())) StartRoutine(*this, PitchBall());
        co_await NextFrame();
    }
}

Routine SpawnerView::PitchBall() {
    if (DrawsFromProfile()) {
        if (isScoutingPitches) {
            // With scoutedPitches at 2, two draws use the profile as it was set and bring the
            // count to 0; the third rebuilds the profile for the level and draws from that.
            if (scoutedPitches == 0) {
                ActiveProfile = PitchProfile(PlayersBallType(), ActiveProfile.BattingLevel);
                isScoutingPitches = false;
            } else {
                --scoutedPitches;
            }
        }
        auto keys = ActiveProfile.Pitches.Keys();
        if (keys.empty()) {
            log::Warning("No pitch to draw: the active profile is empty");
            co_return;
        }
        // The generator is kept between draws: with randomSeed set, a new one each time would
        // restart the sequence and pick the same index again.
        if (!drawRandom_) drawRandom_ = NewRandom();
        thrownPitch = keys[static_cast<std::size_t>(drawRandom_->Range(0, static_cast<int>(keys.size())))];
    } else {
        // The stream stops before the stack runs out; a countdown that outlived a
        // reset must not throw from an empty stack.
        if (pitchStack.empty()) {
            log::Warning("No pitch thrown: the pitch stack is empty");
            co_return;
        }
        thrownPitch = pitchStack.back();
        pitchStack.pop_back();
    }
    const std::uint64_t serial = streamSerial_;
    pitchHit = false;
    swingTaken = false;
    HydrateButtons();

    // The flight time comes from the profile even for a stacked pitch, so ActiveProfile has to
    // contain the pitches that were loaded.
    const float flightTime = ActiveProfile.Pitches.At(thrownPitch);
    SceneObject* ball = nullptr;
    if (pitchAnimator && spawnLocation) {
        ball = &Instantiate(*pitchAnimator, *spawnLocation);
        ball->SetActive(true);
        animator = ball;
        if (auto* pitchAnimation = ball->GetComponent<PitchAnimator>()) {
            if (auto controller = Animations::GetPitch(thrownPitch).lock())
                pitchAnimation->SetController(controller);
            else
                pitchAnimation->ClearController();
        }
    }
    // Without a ball object the pitch still runs its full flight time and can be answered; there
    // is just nothing to see.
    const Vec3 startScale = ball ? ball->rect.scale : Vec3{1, 1, 1};
    const Vec3 targetScale = startScale * GROWTH;
    pitchActive = true;
    spawnerPaused = true;
    releasedAt_ = GetScene().Clock().time;

    FrameTimer flight;
    while (!flight.Reached(flightTime)) {
        // The reference is resolved again each frame, as DisposePitch can destroy the ball during
        // the flight.
        if (auto* b = animator.Get()) {
            // Normally the scale follows the time: halfway through the flight a ball that starts
            // at 1 is at 30.5 on its way to 60. With twentyTen active it has the final size from
            // the first frame.
            bool fullSize = twentyTenActivated && twentyTenPitches > 0;
            b->rect.scale = fullSize ? targetScale
                                     : Lerp(startScale, targetScale, static_cast<float>(flight.Elapsed() / flightTime));
        }
        flight.Add(co_await NextFrame());
        if (serial != streamSerial_) co_return;
    }
    // Counted once a flight is complete, so a pitch dropped by a reset uses none. At 1, this
    // flight was still full size and the next grows normally.
    if (twentyTenActivated) {
        --twentyTenPitches;
        if (twentyTenPitches <= 0) twentyTenActivated = false;
    }
    // pitchActive stays true after the ball is gone, so an answer still counts while the strike
    // timer runs.
    StartRoutine(*this, StartStrikeTimer());
    DisposePitch();
}

Routine SpawnerView::StartStrikeTimer() {
    const std::uint64_t serial = streamSerial_;
    FrameTimer timer;
    // A hit ends the wait early; a wrong answer doesn't, so the full strikeTimer passes before the
    // steps below.
    while (!timer.Reached(strikeTimer) && !pitchHit) {
        timer.Add(co_await NextFrame());
        if (serial != streamSerial_) co_return;
    }
    if (spawnerType == SpawnerType::BattingCage) spawnerPaused = false;
    if (!swingTaken && pitchActive) {
        RaiseJudged(kovalt::PitchKey::Unassigned);
        CallStrike(kovalt::PitchKey::Unassigned);
    }
    // A pitch leaves the stack when it is thrown, so this test waits until the last one is
    // settled. Outside the batting cage an empty stack is normal at Majors.
    if (pitchStack.empty() &&
        !(spawnerType != SpawnerType::BattingCage && ActiveProfile.BattingLevel == BattingLevel::Majors))
        OnSpawnerEmpty();
}

void SpawnerView::HydrateButtons() {
    answerBindings_.Clear();
    for (auto& answer : answerButtons) {
        AnswerButton* button = answer.Get();
        if (!button) continue;
        kovalt::PitchKey key = button->PitchKey;
        answerBindings_.Bind(button->Owner().GetComponent<Button>(),
                             [this, key] { OnAnswerSelected(AnswerSelectedEventArgs{key}); });
    }
}

void SpawnerView::OnAnswerSelected(const AnswerSelectedEventArgs& e) {
    // Only the first answer to a pitch counts. swingTaken is set before the event goes out, so an
    // answer given from a listener is ignored too.
    if (!pitchActive || swingTaken) return;
    swingTaken = true;
    RaiseJudged(e.PitchKey);
    if (e.PitchKey == thrownPitch) {
        OnHit(thrownPitch);
        ShowAnswer(e.PitchKey);
    } else {
        PlayUmpireCall([] { return Audio::Umpire::Miss(); });
        CallStrike(e.PitchKey);
    }
}

// Raised before the mode hears of the call, so the level is the one the pitch was thrown at.
void SpawnerView::RaiseJudged(kovalt::PitchKey answer) {
    PitchJudgedEventArgs judged;
    judged.mode = spawnerType == SpawnerType::Career ? TrainingMode::Career : TrainingMode::BattingCage;
    // The sign of the key tells the ball type: below zero is softball, the rest baseball.
    judged.ballType = static_cast<int>(thrownPitch) < 0 ? BallType::Softball : BallType::Baseball;
    judged.level = ActiveProfile.BattingLevel;
    judged.pitch = thrownPitch;
    judged.answer = answer;
    judged.right = answer == thrownPitch;
    // Released at 10.0 s and answered at 10.6 s gives 0.6; a pitch without an answer keeps the
    // field's default.
    if (answer != kovalt::PitchKey::Unassigned) judged.recognitionSeconds = GetScene().Clock().time - releasedAt_;
    pitchJudged_.Raise(*this, judged);
}

void SpawnerView::OnHit(kovalt::PitchKey /*pitch*/) {
    pitchHit = true;
    spawnerPaused = true;
    pitchActive = false;
    std::string clip = BattingLevelToString(ActiveProfile.BattingLevel) + "_Hit";
    // UmpireCalls::Play runs the lookup before it returns, so capturing the local clip by
    // reference works.
    PlayUmpireCall([&clip] { return Audio::Umpire::GetHitClip(clip); });
}

void SpawnerView::CallStrike(kovalt::PitchKey pitchKey) {
    spawnerPaused = true;
    pitchActive = false;
    ShowAnswer(pitchKey);
}

void SpawnerView::ShowAnswer(kovalt::PitchKey pitchKey) {
    for (auto& answer : answerButtons) {
        AnswerButton* button = answer.Get();
        if (!button) continue;
        // A wrong answer marks two buttons, the thrown pitch as correct and the chosen one as
        // incorrect. For a right answer both keys are equal and this first test wins.
        if (button->PitchKey == thrownPitch)
            button->ShowCorrect();
        else if (button->PitchKey == pitchKey)
            button->ShowIncorrect();
    }
}

void SpawnerView::CleanButtons() {
    for (auto& answer : answerButtons)
        if (auto* button = answer.Get()) button->CleanButton();
}

// Leaves the twentyTen and scouting fields alone; a caller that wants those cleared has to do it
// separately.
void SpawnerView::ResetSpawner() {
    ++streamSerial_;
    DisposePitch();
    isRunning = false;
    swingTaken = false;
    pitchActive = false;
    spawnerPaused = false;
    pitchStack.clear();
}

void SpawnerView::DisposePitch() {
    if (auto* ball = animator.Get()) GetScene().Destroy(*ball);
    animator = nullptr;
    // Everything under spawnLocation goes with the pitch, so nothing lasting can be placed there.
    if (auto* location = spawnLocation.Get())
        for (auto& child : location->Children()) GetScene().Destroy(*child);
}

void SpawnerView::PitchCountdown_OnTimerExpired(PitchCountdown& /*sender*/, const EventArgs& /*e*/) {
    // ResetSpawner doesn't stop the countdown, so an expiry can still arrive after it; isRunning
    // is false by then and no pitch is thrown.
    if (!isRunning) return;
    StartRoutine(*this, PitchBall());
}

void SpawnerView::OpenUmpireSounds() { umpireCalls_.Open(); }

void SpawnerView::CloseUmpireSounds() { umpireCalls_.Close(); }

void SpawnerView::PlayUmpireCall(const std::function<AudioClipHandle()>& lookup) {
    KovaltMobile* controller = KovaltMobile::Instance();
    umpireCalls_.Play(controller ? &controller->AudioSource : nullptr, lookup);
}

void SpawnerView::PreparePitchAnimations(const std::vector<kovalt::PitchKey>& pitches) {
    for (kovalt::PitchKey pitch : pitches) (void)Animations::GetPitch(pitch).lock();
}

void SpawnerView::ShowSubView(const Ref<SceneObject>& panel) {
    // Hidden before the new one is shown, so passing the panel already on screen leaves it
    // visible.
    if (auto* shown = activeSubView.Get()) shown->SetActive(false);
    activeSubView = panel;
    if (auto* next = panel.Get()) next->SetActive(true);
}

}  // namespace kovalt

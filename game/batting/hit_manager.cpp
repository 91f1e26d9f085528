/*
 * Runs one half of a battle as coroutines that cooperate through shared flags. Activate comes
 * first, then LoadPitches, then ConsumePitches, which starts RunSpawner. That routine takes
 * pitches off the queue and hands them to PitchBall. A pitch in play is settled by Swing or by
 * StartStrikeTimer, whichever clears pitchActive first, and one of the Show routines then displays
 * the result and ends in FinishDisplay, which decides whether the half is over.
 */
#include "game/batting/hit_manager.h"

#include "game/core/animations.h"
#include "game/core/audio_umpire.h"
#include "game/core/enum_names.h"
#include "game/shell/kovalt_mobile.h"
#include "platform/base/errors.h"
#include "platform/log/log.h"
#include "platform/routine/frame_timer.h"
#include "platform/scene/pitch_animator.h"
#include "platform/scene/scene.h"

namespace kovalt {

// Prepares the view but throws nothing. It has to run before LoadPitches, which reads its list
// against activeBallType.
void HitManager::Activate(BallType ballType) {
    umpire_.Open();
    HideResults();
    DestroyPitch();
    if (auto* lights = strikeTracker.Get()) lights->ResetTracker(false);
    strikeCount = 0;
    activeBallType = ballType;
    // Battles always fly at the top level's flight times.
    pitchProfile = PitchProfile(ballType, BattingLevel::Majors);

    bindings_.Clear();
    spawnerNodes.clear();
    if (auto* grid = swingGrid.Get())
        for (auto& child : grid->Owner().Children())
            if (auto* node = child->GetComponent<SpawnerNode>()) {
                // Only children with a SpawnerNode are numbered, so other children of the grid do
                // not shift the indices. The lambda keeps its own copy of the number.
                const int cell = static_cast<int>(spawnerNodes.size());
                node->CleanDisplay();
                spawnerNodes.emplace_back(node);
                bindings_.Bind(child->GetComponent<Button>(), [this, cell] { Swing(SwingTakenEventArgs(cell)); });
            }
    if (spawnerNodes.size() != static_cast<std::size_t>(pitch_grid::CELLS))
        log::Error("The swing grid has {} cells instead of {}", spawnerNodes.size(), pitch_grid::CELLS);
    bindings_.Bind(backButton, [this] {
        if (auto* battle = battleManager.Get()) battle->CloseBattle(false);
    });
    Owner().SetActive(true);
}

void HitManager::Deactivate() {
    umpire_.Close();
    ClearSpawner();
    hitIndex = -1;
    strikeCount = 0;
    didStrikeOut = false;
    pitchQueue.clear();
    bindings_.Clear();
    if (auto* countdown = pitchCountdown.Get()) countdown->ResetCountdown();
    DestroyPitch();
    HideResults();
    Owner().SetActive(false);
}

bool HitManager::LoadPitches(const std::vector<std::string>& pitches) {
    // Clearing comes before reading, so a refused list leaves an empty queue instead of the
    // previous one, and routines of the previous run stop.
    ClearSpawner();
    didStrikeOut = false;
    hitIndex = -1;
    strikeCount = 0;
    auto list = battle_packet::Read(activeBallType, pitches);
    if (!list) return false;
    pitchHand = list->Hand;
    pitchQueue.assign(list->Pitches.begin(), list->Pitches.end());
    return true;
}

void HitManager::ConsumePitches() { StartRoutine(*this, RunSpawner()); }

void HitManager::ClearSpawner() {
    // Routines copy this number when they start and compare it after each wait. Raising it makes
    // those still suspended return before they touch the flags reset below.
    ++runSerial_;
    isRunning = false;
    pitchActive = false;
    spawnerPaused = false;
    pitchQueue.clear();
}

Routine HitManager::RunSpawner() {
    const std::uint64_t serial = runSerial_;
    log::Info("SpawnerStart:");
    spawnerPaused = false;
    isRunning = true;
    skipWait_ = false;
    if (auto* countdown = pitchCountdown.Get()) countdown->StartCountdown();
    while (isRunning) {
        if (pitchQueue.empty()) {
            isRunning = false;
            // Nothing left to call (a list of empty slots, or a last pitch that
            // could not be thrown): the half ends here, or it never would.
            if (!pitchActive && !spawnerPaused && !didStrikeOut) queueEmptied_.Raise(*this);
            co_return;
        }
        // Only idle time counts: not the flight, the strike timer or a result.
        FrameTimer wait;
        // The gap also precedes the first pitch. With a 0.5 s flight, the default 2 s strike timer
        // and a 1 s result, an untouched pitch is followed by the next about 6.5 s after its
        // release: 3.5 s that do not count, then 3 s that do.
        while (!skipWait_ && !wait.Reached(PITCH_GAP)) {
            const float dt = co_await NextFrame();
            if (serial != runSerial_) co_return;
            if (!pitchActive && !spawnerPaused) wait.Add(dt);
        }
        // A third strike during the wait has emptied the queue and cleared isRunning; without this
        // check front() would be called on an empty deque.
        if (!isRunning) co_return;
        skipWait_ = false;
        const BattlePitch pitch = pitchQueue.front();
        pitchQueue.pop_front();
        // An empty slot costs no gap of its own. For the queue A, empty, B, the one gap after A is
        // spent before the empty slot is popped, and B follows on the next frame.
        if (pitch.PitchKey != PitchKey::Unassigned)
            StartRoutine(*this, PitchBall(pitch.PitchKey, pitch.GridIndex));
        else
            skipWait_ = true;
        co_await NextFrame();
        if (serial != runSerial_) co_return;
    }
}

int HitManager::GetAnimationIndex(PitchKey pitchKey, int index) const {
    auto start = pitch_grid::StartCell(activeBallType, pitchKey, pitchHand, index);
    if (!start) throw InvalidOperationError("");
    return *start;
}

Routine HitManager::PitchBall(PitchKey pitchKey, int index) {
    const std::uint64_t serial = runSerial_;
    for (auto& node : spawnerNodes)
        if (auto* cell = node.Get()) cell->CleanDisplay();
    log::Info("PitchBall:");
    log::Info("PitchCount:{}", pitchQueue.size());
    hitIndex = index;
    auto start = pitch_grid::StartCell(activeBallType, pitchKey, pitchHand, index);
    // A pitch refused here leaves pitchActive false and starts no strike timer, so it is never
    // judged; RunSpawner simply moves on to the next one.
    if (!start || !pitchProfile.Pitches.Contains(pitchKey) || static_cast<std::size_t>(*start) >= spawnerNodes.size()) {
        log::Warning("No ball thrown: {} is not a pitch of this {} battle ending in cell {}", EnumName(pitchKey),
                     EnumName(activeBallType), index);
        co_return;
    }
    SpawnerNode* startCell = spawnerNodes[static_cast<std::size_t>(*start)].Get();
    SpawnerNode* endCell = spawnerNodes[static_cast<std::size_t>(index)].Get();
    SceneObject* ball = nullptr;
    // Without a template or a start cell there is just no ball to see. The flight and the strike
    // timer still run, so the pitch gets called and the half can end.
    if (pitchAnimator && startCell) {
        ball = &Instantiate(*pitchAnimator, startCell->Owner());
        ball->SetActive(true);
        if (auto* spin = ball->GetComponent<PitchAnimator>()) {
            if (auto controller = Animations::GetPitch(pitchKey).lock())
                spin->SetController(controller);
            else
                spin->ClearController();
        }
    }
    animator = ball;
    const Vec3 startScale = ball ? ball->rect.scale : Vec3{1, 1, 1};
    const Vec3 targetScale = startScale * GROWTH;
    // The ball travels from the middle of its start cell to the middle of its end cell.
    const Vec2 travel =
        startCell && endCell ? endCell->Owner().rect.position - startCell->Owner().rect.position : Vec2{};
    pitchActive = true;
    pitchInFlight_ = pitchKey;
    releasedAt_ = GetScene().Clock().time;

    const float flightTime = pitchProfile.Pitches.At(pitchKey);
    FrameTimer flight;
    while (!flight.Reached(flightTime)) {
        // The ball is looked up again each frame because DestroyPitch may have removed it during
        // the wait. It is a child of the start cell, so its position is an offset from there: with
        // a travel of (200, -200) and a start scale of 1, halfway through it sits at (100, -100)
        // with scale 80.5.
        if (auto* b = animator.Get()) {
            const float t = static_cast<float>(flight.Elapsed() / flightTime);
            b->rect.scale = Lerp(startScale, targetScale, t);
            b->rect.position = travel * t;
        }
        flight.Add(co_await NextFrame());
        if (serial != runSerial_) co_return;
    }
    // The timer starts when the flight ends, so a 0.5 s flight with the default strikeTimer can be
    // tapped for about 2.5 s from release. After an early swing the ball still finishes its
    // flight, and the timer then finds the pitch settled.
    StartRoutine(*this, StartStrikeTimer());
    DestroyPitch();
}

Routine HitManager::StartStrikeTimer() {
    const std::uint64_t serial = runSerial_;
    co_await WaitSeconds(strikeTimer);
    // A swing has already cleared pitchActive and called the pitch, so calling it here too would
    // count it twice.
    if (serial != runSerial_ || !pitchActive) co_return;
    pitchActive = false;
    RaiseJudged(-1, IsBall());
    if (IsBall()) {
        // A ball taken without a swing is a run.
        hit_.Raise(*this);
        StartRoutine(*this, ShowBall(true));
    } else {
        CallStrike();
    }
}

void HitManager::Swing(const SwingTakenEventArgs& eventArgs) {
    if (!pitchActive) return;
    // Cleared before anything else, so that a second tap is ignored and the strike timer makes no
    // call for this pitch.
    pitchActive = false;
    RaiseJudged(eventArgs.SwingZone, eventArgs.SwingZone == hitIndex && !IsBall());
    if (eventArgs.SwingZone == hitIndex) {
        if (IsBall()) {
            StartRoutine(*this, ShowBall(false));
        } else {
            hit_.Raise(*this);
            StartRoutine(*this, ShowHit());
        }
        return;
    }
    // Any cell other than the target is a miss, even when the pitch was a ball.
    MarkCell(eventArgs.SwingZone, false);
    PlayCall([] { return Audio::Umpire::Miss(); });
    CallStrike();
}

// A hit or a ball let go is right; a swing at a ball, a miss or a called strike is not.
void HitManager::RaiseJudged(int swingCell, bool right) {
    // A ball type other than Softball is reported as Baseball. Recognition time is set only for a
    // tap: released at 12.0 and tapped at 12.4 on the scene clock gives 0.4 s.
    PitchJudgedEventArgs judged;
    judged.mode = TrainingMode::Battle;
    judged.ballType = activeBallType == BallType::Softball ? BallType::Softball : BallType::Baseball;
    judged.level = pitchProfile.BattingLevel;
    judged.pitch = pitchInFlight_;
    judged.targetCell = hitIndex;
    judged.swingCell = swingCell;
    judged.right = right;
    if (swingCell >= 0) judged.recognitionSeconds = GetScene().Clock().time - releasedAt_;
    pitchJudged_.Raise(*this, judged);
}

void HitManager::CountStrike() {
    ++strikeCount;
    if (auto* lights = strikeTracker.Get()) lights->RecordStrike();
    // The third strike ends the run at once: no pitch follows it, so nothing
    // can be scored or called after the strikeout.
    if (strikeCount >= STRIKEOUT) {
        isRunning = false;
        pitchQueue.clear();
    }
}

void HitManager::CallStrike() {
    // The strike is counted first because the umpire's clip is chosen by the new count.
    CountStrike();
    const int count = strikeCount;
    PlayCall([count] { return Audio::Umpire::GetStrikeClip(count); });
    StartRoutine(*this, ShowStrike());
}

void HitManager::CallStrikeout() { strikeout_.Raise(*this); }

Routine HitManager::ShowHit() {
    const std::uint64_t serial = runSerial_;
    // Holds RunSpawner's gap clock until the result is hidden again.
    spawnerPaused = true;
    MarkCell(hitIndex, true);
    const char* clip = activeBallType == BallType::Softball ? "OLYMPIC_Hit" : "MAJOR LEAGUE_Hit";
    PlayCall([clip] { return Audio::Umpire::GetHitClip(clip); });
    log::Info("SpwanerPause:");
    Show(hitImage, true);
    co_await WaitSeconds(RESULT_SECONDS);
    if (serial != runSerial_) co_return;
    Show(hitImage, false);
    spawnerPaused = false;
    log::Info("SpawnerUnpause:");
    FinishDisplay();
}

Routine HitManager::ShowBall(bool isPoint) {
    const std::uint64_t serial = runSerial_;
    spawnerPaused = true;
    PlayCall([] { return Audio::Umpire::Ball(); });
    if (isPoint) {
        Show(goodBallImage, true);
        MarkBallZone(true);
    } else {
        // A swing at a ball counts as a strike, with the ball call and no strike call.
        CountStrike();
        Show(badBallImage, true);
        MarkBallZone(false);
    }
    log::Info("SpawnerPause:");
    co_await WaitSeconds(RESULT_SECONDS);
    if (serial != runSerial_) co_return;
    Show(goodBallImage, false);
    Show(badBallImage, false);
    spawnerPaused = false;
    log::Info("SpawnerUnpause:");
    FinishDisplay();
}

Routine HitManager::ShowStrike() {
    const std::uint64_t serial = runSerial_;
    // The missed cell was marked by Swing before this routine started; what is added here is where
    // the pitch really went.
    spawnerPaused = true;
    // The batter sees where the strike was.
    if (IsBall())
        MarkBallZone(false);
    else
        MarkCell(hitIndex, true);
    log::Info("SpawnerPause:");
    Show(strikeImage, true);
    co_await WaitSeconds(RESULT_SECONDS);
    if (serial != runSerial_) co_return;
    Show(strikeImage, false);
    spawnerPaused = false;
    log::Info("SpawnerUnpause:");
    FinishDisplay();
}

void HitManager::FinishDisplay() {
    // The strikeout is tested first and didStrikeOut then blocks the second event, so a third
    // strike on the last pitch raises only OnStrikeout.
    if (strikeCount >= STRIKEOUT && !didStrikeOut) {
        didStrikeOut = true;
        CallStrikeout();
    }
    // If empty slots still follow the last real pitch, the queue is not empty yet and nothing is
    // raised here; RunSpawner drains them and raises the event itself.
    if (!didStrikeOut && pitchQueue.empty() && !isRunning) queueEmptied_.Raise(*this);
}

void HitManager::DestroyPitch() {
    if (auto* ball = animator.Get()) GetScene().Destroy(*ball);
    animator = nullptr;
    // Also removes balls that animator no longer refers to. The owner of each PitchAnimator found
    // below the grid is destroyed, so nothing lasting that carries one may be kept there.
    if (auto* grid = swingGrid.Get())
        for (auto* spin : grid->Owner().GetComponentsInChildren<PitchAnimator>(true)) GetScene().Destroy(spin->Owner());
}

void HitManager::PlayCall(const std::function<AudioClipHandle()>& lookup) const {
    KovaltMobile* controller = KovaltMobile::Instance();
    umpire_.Play(controller ? &controller->AudioSource : nullptr, lookup);
}

void HitManager::MarkBallZone(bool correct) {
    for (int cell : ballzones) MarkCell(cell, correct);
}

void HitManager::MarkCell(int cell, bool correct) {
    // hitIndex is -1 before the first pitch, and a grid with missing cells is logged but still
    // used, so either can bring an index without a node.
    if (cell < 0 || static_cast<std::size_t>(cell) >= spawnerNodes.size()) return;
    if (auto* node = spawnerNodes[static_cast<std::size_t>(cell)].Get()) {
        if (correct)
            node->DisplayCorrect();
        else
            node->DisplayIncorrect();
    }
}

void HitManager::Show(const Ref<SceneObject>& image, bool shown) {
    if (auto* object = image.Get()) object->SetActive(shown);
}

void HitManager::HideResults() {
    for (auto* image : {&hitImage, &badBallImage, &goodBallImage, &strikeImage}) Show(*image, false);
}

}  // namespace kovalt

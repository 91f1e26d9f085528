#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game/batting/battle_closer.h"
#include "game/battle/battle_packet.h"
#include "game/core/pitch_grid.h"
#include "game/core/pitch_judgement.h"
#include "game/core/pitch_profile.h"
#include "game/core/vocabulary.h"
#include "game/spawner/career_tracker.h"
#include "game/spawner/pitch_countdown.h"
#include "game/spawner/spawner_node.h"
#include "game/spawner/umpire_calls.h"
#include "platform/base/event.h"
#include "platform/routine/routine.h"
#include "platform/scene/button.h"
#include "platform/scene/component.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// The batter's half of a battle: throws the opponent's composed pitches one by
// one as a ball that grows on the 5 by 5 swing grid, takes the batter's taps
// and calls each pitch a hit, a ball or a strike. It keeps no score; the battle
// flow listens to its three events. A half ends in exactly one of two ways: the
// third strike (OnStrikeout, once) or the end of the last pitch's display
// (OnPitchQueueEmptied). Every routine belongs to this component's view, so
// hiding the view ends them; routines of an earlier run see the run's serial
// change and end too.
class HitManager : public ComponentOf<HitManager> {
public:
    class SwingTakenEventArgs {
    public:
        explicit SwingTakenEventArgs(int hitZone) : SwingZone(hitZone) {}
        // The grid index of the tapped cell, 0 to 24.
        int SwingZone;
    };

    static constexpr float GROWTH = 160.0f;
    static constexpr double PITCH_GAP = 3.0;
    static constexpr double RESULT_SECONDS = 1.0;
    static constexpr int STRIKEOUT = 3;

    Ref<Button> backButton;
    // The 25 cells are its SpawnerNode children in grid order.
    Ref<Image> swingGrid;
    // An inactive ball object; one copy is made per pitch inside its start cell.
    Ref<SceneObject> pitchAnimator;
    Ref<SceneObject> hitImage;
    Ref<SceneObject> badBallImage;
    Ref<SceneObject> goodBallImage;
    Ref<SceneObject> strikeImage;
    Ref<PitchCountdown> pitchCountdown;
    Ref<BattleCloser> battleManager;
    // The row of strike lights, the career's own.
    Ref<CareerTracker> strikeTracker;

    int hitIndex = -1;
    int strikeCount = 0;
    bool isRunning = false;
    bool pitchActive = false;
    std::deque<BattlePitch> pitchQueue;
    Ref<SceneObject> animator;
    PitchProfile pitchProfile{BallType::Baseball, BattingLevel::Majors};
    PitchHand pitchHand = PitchHand::Unassigned;
    BallType activeBallType = BallType::Unassigned;
    std::vector<Ref<SpawnerNode>> spawnerNodes;
    bool spawnerPaused = false;
    bool didStrikeOut = false;
    float strikeTimer = 2.0f;
    std::array<int, 16> ballzones = pitch_grid::BALL_ZONES;

    // A run: a hit, or a ball taken without a swing.
    EventSource<HitManager>& OnHit() { return hit_; }
    // The third strike of the half, once, when its display ends.
    EventSource<HitManager>& OnStrikeout() { return strikeout_; }
    // The last pitch's display has ended (or nothing was left to call) without a strikeout.
    EventSource<HitManager>& OnPitchQueueEmptied() { return queueEmptied_; }
    // Each pitch once, when it is called: tapped, or taken without a tap.
    EventSource<HitManager, PitchJudgedEventArgs>& OnPitchJudged() { return pitchJudged_; }

    void Activate(BallType ballType);
    void Deactivate();

    // The pitcher's hand ("Left" or "Right") and then "KEY:CELL" entries in
    // throwing order; a key of 0 is an empty slot. The whole list is checked
    // first: a list without a hand, an entry that is not two integers, or a
    // pitch whose target cell or start cell lies off the grid refuses the list
    // (logged) and leaves nothing queued. Returns whether it was taken.
    bool LoadPitches(const std::vector<std::string>& pitches);
    void ConsumePitches();

    void Swing(const SwingTakenEventArgs& eventArgs);
    void CallStrike();
    void CallStrikeout();
    bool IsBall() const { return pitch_grid::IsBallZone(hitIndex); }
    // The start cell for a pitch ending in cell `index`; InvalidOperationError
    // for a key outside the battle's ball type or a start off the grid.
    int GetAnimationIndex(PitchKey pitchKey, int index) const;
    void ClearSpawner();
    void DestroyPitch();

    Routine RunSpawner();
    Routine PitchBall(PitchKey pitchKey, int index);
    Routine StartStrikeTimer();
    Routine ShowHit();
    Routine ShowBall(bool isPoint);
    Routine ShowStrike();

private:
    // `swingCell` is -1 for a pitch taken without a tap.
    void RaiseJudged(int swingCell, bool right);
    void CountStrike();
    // After a result display: the strikeout, or the end of the half.
    void FinishDisplay();
    void PlayCall(const std::function<AudioClipHandle()>& lookup) const;
    void MarkBallZone(bool correct);
    void MarkCell(int cell, bool correct);
    void Show(const Ref<SceneObject>& image, bool shown);
    void HideResults();

    Event<HitManager> hit_;
    Event<HitManager> strikeout_;
    Event<HitManager> queueEmptied_;
    Event<HitManager, PitchJudgedEventArgs> pitchJudged_;
    PitchKey pitchInFlight_ = PitchKey::Unassigned;
    // The frame time at which the pitch in flight was released.
    double releasedAt_ = 0;
    std::uint64_t runSerial_ = 0;
    bool skipWait_ = false;
    UmpireCalls umpire_;
    ControlBindings bindings_;
};

}  // namespace kovalt

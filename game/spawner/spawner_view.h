#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/pitch_judgement.h"
#include "game/core/pitch_profile.h"
#include "game/core/vocabulary.h"
#include "game/shell/mode_window.h"
#include "game/spawner/answer_button.h"
#include "game/spawner/pitch_countdown.h"
#include "game/spawner/pitch_type_manager.h"
#include "game/spawner/umpire_calls.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/event.h"
#include "platform/random/random.h"
#include "platform/routine/routine.h"
#include "platform/scene/control_bindings.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// The engine of the single-player modes: a 3-2-1 countdown, then a stream of
// pitches from pitchStack, each a ball that grows to 60 times its size over the
// pitch's flight time and can be answered during the flight and for 1.5 s after.
// A right answer is a hit, a wrong one or none a strike; the modes decide what
// those and an empty spawner mean. The routines communicate only through the
// flags below and all belong to this window, so hiding it ends them.
class SpawnerView : public ComponentOf<SpawnerView, ModeWindow> {
public:
    using BattingLevel = kovalt::BattingLevel;
    using SpawnerType = kovalt::SpawnerType;

    struct AnswerSelectedEventArgs {
        kovalt::PitchKey PitchKey = kovalt::PitchKey::Unassigned;
    };

    static constexpr float GROWTH = 60.0f;

    static std::string PitchKeyToAnswerString(kovalt::PitchKey pitchKey);
    static std::string BattingLevelToString(BattingLevel level);
    static BattingLevel StringToBattingLevel(const std::string& levelString);

    Ref<SceneObject> setupPanel;
    Ref<SceneObject> playPanel;
    Ref<SceneObject> resultPanel;
    Ref<SceneObject> activeSubView;

    // An inactive ball object; one copy is made per pitch under spawnLocation.
    Ref<SceneObject> pitchAnimator;
    Ref<SceneObject> spawnLocation;
    Ref<PitchTypeManager> answerButtonParent;
    Ref<PitchCountdown> pitchCountdown;

    SpawnerType spawnerType = SpawnerType::Unassigned;
    bool spawnerPaused = false;
    bool twentyTenActivated = false;
    int twentyTenPitches = 0;
    Ref<SceneObject> animator;
    std::vector<Ref<AnswerButton>> answerButtons;
    kovalt::PitchKey thrownPitch = kovalt::PitchKey::Unassigned;
    int scoutedPitches = 0;
    bool isScoutingPitches = false;
    bool pitchHit = false;
    bool pitchActive = false;
    bool swingTaken = false;
    float strikeTimer = 1.5f;
    float pitchCooldown = 2.0f;
    bool isRunning = false;
    // The back is the top: the next pitch thrown.
    std::vector<kovalt::PitchKey> pitchStack;
    PitchProfile ActiveProfile{BallType::Baseball, BattingLevel::LittleLeague};

    // Shuffles and the top level's draws use a generator seeded from the clock,
    // or from this seed when a test sets it.
    std::optional<std::uint64_t> randomSeed;

    // Each pitch once, when it is judged: answered, or taken without an answer.
    EventSource<SpawnerView, PitchJudgedEventArgs>& OnPitchJudged() { return pitchJudged_; }

    void OnActivate() override;
    void OnDeactivate() override;

    virtual void OnSpawnerEmpty() = 0;
    virtual void SetProfile(BattingLevel level);
    virtual void OnHit(kovalt::PitchKey pitch);
    virtual void CallStrike(kovalt::PitchKey pitchKey);
    virtual void OnStrikeout() {}

    void LoadSpawner(std::vector<kovalt::PitchKey> pitches);
    Routine RunSpawner(bool scoutedPitches);
    void ResetSpawner();
    void CleanButtons();
    void DisposePitch();

    Routine PitchBall();
    Routine StartStrikeTimer();
    void HydrateButtons();
    void OnAnswerSelected(const AnswerSelectedEventArgs& e);
    void ShowAnswer(kovalt::PitchKey pitchKey);
    void PitchCountdown_OnTimerExpired(PitchCountdown& sender, const EventArgs& e);

protected:
    // Hides the sub-screen shown (if any) and shows the given one.
    void ShowSubView(const Ref<SceneObject>& panel);

    // The modes open the umpire's package on activation (see UmpireCalls).
    void OpenUmpireSounds();
    void CloseUmpireSounds();
    bool UmpireSoundsOpen() const { return umpireCalls_.IsOpen(); }
    void PlayUmpireCall(const std::function<AudioClipHandle()>& lookup);

    // Decoding a ball's frames takes tens of milliseconds on first use; doing
    // it before the countdown keeps the first flight of each pitch smooth.
    void PreparePitchAnimations(const std::vector<kovalt::PitchKey>& pitches);

private:
    bool DrawsFromProfile() const;
    Random NewRandom() const;
    void RaiseJudged(kovalt::PitchKey answer);

    // Bumped by ResetSpawner: routines of an earlier stream or pitch see the
    // change and end, so a dropped pitch is never judged.
    std::uint64_t streamSerial_ = 0;
    UmpireCalls umpireCalls_;

    Event<SpawnerView, PitchJudgedEventArgs> pitchJudged_;
    // The frame time at which the pitch in flight was released.
    double releasedAt_ = 0;

    Subscription countdownExpired_;
    ControlBindings answerBindings_;
    std::optional<Random> drawRandom_;
};

}  // namespace kovalt

/*
 * Runs coroutine routines on scene objects one frame at a time and checks when they resume, when
 * they end and whether their frames are destroyed. Each test starts a routine on an owner, steps a
 * headless runner, and compares the strings left in a shared log with the expected order. Starting
 * a routine runs its body at once up to the first wait, so several checks come before any frame.
 * The coroutines take the log and flags by reference, so those must outlive them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_runner.h"
#include "platform/scene/scene.h"

namespace kovalt {
namespace {

struct Recorder {
    std::vector<std::string> events;
};

// Sets a flag when the coroutine frame is destroyed, whether it finished or not.
struct FrameGuard {
    // The destructor writes through this pointer, so the bool must outlive the coroutine. Tests
    // with a local flag end the routine before that flag goes out of scope.
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

class RoutineTest : public ::testing::Test {
protected:
    // The runner and both object references are initialised from the scene, so it has to be
    // declared first.
    Scene scene;
    // A quarter second is exact in binary, so logged durations print as 0.250000 without rounding.
    HeadlessRunner runner{scene, 0.25f};
    SceneObject& parent = scene.Root().AddChild("parent");
    SceneObject& owner = parent.AddChild("owner");
    Recorder log;
};

Routine CountFrames(Recorder& log, int count) {
    for (int i = 0; i < count; ++i) {
        // The awaited value is the duration of the frame that resumes the routine, not of the one
        // before it.
        float dt = co_await NextFrame();
        log.events.push_back("frame " + std::to_string(dt));
    }
    log.events.push_back("done");
}

TEST_F(RoutineTest, NextFrameResumesOnEachFrameWithItsDuration) {
    StartRoutine(owner, CountFrames(log, 2));
    EXPECT_TRUE(log.events.empty());
    runner.Frame();
    runner.SetFrameDuration(0.5f);
    runner.Frame();
    // The second frame already logs both its duration and "done", since the loop ends in the same
    // step. This one shows that a finished routine adds nothing.
    runner.Frame();
    EXPECT_EQ(log.events, (std::vector<std::string>{"frame 0.250000", "frame 0.500000", "done"}));
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

Routine WaitThenMark(double seconds, const Scene& scene, double& resumedAt) {
    co_await WaitSeconds(seconds);
    resumedAt = scene.Clock().time;
}

TEST_F(RoutineTest, WaitSecondsResumesOnTheFirstFrameAtOrAfterTheThreshold) {
    struct Case {
        float dt;
        double wait;
        double expectedTime;
    };
    // Steps of 0.3 reach only 0.9 after three frames, so a wait of 1.0 ends at 1.2. Steps of 1/60
    // and 0.1 are inexact in binary; their cases check that accumulated rounding does not cost an
    // extra frame.
    for (Case c : {Case{0.25f, 1.0, 1.0}, Case{0.3f, 1.0, 1.2}, Case{0.5f, 0.1, 0.5}, Case{1.0f / 60, 3.0, 3.0},
                   Case{0.1f, 2.0, 2.0}}) {
        Scene s;
        HeadlessRunner r{s, c.dt};
        auto& o = s.Root().AddChild("o");
        double resumedAt = -1;
        StartRoutine(o, WaitThenMark(c.wait, s, resumedAt));
        // Two spare seconds let a late resume happen and show its wrong time, instead of leaving
        // -1.
        r.RunSeconds(c.expectedTime + 2);
        EXPECT_NEAR(resumedAt, c.expectedTime, 1e-4) << "dt " << c.dt << " wait " << c.wait;
    }
}

Routine WaitForFlag(const bool& flag, Recorder& log) {
    co_await WaitUntil([&] { return flag; });
    log.events.push_back("flag seen");
}

TEST_F(RoutineTest, WaitUntilContinuesAtOnceWhenTrueAndOtherwiseChecksEachFrame) {
    bool flag = true;
    StartRoutine(owner, WaitForFlag(flag, log));
    EXPECT_EQ(log.events, std::vector<std::string>{"flag seen"});

    log.events.clear();
    flag = false;
    StartRoutine(owner, WaitForFlag(flag, log));
    runner.Frames(3);
    EXPECT_TRUE(log.events.empty());
    flag = true;
    runner.Frame();
    EXPECT_EQ(log.events, std::vector<std::string>{"flag seen"});
}

Routine GuardedWait(bool& destroyed, Recorder& log) {
    FrameGuard guard{&destroyed};
    log.events.push_back("started");
    co_await WaitSeconds(1.0);
    log.events.push_back("callback ran");
}

TEST_F(RoutineTest, HidingTheOwnerOrAnAncestorEndsTheRoutineWithoutResuming) {
    for (SceneObject* hidden : {&owner, &parent}) {
        bool destroyed = false;
        log.events.clear();
        StartRoutine(owner, GuardedWait(destroyed, log));
        runner.Frame();
        hidden->SetActive(false);
        EXPECT_TRUE(destroyed) << hidden->Name();
        // Two seconds outlast the one-second wait, so a routine that was merely paused by hiding
        // would log "callback ran" here.
        hidden->SetActive(true);
        runner.RunSeconds(2);
        EXPECT_EQ(log.events, std::vector<std::string>{"started"}) << hidden->Name();
    }
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsTheRoutineWithoutResuming) {
    bool destroyed = false;
    StartRoutine(owner, GuardedWait(destroyed, log));
    scene.Destroy(parent);
    runner.RunSeconds(2);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(log.events, std::vector<std::string>{"started"});
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

Routine HideSelfThenWait(SceneObject& self, Recorder& log) {
    // The body is still executing when its owner goes inactive, so it carries on to the next
    // co_await and is dropped there.
    self.SetActive(false);
    log.events.push_back("after hide");
    co_await NextFrame();
    log.events.push_back("resumed");
}

TEST_F(RoutineTest, ARoutineThatHidesItsOwnerFinishesItsStepAndNeverResumes) {
    StartRoutine(owner, HideSelfThenWait(owner, log));
    owner.SetActive(true);
    runner.Frames(2);
    EXPECT_EQ(log.events, std::vector<std::string>{"after hide"});
}

TEST_F(RoutineTest, ARoutineCannotBeStartedTwice) {
    Routine routine = CountFrames(log, 1);
    // Each move empties its source, so both starts below are handed a routine that has nothing
    // left to run.
    Routine moved = std::move(routine);
    StartRoutine(owner, std::move(moved));
    EXPECT_THROW(StartRoutine(owner, std::move(routine)), InvalidOperationError);
    EXPECT_THROW(StartRoutine(owner, std::move(moved)), InvalidOperationError);
}

TEST_F(RoutineTest, ARoutineOnAnInactiveOwnerDoesNotRun) {
    owner.SetActive(false);
    // With a count of 0 the body would log "done" in its first step, so an empty log proves it
    // never began.
    auto handle = StartRoutine(owner, CountFrames(log, 0));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.events.empty());
}

Routine Child(Recorder& log) {
    log.events.push_back("child start");
    co_await NextFrame();
    log.events.push_back("child end");
}

Routine Parent(Recorder& log) {
    log.events.push_back("parent start");
    // The child's wait suspends the parent too, and both finish in the frame that resumes the
    // child.
    co_await Child(log);
    log.events.push_back("parent end");
}

TEST_F(RoutineTest, AnAwaitedChildRunsInsideItsParent) {
    StartRoutine(owner, Parent(log));
    EXPECT_EQ(log.events, (std::vector<std::string>{"parent start", "child start"}));
    runner.Frame();
    EXPECT_EQ(log.events, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

Routine Starter(SceneObject& owner, Recorder& log) {
    co_await NextFrame();
    // The new routine runs to its own NextFrame at once but is not resumed by the frame already
    // under way.
    StartRoutine(owner, CountFrames(log, 1));
}

TEST_F(RoutineTest, ARoutineStartedDuringAFrameFirstResumesOnTheNextFrame) {
    StartRoutine(owner, Starter(owner, log));
    runner.Frame();
    EXPECT_TRUE(log.events.empty());
    runner.Frame();
    EXPECT_EQ(log.events, (std::vector<std::string>{"frame 0.250000", "done"}));
}

TEST_F(RoutineTest, StoppingByHandleEndsTheRoutine) {
    bool destroyed = false;
    auto handle = StartRoutine(owner, GuardedWait(destroyed, log));
    EXPECT_TRUE(handle.IsRunning());
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(destroyed);
}

Routine Throws() {
    co_await NextFrame();
    throw NotImplementedError("boom");
}

TEST_F(RoutineTest, AnErrorInsideARoutineSurfacesFromTheFrame) {
    StartRoutine(owner, Throws());
    // The error leaves through Frame and the routine is removed, so the next frame does not meet
    // it again.
    EXPECT_THROW(runner.Frame(), NotImplementedError);
    EXPECT_EQ(scene.Routines().Count(), 0u);
    EXPECT_NO_THROW(runner.Frame());
}

}  // namespace
}  // namespace kovalt

/*
 * Runs the countdown as a routine that compares elapsed frame time with each step's threshold and
 * shows one object at a time.
 */
#include "game/jumbo/countdown.h"

#include "game/jumbo/frame_stopwatch.h"
#include "platform/scene/scene.h"

namespace kovalt::jumbo {

namespace {
void SetShown(const Ref<SceneObject>& step, bool shown) {
    if (auto* object = step.Get()) object->SetActive(shown);
}
}  // namespace

void Countdown::StartCountdown() {
    // Stopped before Clear, so the old routine can't show a step over the new one.
    running_.Stop();
    Clear();
    running_ = StartRoutine(*this, DoCountdown());
}

void Countdown::Clear() {
    for (auto* step : {&Three, &Two, &One, &Start}) SetShown(*step, false);
    firstShown = secondShown = thirdShown = startShown = false;
}

Routine Countdown::DoCountdown() {
    const FrameStopwatch timer(GetScene().Clock());
    while (!timer.Reached(ENDS_AT)) {
        co_await NextFrame();
        // The steps are checked in order in one pass, each hiding the one before, so a long frame
        // still ends on the right step: a first check at 1.6 s leaves One alone showing.
        if (!firstShown && timer.Reached(THREE_AT)) {
            SetShown(Three, true);
            firstShown = true;
        }
        if (!secondShown && timer.Reached(TWO_AT)) {
            SetShown(Three, false);
            SetShown(Two, true);
            secondShown = true;
        }
        if (!thirdShown && timer.Reached(ONE_AT)) {
            SetShown(Two, false);
            SetShown(One, true);
            thirdShown = true;
        }
        if (!startShown && timer.Reached(START_AT)) {
            SetShown(One, false);
            SetShown(Start, true);
            startShown = true;
        }
        if (timer.Reached(START_HIDDEN_AT)) SetShown(Start, false);
    }
    Clear();
}

}  // namespace kovalt::jumbo

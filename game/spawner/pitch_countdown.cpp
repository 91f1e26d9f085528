/*
 * Steps the three digits through one routine that adds up frame times, with a flag for each digit
 * so that it is switched on once. StartCountdown clears the flags before it starts DoCountdown,
 * which raises the event and then resets the display.
 */
#include "game/spawner/pitch_countdown.h"

#include "platform/routine/frame_timer.h"
#include "platform/scene/scene.h"

namespace kovalt {

namespace {
void SetShown(const Ref<SceneObject>& digit, bool shown) {
    if (auto* object = digit.Get()) object->SetActive(shown);
}
}  // namespace

void PitchCountdown::StartCountdown() {
    // Stopped before the reset: an old routine still running would find the flags cleared and show
    // its digits again.
    running_.Stop();
    ResetCountdown();
    running_ = StartRoutine(*this, DoCountdown());
}

void PitchCountdown::ResetCountdown() {
    SetShown(Three, false);
    SetShown(Two, false);
    SetShown(One, false);
    firstShown = false;
    secondShown = false;
    thirdShown = false;
}

Routine PitchCountdown::DoCountdown() {
    FrameTimer timer;
    while (!timer.Reached(EXPIRES_AT)) {
        timer.Add(co_await NextFrame());
        // One branch runs per frame, so after a first frame of 1.2 s Three still appears, and Two
        // follows a frame later.
        if (!firstShown && timer.Reached(THREE_AT)) {
            SetShown(Three, true);
            firstShown = true;
        } else if (!secondShown && timer.Reached(TWO_AT)) {
            SetShown(Three, false);
            SetShown(Two, true);
            secondShown = true;
        } else if (!thirdShown && timer.Reached(ONE_AT)) {
            SetShown(Two, false);
            SetShown(One, true);
            thirdShown = true;
        } else if (timer.Reached(CLEAR_AT)) {
            SetShown(One, false);
        }
    }
    timerExpired_.Raise(*this);
    ResetCountdown();
}

}  // namespace kovalt

#pragma once

#include "platform/base/event.h"
#include "platform/routine/routine.h"
#include "platform/routine/scheduler.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt {

// The 3-2-1 before a stream of pitches: the digits appear at 0.5, 1.0 and
// 1.5 s, the screen is clear from 2.0 s, and OnTimerExpired is raised on the
// first frame at or after 3.0 s. The routine belongs to the countdown's
// object, so hiding the screen that holds it ends the countdown silently.
class PitchCountdown : public ComponentOf<PitchCountdown> {
public:
    static constexpr double THREE_AT = 0.5;
    static constexpr double TWO_AT = 1.0;
    static constexpr double ONE_AT = 1.5;
    static constexpr double CLEAR_AT = 2.0;
    static constexpr double EXPIRES_AT = 3.0;

    EventSource<PitchCountdown>& OnTimerExpired() { return timerExpired_; }

    Ref<SceneObject> Three;
    Ref<SceneObject> Two;
    Ref<SceneObject> One;

    bool firstShown = false;
    bool secondShown = false;
    bool thirdShown = false;

    // Starts from the beginning; a countdown already running is dropped.
    void StartCountdown();
    // Hides the digits and clears the flags.
    void ResetCountdown();
    Routine DoCountdown();

    bool IsCounting() const { return running_.IsRunning(); }

private:
    RoutineHandle running_;
    Event<PitchCountdown> timerExpired_;
};

}  // namespace kovalt

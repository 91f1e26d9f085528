#pragma once

#include "platform/routine/routine.h"
#include "platform/routine/scheduler.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"

namespace kovalt::jumbo {

// The 3-2-1 before each pitch of the fan game: Three at 0.5 s, Two at 1.0 s,
// One at 1.5 s, Start at 2.0 s and gone at 2.5 s; the routine ends on the
// first frame at or after 3.0 s. Each step shows once a countdown. The
// routine belongs to the countdown's object, so hiding the play screen ends it.
class Countdown : public ComponentOf<Countdown> {
public:
    static constexpr double THREE_AT = 0.5;
    static constexpr double TWO_AT = 1.0;
    static constexpr double ONE_AT = 1.5;
    static constexpr double START_AT = 2.0;
    static constexpr double START_HIDDEN_AT = 2.5;
    static constexpr double ENDS_AT = 3.0;

    Ref<SceneObject> Three;
    Ref<SceneObject> Two;
    Ref<SceneObject> One;
    Ref<SceneObject> Start;

    bool firstShown = false;
    bool secondShown = false;
    bool thirdShown = false;
    bool startShown = false;

    // Starts from the beginning; a countdown already running is dropped.
    void StartCountdown();
    bool IsCounting() const { return running_.IsRunning(); }

private:
    Routine DoCountdown();
    void Clear();

    RoutineHandle running_;
};

}  // namespace kovalt::jumbo

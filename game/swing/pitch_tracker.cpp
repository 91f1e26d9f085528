/*
 * Moves a slider forward by a fixed step per judged pitch; without a slider it does nothing and
 * reads 0.
 */
#include "game/swing/pitch_tracker.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/slider.h"

namespace kovalt {

Slider* PitchTracker::Bar() const { return Owner().GetComponent<Slider>(); }

void PitchTracker::ResetTracker() {
    if (Slider* bar = Bar()) bar->SetValue(0);
}

void PitchTracker::RecordHit(bool /*isHit*/) {
    // With a step of 0.05, ten pitches add 0.5.
    if (Slider* bar = Bar()) bar->SetValue(bar->Value() + incrementValue);
}

float PitchTracker::Value() const {
    Slider* bar = Bar();
    return bar ? bar->Value() : 0.0f;
}

}  // namespace kovalt

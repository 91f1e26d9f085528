#pragma once

#include "platform/scene/component.h"

namespace kovalt {

class Slider;

// The progress bar of a practice run: each judged pitch, hit or strike, moves
// it by an equal share. Sits on the bar's slider.
class PitchTracker : public ComponentOf<PitchTracker> {
public:
    float incrementValue = 0;

    void ResetTracker();
    void ConfigureTracker(float trackerIncrements) { incrementValue = trackerIncrements; }
    void RecordHit(bool isHit);
    float Value() const;

private:
    Slider* Bar() const;
};

}  // namespace kovalt

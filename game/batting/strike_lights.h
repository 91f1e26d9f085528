#pragma once

namespace kovalt {

// The row of strike lights beside the swing grid, as the hit manager uses it.
class StrikeLights {
public:
    virtual ~StrikeLights() = default;
    // Without balk every light goes out; with balk only the third.
    virtual void ResetTracker(bool balk) = 0;
    // Lights the next light.
    virtual void RecordStrike() = 0;
};

}  // namespace kovalt

#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/image.h"
#include "platform/scene/ref.h"

namespace kovalt {

// The strike lights of the career: every picture under the tracker, in scene
// order, lit red one by one as strikes are called.
class CareerTracker : public ComponentOf<CareerTracker> {
public:
    static constexpr Color UNLIT{1, 1, 1, 1};
    static constexpr Color LIT{1, 0, 0, 1};

    std::vector<Ref<Image>> hitDisplay;
    int index = 0;

    // Without balk every light goes out; with balk only the third, since a
    // balk level starts at two strikes.
    void ResetTracker(bool balk);
    void RecordStrike();

private:
    std::vector<Ref<Image>>& Lights();
};

}  // namespace kovalt

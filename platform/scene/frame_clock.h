#pragma once

#include <cstdint>

namespace kovalt {

// Frame time, the only time game logic sees: the wall clock never enters it,
// so a headless run replays any scenario frame by frame.
struct FrameClock {
    float deltaTime = 0;
    double time = 0;
    std::uint64_t frameCount = 0;

    void Advance(float dt) {
        deltaTime = dt;
        time += dt;
        ++frameCount;
    }
};

}  // namespace kovalt

#pragma once

namespace kovalt {

// Frame time summed in double and compared with a small tolerance: floats summed
// over a few hundred 1/60 s frames drift enough to slip a 3-second wait by a frame.
class FrameTimer {
public:
    static constexpr double EPSILON = 1e-6;

    void Add(float dt) { elapsed_ += dt; }
    void Reset() { elapsed_ = 0; }
    double Elapsed() const { return elapsed_; }
    bool Reached(double seconds) const { return elapsed_ + EPSILON >= seconds; }

private:
    double elapsed_ = 0;
};

}  // namespace kovalt

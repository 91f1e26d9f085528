#pragma once

#include <vector>

#include "game/core/vocabulary.h"
#include "tools/kovalt-assets/core/vec3.h"

namespace kovalt::assets {

// Which axis of the ball the spin runs about (ball coordinates of SeamCurve).
enum class SeamAxis {
    FourSeam,     // through the cover's two waists: the seam crosses the view four times a turn
    TwoSeam,      // between them: two seam stretches ride along the spin and read as two stripes
    ThroughSeam,  // through a point of the seam: the stitches there spin into a red dot
};

// The virtual camera the pitches are filmed with: the game draws the animations
// at its own frame rate, and the shutter stays open the whole frame, so each
// frame's smear ends where the next frame's begins and the turn reads as one
// continuous motion, never as a strobe.
struct PitchCamera {
    static constexpr double FRAME_RATE = 60.0;
    static constexpr double SHUTTER = 1.0;
    // A real spin aliases at 60 frames a second (2400 rpm turns 240 degrees a
    // frame), so the camera films in slow motion: every pitch turns this many
    // degrees a frame per rpm of its real spin, which keeps the fastest
    // four-seamer (2300 rpm) at 30 degrees, a third of the quarter turn its
    // pattern repeats after, and keeps every pitch's rate in proportion.
    static constexpr double DEGREES_PER_FRAME_PER_RPM = 30.0 / 2300.0;
};

// How one pitch's ball spins in its loop: about the right axis, the right way,
// at its real rate scaled by the camera. Every loop is whole turns, so it repeats
// without a jump.
struct PitchSpin {
    PitchKey pitch = PitchKey::Unassigned;
    bool softball = false;
    SeamAxis seamAxis = SeamAxis::FourSeam;
    Vec3 spinAxis;    // angular velocity direction as the batter sees it (x right, y up, z at the batter)
    double roll = 0;  // the turn about the spin axis at the first frame
    double rpm = 0;   // the real pitch's spin rate
    int frames = 0;   // frames in the loop
    int turns = 0;    // whole turns in the loop

    // The pitch with the loop closest to its scaled rate.
    static PitchSpin Make(PitchKey pitch, bool softball, SeamAxis seamAxis, Vec3 spinAxis, double roll, double rpm);

    // The apparent turn from one frame to the next, and the part of it the shutter sees (radians).
    double TurnPerFrame() const;
    double Smear() const { return TurnPerFrame() * PitchCamera::SHUTTER; }
    // The spin axis in ball coordinates.
    Vec3 BallSpinAxis() const;
    // The ball's orientation (ball to world) after the given fraction of the loop.
    Mat3 OrientationAt(double loopFraction) const;
};

// The twelve pitches, baseball then softball, in pitch key order.
const std::vector<PitchSpin>& PitchSpins();
// The slow idle turn shown when no pitch is chosen.
PitchSpin UnassignedSpin(bool softball);

}  // namespace kovalt::assets

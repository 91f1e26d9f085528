#pragma once

#include <string>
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

// How one pitch's ball spins in its loop. The spin is slower than life (a real
// fastball aliases at 60 frames a second) but about the right axis and the right
// way, and every loop is whole turns so it repeats without a jump. Fast pitches
// blur within each frame; the slow, choppy ones hold each pose for several frames.
struct PitchSpin {
    PitchKey pitch = PitchKey::Unassigned;
    bool softball = false;
    SeamAxis seamAxis = SeamAxis::FourSeam;
    Vec3 spinAxis;       // angular velocity direction as the batter sees it (x right, y up, z at the batter)
    double roll = 0;     // the turn about the spin axis at the first frame
    int frames = 32;
    int turns = 3;
    int hold = 1;        // frames each pose is shown
    int exposures = 8;   // motion-blur samples per pose
    double shutter = 3;  // how many frames of turning each pose's blur spans

    // The ball's orientation (ball to world) after the given fraction of the loop.
    Mat3 OrientationAt(double loopFraction) const;
};

// The twelve pitches, baseball then softball, in pitch key order.
const std::vector<PitchSpin>& PitchSpins();
// The slow idle turn shown when no pitch is chosen.
PitchSpin UnassignedSpin(bool softball);

}  // namespace kovalt::assets

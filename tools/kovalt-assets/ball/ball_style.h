#pragma once

namespace kovalt::assets {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// What the cover looks like: leather colour, thread, and the stitch layout in
// radians of the unit sphere (a softball is bigger, so its thread is finer).
struct BallStyle {
    Rgb leather;
    Rgb thread;
    int stitches = 108;
    double innerOffset = 0.016;  // where a stitch leaves the seam
    double outerOffset = 0.085;  // where it enters the leather
    double slant = 0.05;         // how far along the seam the stitch runs
    double threadRadius = 0.015;
    double grooveWidth = 0.010;

    static BallStyle Baseball();
    static BallStyle Softball();
};

}  // namespace kovalt::assets

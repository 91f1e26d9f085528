#pragma once

namespace kovalt::assets {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// What the cover looks like: leather colour, thread, the stitch layout in
// radians of the unit sphere (a softball is bigger, so its thread is finer), and
// the cover's surface: how high the thread stands, its grain, and its gloss.
struct BallStyle {
    Rgb leather;
    Rgb thread;
    int stitches = 108;
    double innerOffset = 0.016;  // where a stitch leaves the seam
    double outerOffset = 0.085;  // where it enters the leather
    double slant = 0.05;         // how far along the seam the stitch runs
    double threadRadius = 0.015;
    double grooveWidth = 0.010;
    double threadHeight = 0.012;  // how far the thread stands proud of the cover (radians of the sphere)

    double grainSize = 0.018;    // the size of a pebble of the grain
    double grainDepth = 0.0003;  // how deep the grain is pressed
    double grainTone = 0.012;    // how much the colour varies with it
    int grainOctaves = 2;        // felt has more, finer fibres than pebbled leather
    double leatherGloss = 0.20;
    double threadGloss = 0.05;
    double sheen = 0.0;  // felt scatters light at grazing angles

    static BallStyle Baseball();
    static BallStyle Softball();
};

}  // namespace kovalt::assets

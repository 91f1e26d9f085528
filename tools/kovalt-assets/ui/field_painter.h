#pragma once

#include <string>

#include "tools/kovalt-assets/ball/ball_style.h"
#include "tools/kovalt-assets/core/surface.h"

namespace kovalt::assets {

// How a ball field looks: the higher the level, the bigger the crowd and the
// later the hour; softball fields have an all-dirt infield and a pitching circle.
struct FieldLook {
    std::string name;
    Rgb skyTop, skyBottom;
    Rgb grass{0.25, 0.6, 0.25};
    Rgb dirt{0.76, 0.52, 0.32};
    Rgb fence{0.1, 0.35, 0.2};
    Rgb crowd{0.5, 0.5, 0.6};
    int standRows = 0;  // 0: no stands, just a fence
    bool lights = false;
    bool scoreboard = false;
    bool softball = false;
    bool snow = false;
    std::string banner;  // text on the outfield wall
};

// Portrait picture of the field as seen from behind home plate.
Surface PaintField(const FieldLook& look, int width, int height);

}  // namespace kovalt::assets

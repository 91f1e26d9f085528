#pragma once

#include "tools/kovalt-assets/ball/ball_style.h"
#include "tools/kovalt-assets/ball/cube_map.h"
#include "tools/kovalt-assets/ball/seam_curve.h"

namespace kovalt::assets {

// A texel of the cover as the light meets it: colour, the surface's tilt away
// from the sphere (a tangent vector in ball coordinates, from the raised thread,
// the seam's groove and the grain) and gloss. Every channel is linear, so a
// motion-blurred cover is the plain average of the texels a point passes.
using CoverMap = CubeMap<7>;

struct CoverTexel {
    Rgb albedo;
    Vec3 tilt;
    double gloss = 0;

    static CoverTexel From(const CoverMap::Texel& t) { return {{t[0], t[1], t[2]}, {t[3], t[4], t[5]}, t[6]}; }
    CoverMap::Texel Packed() const {
        return {static_cast<float>(albedo.r), static_cast<float>(albedo.g), static_cast<float>(albedo.b),
                static_cast<float>(tilt.x),   static_cast<float>(tilt.y),   static_cast<float>(tilt.z),
                static_cast<float>(gloss)};
    }
};

// The cover of one ball over the whole sphere, in ball coordinates: leather with
// its grain, the seam groove, and the V-shaped double stitches of raised thread
// along the seam curve.
class BallTexture {
public:
    BallTexture(const SeamCurve& seam, const BallStyle& style, int faceSize = 512);

    const CoverMap& Cover() const { return cover_; }
    const BallStyle& Style() const { return style_; }

private:
    BallStyle style_;
    CoverMap cover_;
};

}  // namespace kovalt::assets

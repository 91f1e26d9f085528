#pragma once

#include <vector>

#include "tools/kovalt-assets/ball/ball_style.h"
#include "tools/kovalt-assets/ball/seam_curve.h"

namespace kovalt::assets {

// The cover's colour over the whole sphere, as a cube map in ball coordinates:
// leather with a faint grain, the seam groove, and the V-shaped double stitches
// along the seam curve, with the thread's roundness baked in as shading.
class BallTexture {
public:
    BallTexture(const SeamCurve& seam, const BallStyle& style, int faceSize = 512);

    // Bilinear lookup for a unit direction in ball coordinates.
    Rgb Sample(const Vec3& direction) const;

private:
    Rgb Shade(const SeamCurve& seam, const BallStyle& style, const Vec3& direction) const;

    int size_;
    std::vector<float> texels_;  // 6 faces x size x size x rgb
};

}  // namespace kovalt::assets

#pragma once

#include <array>
#include <vector>

#include "tools/kovalt-assets/ball/ball_texture.h"

namespace kovalt::assets {

// The cover as the camera records it in one exposure, while the ball turns
// right-handed by `smear` radians about `axis` (ball coordinates) with the shutter
// open: the point seen at a pixel when the shutter closes passed through every
// point up to `smear` ahead of it along its arc, and the pixel shows their mean.
//
// The cover is laid out about the spin axis, rows of latitude from its pole and
// columns of longitude around it. A turn about the axis only shifts a row, so the
// exposure is an exact running mean of each row over the smear: a stitch
// becomes one continuous streak, never a row of copies, however long the smear.
// Tilts are kept in each point's own east and south, which turn with the ball,
// so the light, fixed in the world, falls on them as it should.
class ExposedCover {
public:
    ExposedCover(const CoverMap& cover, const Vec3& axis, double smear, int columns);

    using Texel = std::array<float, 6>;  // rgb, tilt east, tilt south, gloss

    // Where a direction (ball coordinates) lies in the layout, and its east and
    // south there. A turn of the ball about the axis by an angle moves what a
    // fixed direction sees by that angle in longitude and nothing else.
    struct Spot {
        double column = 0, row = 0;
        Vec3 east, south;
    };
    Spot Locate(const Vec3& direction) const;
    // How far a turn of `turn` radians moves a spot, in columns (0 to Columns()).
    double Shift(double turn) const;
    // The exposed texel at a spot moved back by a shift.
    Texel Read(const Spot& spot, double shift) const;
    int Columns() const { return columns_; }

private:
    void Smear(double smear);
    Texel& At(int column, int row) { return texels_[static_cast<std::size_t>(row) * columns_ + column]; }
    const Texel& At(int column, int row) const { return texels_[static_cast<std::size_t>(row) * columns_ + column]; }

    Vec3 axis_, u_, v_;
    int columns_, rows_;
    std::vector<Texel> texels_;
};

}  // namespace kovalt::assets

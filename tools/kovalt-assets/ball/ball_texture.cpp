#include "tools/kovalt-assets/ball/ball_texture.h"

#include <algorithm>
#include <cmath>

#include "tools/kovalt-assets/ball/solid_noise.h"

namespace kovalt::assets {

namespace {

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    const double ex = px - (ax + t * dx), ey = py - (ay + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(const Rgb& a, double s) { return {a.r * s, a.g * s, a.b * s}; }

// The cover at one point before its slopes are known: colour, height above the
// sphere (radians) and gloss.
struct Relief {
    Rgb albedo;
    double height = 0;
    double gloss = 0;
};

class CoverPainter {
public:
    CoverPainter(const SeamCurve& seam, const BallStyle& style) : seam_(seam), style_(style), grain_(17), tone_(91) {}

    Relief At(const Vec3& d) const {
        const double grain = grain_.Fractal(d * (1.0 / style_.grainSize), style_.grainOctaves);
        const double tone = tone_.Fractal(d * (0.5 / style_.grainSize), 2);
        Relief leather{Scale(style_.leather, 1 + style_.grainTone * tone), style_.grainDepth * grain,
                       style_.leatherGloss};

        SeamCurve::Nearest near;
        const double reach = style_.outerOffset + style_.slant + style_.threadRadius * 2;
        if (!seam_.Find(d, reach, near)) return leather;
        const double offset = std::abs(near.offset);
        // The groove where the two cover pieces meet.
        const double groove = style_.grooveWidth * 1.5;
        if (offset < groove) {
            const double g = offset / groove;
            leather.albedo = Scale(leather.albedo, 0.78 + 0.22 * g * g);
            leather.height -= style_.threadHeight * 0.4 * (1 - g * g);
        }
        const double spacing = seam_.Length() / style_.stitches;
        double closest = 1e9;
        const int k0 = static_cast<int>(std::floor(near.arc / spacing));
        for (int k = k0 - 2; k <= k0 + 1; ++k) {
            const double start = k * spacing;
            closest = std::min(closest, SegmentDistance(near.arc, offset, start, style_.innerOffset,
                                                        start + style_.slant, style_.outerOffset));
        }
        const double r = style_.threadRadius;
        if (closest < r) {
            // A round thread: its top catches the light, its flanks turn away.
            const double q = closest / r;
            const double round = std::sqrt(std::max(0.0, 1 - q * q));
            return {Scale(style_.thread, 0.8 + 0.2 * round), style_.threadHeight * round, style_.threadGloss};
        }
        if (closest < r * 1.7) {
            // The thread's contact shadow in the leather, deepest at the stitch hole.
            const double q = (closest - r) / (r * 0.7);
            leather.albedo = Mix(Scale(leather.albedo, 0.7), leather.albedo, q * q);
        }
        return leather;
    }

private:
    const SeamCurve& seam_;
    const BallStyle& style_;
    SolidNoise grain_;
    SolidNoise tone_;
};

// The slope of the height over the sphere at a texel, from its neighbours on the
// same face: the tangent vector g with h(d + e) ~ h(d) + g . e.
Vec3 Gradient(const CubeMap<5>& relief, int face, int i, int j) {
    const int n = relief.FaceSize();
    const int i0 = std::max(i - 1, 0), i1 = std::min(i + 1, n - 1);
    const int j0 = std::max(j - 1, 0), j1 = std::min(j + 1, n - 1);
    const Vec3 eu = relief.Direction(face, i1, j) - relief.Direction(face, i0, j);
    const Vec3 ev = relief.Direction(face, i, j1) - relief.Direction(face, i, j0);
    const double hu = relief.At(face, i1, j)[3] - relief.At(face, i0, j)[3];
    const double hv = relief.At(face, i, j1)[3] - relief.At(face, i, j0)[3];
    // g = a eu + b ev with g . eu = hu and g . ev = hv.
    const double uu = eu.Dot(eu), uv = eu.Dot(ev), vv = ev.Dot(ev);
    const double det = uu * vv - uv * uv;
    if (det <= 0) return {};
    const double a = (hu * vv - hv * uv) / det, b = (hv * uu - hu * uv) / det;
    return eu * a + ev * b;
}

}  // namespace

BallTexture::BallTexture(const SeamCurve& seam, const BallStyle& style, int faceSize)
    : style_(style), cover_(faceSize) {
    const CoverPainter painter(seam, style_);
    CubeMap<5> relief(faceSize);
    relief.Fill([&](const Vec3& d) {
        const Relief r = painter.At(d);
        return CubeMap<5>::Texel{static_cast<float>(r.albedo.r), static_cast<float>(r.albedo.g),
                                 static_cast<float>(r.albedo.b), static_cast<float>(r.height),
                                 static_cast<float>(r.gloss)};
    });
    ParallelFor(6 * faceSize, [&](int row) {
        const int face = row / faceSize, j = row % faceSize;
        for (int i = 0; i < faceSize; ++i) {
            const auto& r = relief.At(face, i, j);
            // A surface tilted by the slope: the normal leans down the slope.
            const Vec3 tilt = Gradient(relief, face, i, j) * -1.0;
            cover_.At(face, i, j) = CoverTexel{{r[0], r[1], r[2]}, tilt, r[4]}.Packed();
        }
    });
}

}  // namespace kovalt::assets

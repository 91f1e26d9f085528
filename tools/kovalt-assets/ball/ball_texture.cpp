#include "tools/kovalt-assets/ball/ball_texture.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace kovalt::assets {

namespace {

// Face f, texel coordinates (u, v) in [-1, 1] -> direction, and back.
Vec3 FaceDirection(int face, double u, double v)
{
    switch (face) {
    case 0: return {1, v, -u};
    case 1: return {-1, v, u};
    case 2: return {u, 1, -v};
    case 3: return {u, -1, v};
    case 4: return {u, v, 1};
    default: return {-u, v, -1};
    }
}

void FaceCoordinates(const Vec3& d, int& face, double& u, double& v)
{
    const double ax = std::abs(d.x), ay = std::abs(d.y), az = std::abs(d.z);
    if (ax >= ay && ax >= az) {
        face = d.x > 0 ? 0 : 1;
        u = (d.x > 0 ? -d.z : d.z) / ax;
        v = d.y / ax;
    } else if (ay >= az) {
        face = d.y > 0 ? 2 : 3;
        u = d.x / ay;
        v = (d.y > 0 ? -d.z : d.z) / ay;
    } else {
        face = d.z > 0 ? 4 : 5;
        u = (d.z > 0 ? d.x : -d.x) / az;
        v = d.y / az;
    }
}

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    const double ex = px - (ax + t * dx), ey = py - (ay + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

Rgb Mix(const Rgb& a, const Rgb& b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Scale(const Rgb& a, double s) { return {a.r * s, a.g * s, a.b * s}; }

}  // namespace

BallTexture::BallTexture(const SeamCurve& seam, const BallStyle& style, int faceSize)
    : size_(faceSize), texels_(static_cast<std::size_t>(6) * faceSize * faceSize * 3)
{
    std::vector<std::thread> workers;
    for (int face = 0; face < 6; ++face) {
        workers.emplace_back([this, face, &seam, &style] {
            for (int j = 0; j < size_; ++j) {
                for (int i = 0; i < size_; ++i) {
                    const double u = (i + 0.5) / size_ * 2 - 1, v = (j + 0.5) / size_ * 2 - 1;
                    const Rgb c = Shade(seam, style, FaceDirection(face, u, v).Normalized());
                    float* t = &texels_[((static_cast<std::size_t>(face) * size_ + j) * size_ + i) * 3];
                    t[0] = static_cast<float>(c.r);
                    t[1] = static_cast<float>(c.g);
                    t[2] = static_cast<float>(c.b);
                }
            }
        });
    }
    for (auto& worker : workers)
        worker.join();
}

Rgb BallTexture::Shade(const SeamCurve& seam, const BallStyle& style, const Vec3& d) const
{
    Rgb leather = style.leather;
    SeamCurve::Nearest near;
    const double reach = style.outerOffset + style.slant + style.threadRadius * 2;
    if (!seam.Find(d, reach, near))
        return leather;
    const double offset = std::abs(near.offset);
    // The groove where the two cover pieces meet.
    if (offset < style.grooveWidth * 1.5) {
        const double g = std::clamp(offset / (style.grooveWidth * 1.5), 0.0, 1.0);
        leather = Scale(leather, 0.72 + 0.28 * g * g);
    }
    const double spacing = seam.Length() / style.stitches;
    double closest = 1e9;
    const int k0 = static_cast<int>(std::floor(near.arc / spacing));
    for (int k = k0 - 2; k <= k0 + 1; ++k) {
        const double start = k * spacing;
        closest = std::min(closest, SegmentDistance(near.arc, offset, start, style.innerOffset,
                                                    start + style.slant, style.outerOffset));
    }
    const double r = style.threadRadius;
    if (closest < r) {
        const double q = closest / r;
        const double round = std::sqrt(std::max(0.0, 1 - q * q));
        return Scale(style.thread, 0.55 + 0.5 * round);
    }
    if (closest < r * 1.6) {
        // The thread's shadow in the leather and the stitch holes.
        const double q = (closest - r) / (r * 0.6);
        return Mix(Scale(leather, 0.78), leather, q);
    }
    return leather;
}

Rgb BallTexture::Sample(const Vec3& direction) const
{
    int face;
    double u, v;
    FaceCoordinates(direction, face, u, v);
    const double fx = std::clamp((u + 1) * 0.5 * size_ - 0.5, 0.0, size_ - 1.0);
    const double fy = std::clamp((v + 1) * 0.5 * size_ - 0.5, 0.0, size_ - 1.0);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, size_ - 1), y1 = std::min(y0 + 1, size_ - 1);
    const double tx = fx - x0, ty = fy - y0;
    const float* base = &texels_[static_cast<std::size_t>(face) * size_ * size_ * 3];
    auto at = [&](int x, int y) { return base + (static_cast<std::size_t>(y) * size_ + x) * 3; };
    const float *a = at(x0, y0), *b = at(x1, y0), *c = at(x0, y1), *e = at(x1, y1);
    Rgb out;
    double* channels[3] = {&out.r, &out.g, &out.b};
    for (int ch = 0; ch < 3; ++ch) {
        const double top = a[ch] + (b[ch] - a[ch]) * tx;
        const double bottom = c[ch] + (e[ch] - c[ch]) * tx;
        *channels[ch] = top + (bottom - top) * ty;
    }
    return out;
}

}  // namespace kovalt::assets

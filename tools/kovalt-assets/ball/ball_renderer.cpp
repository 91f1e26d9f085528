#include "tools/kovalt-assets/ball/ball_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kovalt::assets {

namespace {

// Sample offsets inside an outline pixel (a 4-rook pattern).
constexpr double JITTER[4][2] = {{0.375, 0.125}, {0.875, 0.375}, {0.125, 0.625}, {0.625, 0.875}};

const Vec3 LIGHT = Vec3{-0.45, 0.55, 0.72}.Normalized();
const Vec3 HALFWAY = (LIGHT + Vec3{0, 0, 1}).Normalized();

std::uint8_t Byte(double v) { return static_cast<std::uint8_t>(std::clamp(v * 255.0 + 0.5, 0.0, 255.0)); }

}  // namespace

BallRenderer::BallRenderer(const ExposedCover& cover, const BallStyle& style, int size, const Mat3& orientation)
    : cover_(cover), style_(style), size_(size) {
    const double radius = size / 2.0 - 1.5;
    const double centre = size / 2.0;
    const Mat3 toBall = orientation.Transposed();
    const auto add = [&](int pixel, double x, double y, double weight) {
        const double rr = x * x + y * y;
        if (rr >= 1) return;
        Sample s;
        s.pixel = pixel;
        s.weight = static_cast<float>(weight);
        s.normal = {x, y, std::sqrt(1 - rr)};
        s.spot = cover_.Locate(toBall * s.normal);
        s.east = orientation * s.spot.east;
        s.south = orientation * s.spot.south;
        samples_.push_back(s);
    };
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const double dx = (px + 0.5 - centre) / radius, dy = (centre - py - 0.5) / radius;
            const double distance = std::hypot(dx, dy);
            if (distance > 1 + 1.0 / radius) continue;
            // Inside the outline the exposed cover is already filtered to about a
            // texel a pixel, so one sample is enough there.
            if (distance < 1 - 1.0 / radius) {
                add(py * size + px, dx, dy, 1.0);
                continue;
            }
            for (const auto& jitter : JITTER)
                add(py * size + px, (px + jitter[0] - centre) / radius, (centre - py - jitter[1]) / radius, 0.25);
        }
    }
}

Surface BallRenderer::Render(double turn) const {
    std::vector<float> rgba(static_cast<std::size_t>(size_) * size_ * 4, 0.0f);
    const double shift = cover_.Shift(turn);
    for (const auto& s : samples_) {
        const auto t = cover_.Read(s.spot, shift);
        // The raised thread and the grain lean the surface a little. The light is
        // taken linearly in the lean, so lighting the exposure's mean lean is the
        // mean of lighting each moment's, as a camera would record it; the gloss
        // follows the smooth ball, a highlight fixed to the light.
        const Vec3 leaning = s.normal + s.east * t[3] + s.south * t[4];
        const double diffuse = std::max(0.0, leaning.Dot(LIGHT));
        double specular = std::max(0.0, s.normal.Dot(HALFWAY));
        specular *= specular;
        specular *= specular;
        specular *= specular;
        specular *= specular;
        specular *= t[5];
        const double light = 0.34 + 0.68 * diffuse;
        const double rim = 0.85 + 0.15 * s.normal.z;
        const double grazing = 1 - s.normal.z;
        const double shade = light * rim + style_.sheen * grazing * grazing * (0.5 + 0.5 * diffuse);
        float* out = &rgba[static_cast<std::size_t>(s.pixel) * 4];
        // Each sample stays within full coverage, so the premultiplied sum never exceeds alpha.
        for (int ch = 0; ch < 3; ++ch)
            out[ch] += s.weight * static_cast<float>(std::min(1.0, t[static_cast<std::size_t>(ch)] * shade + specular));
        out[3] += s.weight;
    }

    Surface surface = MakeSurface(size_, size_);
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int py = 0; py < size_; ++py) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(py) * stride);
        for (int px = 0; px < size_; ++px) {
            const float* p = &rgba[(static_cast<std::size_t>(py) * size_ + px) * 4];
            row[px] = static_cast<std::uint32_t>(Byte(p[3])) << 24 | static_cast<std::uint32_t>(Byte(p[0])) << 16 |
                      static_cast<std::uint32_t>(Byte(p[1])) << 8 | Byte(p[2]);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace kovalt::assets

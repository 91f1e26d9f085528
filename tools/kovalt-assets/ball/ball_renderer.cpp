#include "tools/kovalt-assets/ball/ball_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kovalt::assets {

namespace {

// Sample offsets inside a pixel (an 8-rook pattern).
constexpr double JITTER[8][2] = {{0.5625, 0.0625}, {0.0625, 0.3125}, {0.8125, 0.4375}, {0.3125, 0.9375},
                                 {0.9375, 0.6875}, {0.4375, 0.5625}, {0.6875, 0.8125}, {0.1875, 0.1875}};

const Vec3 LIGHT = Vec3{-0.45, 0.55, 0.72}.Normalized();
const Vec3 HALFWAY = (LIGHT + Vec3{0, 0, 1}).Normalized();

std::uint8_t Byte(double v) { return static_cast<std::uint8_t>(std::clamp(v * 255.0 + 0.5, 0.0, 255.0)); }

}  // namespace

Surface BallRenderer::Render(int size, const std::vector<Mat3>& exposures) const
{
    Surface surface = MakeSurface(size, size);
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const double radius = size / 2.0 - 1.5;
    const double centre = size / 2.0;
    const int exposureCount = static_cast<int>(exposures.size());
    const int samples = std::max(exposureCount, 4);
    std::vector<Mat3> inverse;
    for (const auto& m : exposures)
        inverse.push_back(m.Transposed());

    for (int py = 0; py < size; ++py) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(py) * stride);
        for (int px = 0; px < size; ++px) {
            double r = 0, g = 0, b = 0, covered = 0;
            const double dx0 = (px + 0.5 - centre) / radius, dy0 = (centre - py - 0.5) / radius;
            if (dx0 * dx0 + dy0 * dy0 > 1.1) {
                row[px] = 0;
                continue;
            }
            for (int s = 0; s < samples; ++s) {
                const double x = (px + JITTER[s % 8][0] - centre) / radius;
                const double y = (centre - py - JITTER[s % 8][1]) / radius;
                const double rr = x * x + y * y;
                if (rr >= 1)
                    continue;
                const Vec3 normal{x, y, std::sqrt(1 - rr)};
                const Mat3& toBall = inverse[static_cast<std::size_t>(s * exposureCount / samples)];
                const Rgb albedo = texture_.Sample(toBall * normal);
                const double diffuse = std::max(0.0, normal.Dot(LIGHT));
                double specular = std::max(0.0, normal.Dot(HALFWAY));
                specular *= specular;
                specular *= specular;
                specular *= specular;
                specular *= specular;
                const double light = 0.36 + 0.66 * diffuse;
                const double rim = 0.85 + 0.15 * normal.z;
                r += (albedo.r * light * rim + 0.16 * specular);
                g += (albedo.g * light * rim + 0.16 * specular);
                b += (albedo.b * light * rim + 0.16 * specular);
                covered += 1;
            }
            if (covered == 0) {
                row[px] = 0;
                continue;
            }
            const double alpha = covered / samples;
            // Premultiplied: the sums already carry the coverage.
            row[px] = static_cast<std::uint32_t>(Byte(alpha)) << 24 | static_cast<std::uint32_t>(Byte(r / samples)) << 16 |
                      static_cast<std::uint32_t>(Byte(g / samples)) << 8 | Byte(b / samples);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace kovalt::assets

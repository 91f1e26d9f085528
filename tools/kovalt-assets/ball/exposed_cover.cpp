#include "tools/kovalt-assets/ball/exposed_cover.h"

#include <algorithm>
#include <cmath>

#include "tools/kovalt-assets/core/parallel.h"

namespace kovalt::assets {

namespace {

struct Frame {
    Vec3 point, east, south;
};

// The point at latitude beta from the axis and longitude lambda around it, with
// the directions in which lambda and beta grow there.
Frame SpinFrame(const Vec3& a, const Vec3& u, const Vec3& v, double beta, double lambda) {
    const double cb = std::cos(beta), sb = std::sin(beta), cl = std::cos(lambda), sl = std::sin(lambda);
    const Vec3 radial = u * cl + v * sl;
    return {a * cb + radial * sb, v * cl - u * sl, a * -sb + radial * cb};
}

}  // namespace

ExposedCover::ExposedCover(const CoverMap& cover, const Vec3& axis, double smear, int columns)
    : axis_(axis.Normalized()),
      columns_(columns),
      rows_(columns / 2),
      texels_(static_cast<std::size_t>(columns) * (columns / 2)) {
    const Vec3 helper = std::abs(axis_.x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    u_ = helper.Cross(axis_).Normalized();
    v_ = axis_.Cross(u_);
    std::vector<Vec3> radial(static_cast<std::size_t>(columns_)), east(static_cast<std::size_t>(columns_));
    for (int column = 0; column < columns_; ++column) {
        const double lambda = 2 * M_PI * column / columns_;
        radial[static_cast<std::size_t>(column)] = u_ * std::cos(lambda) + v_ * std::sin(lambda);
        east[static_cast<std::size_t>(column)] = v_ * std::cos(lambda) - u_ * std::sin(lambda);
    }
    ParallelFor(rows_, [&](int row) {
        const double beta = M_PI * (row + 0.5) / rows_;
        const double cb = std::cos(beta), sb = std::sin(beta);
        for (int column = 0; column < columns_; ++column) {
            const Vec3& r = radial[static_cast<std::size_t>(column)];
            const Frame f{axis_ * cb + r * sb, east[static_cast<std::size_t>(column)], axis_ * -sb + r * cb};
            const CoverTexel t = CoverTexel::From(cover.Sample(f.point));
            At(column, row) = {static_cast<float>(t.albedo.r),          static_cast<float>(t.albedo.g),
                               static_cast<float>(t.albedo.b),          static_cast<float>(t.tilt.Dot(f.east)),
                               static_cast<float>(t.tilt.Dot(f.south)), static_cast<float>(t.gloss)};
        }
    });
    // A real shutter opens and closes over a moment, so a streak fades in and out
    // rather than starting and stopping hard: two running means, a long one and a
    // short one, weigh the exposure as a trapezoid of the same total span.
    Smear(smear * 0.7);
    Smear(smear * 0.3);
}

void ExposedCover::Smear(double smear) {
    // Window length in columns; each row is periodic and read back linearly
    // between columns, so the mean over the window is the integral of that
    // polyline from a column to `width` columns on, divided by the width.
    const double width = std::min(smear, 2 * M_PI) / (2 * M_PI) * columns_;
    if (width < 1e-6) return;
    const int n = columns_;
    const int whole = static_cast<int>(width);
    const double f = width - whole;
    ParallelFor(rows_, [&](int row) {
        // The row and, after it, as much of its start again as the window reaches past the end.
        std::vector<Texel> line(static_cast<std::size_t>(n + whole + 2));
        for (int k = 0; k < n + whole + 2; ++k) line[static_cast<std::size_t>(k)] = At(k % n, row);
        const auto edge = [&](int k, std::size_t ch) {
            return 0.5 * (static_cast<double>(line[static_cast<std::size_t>(k)][ch]) +
                          line[static_cast<std::size_t>(k) + 1][ch]);
        };
        for (std::size_t ch = 0; ch < 6; ++ch) {
            // A running sum over the whole columns of the window, plus the part column at its end.
            double sum = 0;
            for (int k = 0; k < whole; ++k) sum += edge(k, ch);
            for (int column = 0; column < n; ++column) {
                const double a = line[static_cast<std::size_t>(column + whole)][ch];
                const double b = line[static_cast<std::size_t>(column + whole) + 1][ch];
                At(column, row)[ch] = static_cast<float>((sum + f * a + 0.5 * f * f * (b - a)) / width);
                sum += edge(column + whole, ch) - edge(column, ch);
            }
        }
    });
}

ExposedCover::Spot ExposedCover::Locate(const Vec3& direction) const {
    const double z = std::clamp(direction.Dot(axis_), -1.0, 1.0);
    const double beta = std::acos(z);
    double lambda = std::atan2(direction.Dot(v_), direction.Dot(u_));
    if (lambda < 0) lambda += 2 * M_PI;
    const Frame f = SpinFrame(axis_, u_, v_, beta, lambda);
    return {lambda / (2 * M_PI) * columns_, std::clamp(beta / M_PI * rows_ - 0.5, 0.0, rows_ - 1.0), f.east, f.south};
}

double ExposedCover::Shift(double turn) const {
    const double columns = turn / (2 * M_PI) * columns_;
    return columns - std::floor(columns / columns_) * columns_;
}

ExposedCover::Texel ExposedCover::Read(const Spot& spot, double shift) const {
    double fx = spot.column - shift;
    if (fx < 0) fx += columns_;
    const int x0 = std::min(static_cast<int>(fx), columns_ - 1), y0 = static_cast<int>(spot.row);
    const int x1 = (x0 + 1) % columns_, y1 = std::min(y0 + 1, rows_ - 1);
    const float tx = static_cast<float>(fx - x0), ty = static_cast<float>(spot.row - y0);
    return Bilinear(At(x0, y0), At(x1, y0), At(x0, y1), At(x1, y1), tx, ty);
}

}  // namespace kovalt::assets

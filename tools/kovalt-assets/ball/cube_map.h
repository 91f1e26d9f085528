#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "tools/kovalt-assets/core/parallel.h"
#include "tools/kovalt-assets/core/vec3.h"

namespace kovalt::assets {

// Face f and face coordinates (u, v) in [-1, 1] -> a direction (not unit length), and back.
Vec3 CubeFaceDirection(int face, double u, double v);
void CubeFaceCoordinates(const Vec3& direction, int& face, double& u, double& v);

// Bilinear mix of four texels: a and b along a row, c and d the next row.
template <typename Texel>
Texel Bilinear(const Texel& a, const Texel& b, const Texel& c, const Texel& d, float tx, float ty) {
    Texel out;
    for (std::size_t k = 0; k < out.size(); ++k) {
        const float top = a[k] + (b[k] - a[k]) * tx;
        const float bottom = c[k] + (d[k] - c[k]) * tx;
        out[k] = top + (bottom - top) * ty;
    }
    return out;
}

// A function over the unit sphere stored on the six faces of a cube, N floats a
// texel, read back with bilinear filtering.
template <std::size_t N>
class CubeMap {
public:
    using Texel = std::array<float, N>;

    explicit CubeMap(int faceSize) : size_(faceSize), texels_(static_cast<std::size_t>(6) * faceSize * faceSize) {}

    int FaceSize() const { return size_; }

    // The unit direction through the centre of texel (i, j) of a face.
    Vec3 Direction(int face, int i, int j) const {
        return CubeFaceDirection(face, (i + 0.5) / size_ * 2 - 1, (j + 0.5) / size_ * 2 - 1).Normalized();
    }

    Texel& At(int face, int i, int j) { return texels_[Index(face, i, j)]; }
    const Texel& At(int face, int i, int j) const { return texels_[Index(face, i, j)]; }

    // Sets every texel to texel(direction), rows spread over the workers.
    template <typename Fn>
    void Fill(const Fn& texel) {
        ParallelFor(6 * size_, [&](int row) {
            const int face = row / size_, j = row % size_;
            for (int i = 0; i < size_; ++i) At(face, i, j) = texel(Direction(face, i, j));
        });
    }

    Texel Sample(const Vec3& direction) const {
        int face;
        double u, v;
        CubeFaceCoordinates(direction, face, u, v);
        const double fx = std::clamp((u + 1) * 0.5 * size_ - 0.5, 0.0, size_ - 1.0);
        const double fy = std::clamp((v + 1) * 0.5 * size_ - 0.5, 0.0, size_ - 1.0);
        const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
        const int x1 = std::min(x0 + 1, size_ - 1), y1 = std::min(y0 + 1, size_ - 1);
        const float tx = static_cast<float>(fx - x0), ty = static_cast<float>(fy - y0);
        return Bilinear(At(face, x0, y0), At(face, x1, y0), At(face, x0, y1), At(face, x1, y1), tx, ty);
    }

private:
    std::size_t Index(int face, int i, int j) const { return (static_cast<std::size_t>(face) * size_ + j) * size_ + i; }

    int size_;
    std::vector<Texel> texels_;
};

}  // namespace kovalt::assets

/*
 * Small vector and rotation math for 3D work, in doubles and with column vectors. Rotations are
 * built from an axis and angle, or from two directions through Align, which derives the axis and
 * angle and passes them to Rotation.
 */
#pragma once

#include <cmath>

namespace kovalt::assets {

struct Vec3 {
    double x = 0, y = 0, z = 0;

    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(double s) const { return {x * s, y * s, z * s}; }
    double Dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
    Vec3 Cross(const Vec3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double Length() const { return std::sqrt(Dot(*this)); }
    Vec3 Normalized() const {
        const double l = Length();
        // A zero vector comes back unchanged, which avoids a division by zero.
        return l > 0 ? *this * (1.0 / l) : *this;
    }
};

// Row-major 3x3 rotation.
struct Mat3 {
    double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    Vec3 operator*(const Vec3& v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    // In a product a * b applied to a vector, b acts first and a second.
    Mat3 operator*(const Mat3& o) const {
        Mat3 r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        return r;
    }
    // For a rotation the transpose is also the inverse.
    Mat3 Transposed() const {
        Mat3 r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
        return r;
    }

    // Right-handed rotation by angle (radians) about a unit axis.
    static Mat3 Rotation(const Vec3& axis, double angle) {
        // Normalizing again tolerates an axis of any nonzero length, such as the raw cross product
        // passed by Align.
        const Vec3 a = axis.Normalized();
        // Rodrigues' formula. For the z axis and a quarter turn, c is 0 and s is 1, so m[1][0] is
        // 1 and x turns into y.
        const double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
        Mat3 r;
        r.m[0][0] = t * a.x * a.x + c;
        r.m[0][1] = t * a.x * a.y - s * a.z;
        r.m[0][2] = t * a.x * a.z + s * a.y;
        r.m[1][0] = t * a.x * a.y + s * a.z;
        r.m[1][1] = t * a.y * a.y + c;
        r.m[1][2] = t * a.y * a.z - s * a.x;
        r.m[2][0] = t * a.x * a.z - s * a.y;
        r.m[2][1] = t * a.y * a.z + s * a.x;
        r.m[2][2] = t * a.z * a.z + c;
        return r;
    }

    // The shortest rotation taking unit vector from onto unit vector to.
    static Mat3 Align(const Vec3& from, const Vec3& to) {
        const Vec3 f = from.Normalized(), t = to.Normalized();
        const Vec3 axis = f.Cross(t);
        const double s = axis.Length(), c = f.Dot(t);
        // A vanishing cross product means the directions are parallel or opposite, and it gives no
        // usable axis.
        if (s < 1e-9) {
            if (c > 0) return Mat3{};
            // Opposite directions need a half turn about any perpendicular axis. The helper is
            // picked to be far from parallel to f: for f = (1, 0, 0) it is y, and the cross
            // product gives z.
            const Vec3 other = std::abs(f.x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
            return Rotation(f.Cross(other), M_PI);
        }
        return Rotation(axis, std::atan2(s, c));
    }
};

}  // namespace kovalt::assets

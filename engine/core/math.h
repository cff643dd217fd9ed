// Small value types of the engine: vectors, rotations, colours, rectangles.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

namespace mathf {
inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// The lower bound is applied first, so if lo is above hi the result is hi.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// The clamped t keeps the result between a and b: Lerp(10, 20, 1.5) gives 20, where LerpUnclamped
// gives 25.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The equality test avoids dividing by zero. A falling range works too: InverseLerp(10, 0, 2.5) is
// -7.5 / -10 = 0.75.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float MoveTowards(float cur, float target, float maxDelta) {
    // Landing exactly on the target prevents overshoot and jitter: from 0 to 5 with maxDelta 3 the
    // calls give 3, then 5.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// The tolerance is 1e-5 up to magnitude 1 and grows with the larger value beyond that; near 1000
// it is 0.01.
inline bool Approximately(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max({1.0f, std::fabs(a), std::fabs(b)}); }
// Rounding down, not towards zero, wraps negative input upwards: Repeat(-30, 360) is -30 + 360 =
// 330. The clamp catches rounding that would land just outside the range. length must be positive.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Folds a period of twice the length into a rise and a fall: with length 3, t = 4 stays 4 in the
// period of 6 and gives 3 - 1 = 2.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // This cubic has zero slope at both ends, so motion eases in and out; t = 0.25 becomes 0.0625
    // * 2.5 = 0.15625.
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}
// Signed smallest difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    // Wrapping first leaves one correction to make. From 350 to 10, -340 wraps to 20; from 10 to
    // 350, 340 becomes -20.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
}  // namespace mathf

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares components exactly; values that went through arithmetic may need a tolerance
    // instead.
    bool operator==(const Vec2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    float SqrMagnitude() const { return x * x + y * y; }
    // A vector too short to have a reliable direction gives zero, so callers get no division by
    // zero but must expect a result that is not unit length.
    Vec2 Normalized() const { float m = Magnitude(); return m > 1e-6f ? *this / m : Vec2{}; }
    static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Magnitude(); }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { t = mathf::Clamp01(t); return a + (b - a) * t; }
    static Vec2 MoveTowards(Vec2 cur, Vec2 target, float maxDelta) {
        Vec2 d = target - cur;
        float m = d.Magnitude();
        // The zero test matters when maxDelta is negative: the first test then fails even at
        // distance 0, and the division below would produce NaN.
        if (m <= maxDelta || m == 0.0f) return target;
        return cur + d / m * maxDelta;
    }
};
inline Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Conversions run both ways without a cast, so a Vec3 that passes through a Vec2 comes back
    // with z = 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}  // NOLINT: implicit like the game expects
    constexpr operator Vec2() const { return {x, y}; }                // NOLINT
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    bool operator==(const Vec3&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const { float m = Magnitude(); return m > 1e-6f ? *this / m : Vec3{}; }
    static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: swapping a and b flips the sign. x cross y gives +z.
    static Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { t = mathf::Clamp01(t); return a + (b - a) * t; }
    static Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    // Moves along the straight line in all three axes, so a difference in z uses up part of
    // maxDelta.
    static Vec3 MoveTowards(Vec3 cur, Vec3 target, float maxDelta) {
        Vec3 d = target - cur;
        float m = d.Magnitude();
        if (m <= maxDelta || m == 0.0f) return target;
        return cur + d / m * maxDelta;
    }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
};
inline Vec3 operator*(float s, Vec3 v) { return v * s; }

// Rotation as a unit quaternion. The game turns things about z; the z-angle
// helpers read and build such rotations in degrees.
struct Quat {
    // The defaults are the identity rotation. The rotation and inverse operators below rely on
    // unit length.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat Identity() { return {}; }
    static Quat AngleAxis(float degrees, Vec3 axis) {
        Vec3 a = axis.Normalized();
        // A quaternion stores half the angle: 90 degrees about z gives z = w = 0.7071. The axis
        // may have any length, but must not be zero.
        float h = degrees * mathf::kDeg2Rad * 0.5f;
        float s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    static Quat EulerZ(float degrees) { return AngleAxis(degrees, {0, 0, 1}); }
    // Z, then X, then Y, as Euler angles in degrees are usually applied.
    static Quat Euler(float xDeg, float yDeg, float zDeg) {
        // Products apply from right to left, so the z rotation, written last, acts first.
        return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
    }
    // The combined rotation applies o first and then this one, so a world rotation is parent *
    // local and swapping the operands changes the result.
    Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 operator*(Vec3 v) const {
        // Gives the same result as q * v * inverse(q) with two cross products. For 90 degrees
        // about z and v = (1, 0, 0), t is (0, 1.414, 0), t * w is (0, 1, 0) and the last term is
        // (-1, 0, 0), which sums to (0, 1, 0).
        Vec3 u{x, y, z};
        Vec3 t = Vec3::Cross(u, v) * 2.0f;
        return v + t * w + Vec3::Cross(u, t);
    }
    // Negating the vector part is the true inverse only at unit length.
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        // Removes the length error that repeated products build up; an all-zero quaternion becomes
        // the identity.
        return m > 0 ? Quat{x / m, y / m, z / m, w / m} : Quat{};
    }
    // The angle about z in degrees, in [0, 360), of the rotation's effect on the x axis.
    float ZAngle() const {
        Vec3 r = (*this) * Vec3{1, 0, 0};
        float a = std::atan2(r.y, r.x) * mathf::kRad2Deg;
        // atan2 gives negative angles for the lower half turn, so -90 is reported as 270.
        return a < 0 ? a + 360.0f : a;
    }
    bool operator==(const Quat&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // From 0xRRGGBB and an alpha.
    static constexpr Color Hex(unsigned rgb, float a = 1) {
        // Each channel is masked to 8 bits, so bits above the low 24 are ignored: 0xFF8000 gives r
        // = 1, g = 128 / 255 = 0.502, b = 0.
        return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
    }
    static Color Lerp(Color p, Color q, float t) {
        t = mathf::Clamp01(t);
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

// Touching rectangles share no point: with x = 0, width = 10 and a neighbour at x = 10, the point
// at 10 is in the neighbour only. A zero width or height contains nothing.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // Left and bottom edges inside, right and top edges outside.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine

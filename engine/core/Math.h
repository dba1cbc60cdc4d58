#pragma once
// Script maths: vectors, rotators, transforms, colours and the float helpers, all in single precision
// with the engine's conventions (X forward, Y right, Z up; angles in degrees; left-handed rotations).
// Every helper has a defined result for every input: float-to-int conversions saturate and map NaN to 0.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace veska {

inline constexpr float kPi = 3.1415926535897932f;
inline constexpr float kSmallNumber = 1.e-8f;
inline constexpr float kKindaSmallNumber = 1.e-4f;

// ---- Float helpers ----

// Conversions to int32: NaN gives 0, values beyond the int32 range give INT32_MIN or INT32_MAX.
int32_t TruncToInt(float value);
int32_t FloorToInt(float value);
int32_t CeilToInt(float value);
// Halves round up (towards +infinity): 2.5 -> 3, -2.5 -> -2.
int32_t RoundToInt(float value);

// NaN in `value` gives `hi` (neither comparison holds).
template <typename T>
constexpr T Clamp(T value, T lo, T hi) {
    return value < lo ? lo : value < hi ? value : hi;
}
template <typename T>
constexpr T Abs(T value) {
    return value < T(0) ? -value : value;
}
// -1, 0 or 1.
template <typename T>
constexpr T Sign(T value) {
    return value > T(0) ? T(1) : value < T(0) ? T(-1) : T(0);
}

float Lerp(float a, float b, float alpha);
bool IsNearlyEqual(float a, float b, float tolerance = kSmallNumber);
// Remainder with the sign of `x`; 0 when |y| is (nearly) zero.
float FMod(float x, float y);
// Maps `value` from [inA, inB] onto [outA, outB], clamped to the output range. An empty input range
// maps to outB when value >= inB, else to outA.
float MapRangeClamped(float value, float inA, float inB, float outA, float outB);
// Moves towards the target by the fraction clamp(deltaTime * speed, 0, 1) of the distance; speed <= 0
// jumps to the target.
float FInterpTo(float current, float target, float deltaTime, float interpSpeed);

// ---- Vectors ----

struct Rotator;

struct Vector {
    float X = 0.f, Y = 0.f, Z = 0.f;

    constexpr Vector() = default;
    constexpr Vector(float x, float y, float z) : X(x), Y(y), Z(z) {}

    Vector operator+(const Vector& v) const { return {X + v.X, Y + v.Y, Z + v.Z}; }
    Vector operator-(const Vector& v) const { return {X - v.X, Y - v.Y, Z - v.Z}; }
    Vector operator-() const { return {-X, -Y, -Z}; }
    // Component-wise product (scales).
    Vector operator*(const Vector& v) const { return {X * v.X, Y * v.Y, Z * v.Z}; }
    Vector operator*(float s) const { return {X * s, Y * s, Z * s}; }
    Vector operator/(float s) const;
    Vector& operator+=(const Vector& v) { return *this = *this + v; }
    Vector& operator-=(const Vector& v) { return *this = *this - v; }
    Vector& operator*=(float s) { return *this = *this * s; }
    bool operator==(const Vector&) const = default;

    static float DotProduct(const Vector& a, const Vector& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
    static Vector CrossProduct(const Vector& a, const Vector& b);
    static float Distance(const Vector& a, const Vector& b) { return (b - a).Size(); }

    float Size() const;
    float SizeSquared() const { return X * X + Y * Y + Z * Z; }
    // Unit vector, or zero when the squared length is below the tolerance.
    Vector GetSafeNormal(float tolerance = kSmallNumber) const;
    bool IsNearlyZero(float tolerance = kKindaSmallNumber) const;
    bool Equals(const Vector& v, float tolerance = kKindaSmallNumber) const;
    // The direction as a rotator: pitch and yaw, roll 0.
    Rotator Rotation() const;
};

inline Vector operator*(float s, const Vector& v) { return v * s; }

struct Vector2D {
    float X = 0.f, Y = 0.f;

    constexpr Vector2D() = default;
    constexpr Vector2D(float x, float y) : X(x), Y(y) {}

    Vector2D operator+(const Vector2D& v) const { return {X + v.X, Y + v.Y}; }
    Vector2D operator-(const Vector2D& v) const { return {X - v.X, Y - v.Y}; }
    Vector2D operator*(float s) const { return {X * s, Y * s}; }
    Vector2D operator/(float s) const;
    bool operator==(const Vector2D&) const = default;

    static float DotProduct(const Vector2D& a, const Vector2D& b) { return a.X * b.X + a.Y * b.Y; }
    float Size() const;
    float SizeSquared() const { return X * X + Y * Y; }
};

struct IntPoint {
    int32_t X = 0, Y = 0;

    IntPoint operator+(const IntPoint& p) const { return {X + p.X, Y + p.Y}; }
    IntPoint operator-(const IntPoint& p) const { return {X - p.X, Y - p.Y}; }
    bool operator==(const IntPoint&) const = default;
};

// Three signed integers; screens keep a resolution in one (width, height and an unused third).
struct IntVector {
    int32_t X = 0, Y = 0, Z = 0;

    bool operator==(const IntVector&) const = default;
};

// ---- Rotations ----

struct Quat;

struct Rotator {
    float Pitch = 0.f, Yaw = 0.f, Roll = 0.f;

    constexpr Rotator() = default;
    constexpr Rotator(float pitch, float yaw, float roll) : Pitch(pitch), Yaw(yaw), Roll(roll) {}

    Rotator operator+(const Rotator& r) const { return {Pitch + r.Pitch, Yaw + r.Yaw, Roll + r.Roll}; }
    Rotator operator-(const Rotator& r) const { return {Pitch - r.Pitch, Yaw - r.Yaw, Roll - r.Roll}; }
    Rotator operator*(float s) const { return {Pitch * s, Yaw * s, Roll * s}; }
    bool operator==(const Rotator&) const = default;

    // An angle wrapped into [0, 360).
    static float ClampAxis(float angle);
    // An angle wrapped into (-180, 180].
    static float NormalizeAxis(float angle);

    Rotator GetNormalized() const;
    void Normalize() { *this = GetNormalized(); }
    // Every axis wrapped into [0, 360).
    Rotator Clamp() const;
    // True when every axis, normalized, is within the tolerance of zero.
    bool IsNearlyZero(float tolerance = kKindaSmallNumber) const;
    // True when the two describe the same angles up to whole turns, within the tolerance.
    bool Equals(const Rotator& r, float tolerance = kKindaSmallNumber) const;

    // The forward (X) axis of the rotation; GetForwardVector is the same.
    veska::Vector Vector() const { return GetForwardVector(); }
    veska::Vector GetForwardVector() const;
    veska::Vector GetRightVector() const;
    veska::Vector GetUpVector() const;
    // The three at once (the rows of the rotation matrix).
    void GetAxes(veska::Vector& forward, veska::Vector& right, veska::Vector& up) const;
    veska::Vector RotateVector(const veska::Vector& v) const;
    veska::Vector UnrotateVector(const veska::Vector& v) const;
    Quat Quaternion() const;
};

// Unit quaternion, used to compose rotations without the gimbal problems of Euler angles.
struct Quat {
    float X = 0.f, Y = 0.f, Z = 0.f, W = 1.f;

    // a * b applies b first, then a.
    Quat operator*(const Quat& q) const;
    Quat Inverse() const { return {-X, -Y, -Z, W}; }
    Vector RotateVector(const Vector& v) const;
    Vector UnrotateVector(const Vector& v) const { return Inverse().RotateVector(v); }
    Rotator ToRotator() const;
    // Unit length again after rounding has crept in; the identity for a (near) zero quaternion.
    Quat GetNormalized() const;
    // The angular distance to `q` in radians, the short way round.
    float AngularDistance(const Quat& q) const;

    // The shortest rotation that turns direction `from` onto direction `to`. Both are normalized
    // first; a zero vector gives the identity, opposite directions a half turn about an axis
    // perpendicular to `from`.
    static Quat FindBetween(const Vector& from, const Vector& to);
    // Spherical blend from `a` (alpha 0) to `b` (alpha 1) along the shorter arc, normalized.
    static Quat Slerp(const Quat& a, const Quat& b, float alpha);
};

// The rotation from `start` whose forward axis points at `target`. Roll is 0 unless the target lies
// straight above (roll 180) or below; equal points give the zero rotator.
Rotator FindLookAtRotation(const Vector& start, const Vector& target);

// Steps from `current` towards `target` along the shortest way per axis by clamp(deltaTime * speed, 0, 1)
// of the difference. A zero time step or equal rotators keep `current`; speed <= 0 or a difference
// within kKindaSmallNumber jumps to `target`. The result is normalized.
Rotator RInterpTo(const Rotator& current, const Rotator& target, float deltaTime, float interpSpeed);

// ---- Transforms ----

struct Transform {
    Vector Location;
    Rotator Rotation;
    Vector Scale3D{1.f, 1.f, 1.f};

    // Scale, then rotate, then translate.
    Vector TransformPosition(const Vector& v) const;
    // The inverse of TransformPosition; an axis of zero scale maps to 0.
    Vector InverseTransformPosition(const Vector& v) const;
    Vector TransformVector(const Vector& v) const { return Rotation.RotateVector(v * Scale3D); }
    // child * parent: the child's transform expressed in the parent's space.
    Transform operator*(const Transform& parent) const;
    // The inverse of operator*: this transform expressed relative to `parent`, so that
    // GetRelativeTransform(parent) * parent gives this one back (uniform or unit scales).
    Transform GetRelativeTransform(const Transform& parent) const;
    // Location and scale blended linearly, rotation spherically, from `a` (alpha 0) to `b`.
    static Transform Blend(const Transform& a, const Transform& b, float alpha);
};

// True when the two hold the same bits: for memos of float computations, where -0 and 0 (or two
// NaNs) must not stand in for each other. Inline and branch-free; a call to memcmp cost more.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(uint32_t) == 0, "a struct of 32-bit fields without padding");
    using Words = std::array<uint32_t, sizeof(T) / sizeof(uint32_t)>;
    const Words x = std::bit_cast<Words>(a), y = std::bit_cast<Words>(b);
    uint32_t differ = 0;
    for (std::size_t i = 0; i < x.size(); ++i) differ |= x[i] ^ y[i];
    return differ == 0;
}

// ---- Colours ----

struct Color {
    uint8_t R = 0, G = 0, B = 0, A = 0;
    bool operator==(const Color&) const = default;
};

// Linear-space colour, as tints and animation tracks hold it.
struct LinearColor {
    float R = 0.f, G = 0.f, B = 0.f, A = 0.f;

    bool operator==(const LinearColor&) const = default;
    // Clamped to [0, 1] and sRGB-encoded for display; alpha stays linear.
    Color ToSRGB8() const;
};

}  // namespace veska

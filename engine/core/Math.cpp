/*
 * Does the engine's float, vector, rotation, transform and colour arithmetic. Rotators hold
 * degrees; turning one into axes goes through a per-thread cache shared by the axis getters,
 * RotateVector and UnrotateVector. Transforms are combined and blended through quaternions and
 * read back as rotators, because adding angles does not compose rotations. Normalizing and
 * inverting a scale test against a small threshold, so degenerate input gives a default value
 * instead of infinity.
 */
#include "engine/core/Math.h"

#include <bit>
#include <cmath>

namespace veska {
namespace {
constexpr float kDegToRad = kPi / 180.f;
constexpr float kRadToDeg = 180.f / kPi;

// `value` is already whole (or NaN/infinite); double holds every float and the int32 limits exactly.
int32_t SaturateToInt(double value) {
    // Casting NaN or an out-of-range double to int is undefined, so NaN becomes 0 and 3e9 becomes
    // INT32_MAX.
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(value);
}

// A scale of 0 inverts to 0 instead of infinity, so an inverse transform loses the coordinate on
// that axis.
float SafeReciprocal(float s) { return std::fabs(s) <= kSmallNumber ? 0.f : 1.f / s; }

// Rows of the rotation matrix: the rotated X, Y and Z axes (roll first, then pitch, then yaw).
struct Axes {
    Vector x, y, z;
};
// Yaw 90 alone turns X into (0, 1, 0) and Y into (-1, 0, 0); pitch 90 alone turns X into (0, 0,
// 1), so positive pitch looks up.
Axes ComputeRotationAxes(const Rotator& r) {
    const float sp = std::sin(r.Pitch * kDegToRad), cp = std::cos(r.Pitch * kDegToRad);
    const float sy = std::sin(r.Yaw * kDegToRad), cy = std::cos(r.Yaw * kDegToRad);
    const float sr = std::sin(r.Roll * kDegToRad), cr = std::cos(r.Roll * kDegToRad);
    return {{cp * cy, cp * sy, sp},
            {sr * sp * cy - cr * sy, sr * sp * sy + cr * cy, -sr * cp},
            {-(cr * sp * cy + sr * sy), cy * sr - cr * sp * sy, cr * cp}};
}

// The same rotations are turned into axes over and over within a frame (each box of a level for
// every trace and every step of the floor search, each parent for its children), and six sines
// and cosines cost far more than a look-up. Entries are matched on the angles' exact bits, so a
// hit gives what the computation would.
Axes RotationAxes(const Rotator& r) {
    struct Entry {
        uint32_t pitch, yaw, roll;
        bool used;
        Axes axes;
    };
    constexpr uint32_t kEntries = 64;
    // One table per thread, so no lock is needed. Thread storage starts zeroed, so `used` is false
    // and the zero rotator cannot match an empty slot.
    thread_local Entry cache[kEntries];
    const uint32_t pitch = std::bit_cast<uint32_t>(r.Pitch), yaw = std::bit_cast<uint32_t>(r.Yaw), roll = std::bit_cast<uint32_t>(r.Roll);
    const uint32_t hash = (pitch * 0x9E3779B1u) ^ (yaw * 0x85EBCA77u) ^ (roll * 0xC2B2AE3Du);
    // Round angles such as 90 end in zero bits and multiplying keeps those zeros, so higher bits
    // are mixed into the six that the modulo keeps. Rotators that share a slot overwrite each
    // other, which is why the axes are returned by value.
    Entry& e = cache[(hash ^ (hash >> 15)) % kEntries];
    if (e.used && e.pitch == pitch && e.yaw == yaw && e.roll == roll) return e.axes;
    e = {pitch, yaw, roll, true, ComputeRotationAxes(r)};
    return e.axes;
}
}  // namespace

// ---- Float helpers ----

int32_t TruncToInt(float value) { return SaturateToInt(std::trunc(static_cast<double>(value))); }
// Floor and truncation differ below zero: -1.5 gives -2 here and -1 from TruncToInt.
int32_t FloorToInt(float value) { return SaturateToInt(std::floor(static_cast<double>(value))); }
int32_t CeilToInt(float value) { return SaturateToInt(std::ceil(static_cast<double>(value))); }
// In double, so that 0.49999997f does not round up through a float sum of exactly 1.0.
int32_t RoundToInt(float value) { return SaturateToInt(std::floor(static_cast<double>(value) + 0.5)); }

float Lerp(float a, float b, float alpha) { return a + alpha * (b - a); }

bool IsNearlyEqual(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// The result takes the sign of x, so FMod(-5, 3) is -2. A divisor of 0 gives 0, where std::fmod
// would give NaN.
float FMod(float x, float y) {
    if (std::fabs(y) <= kSmallNumber) return 0.f;
    return std::fmod(x, y);
}

float MapRangeClamped(float value, float inA, float inB, float outA, float outB) {
    const float divisor = inB - inA;
    // An input range of no width acts as a step at inB. Otherwise the range may run downwards: 7
    // in 10..5 gives -3 / -5 = 0.6, so outputs 0..100 yield 60.
    const float pct = std::fabs(divisor) <= kSmallNumber ? (value >= inB ? 1.f : 0.f) : (value - inA) / divisor;
    return Lerp(outA, outB, Clamp(pct, 0.f, 1.f));
}

// Covers a share of the remaining distance on each call: from 0 towards 10 with speed 5 and 0.1 s
// it reaches 5, then 7.5. The share is capped at 1, so a long frame lands on the target and not
// past it. A speed of 0 or less jumps straight there.
float FInterpTo(float current, float target, float deltaTime, float interpSpeed) {
    if (interpSpeed <= 0.f) return target;
    const float distance = target - current;
    if (distance * distance < kSmallNumber) return target;
    return current + distance * Clamp(deltaTime * interpSpeed, 0.f, 1.f);
}

// ---- Vectors ----

Vector Vector::operator/(float s) const {
    const float inv = 1.f / s;
    return {X * inv, Y * inv, Z * inv};
}

Vector Vector::CrossProduct(const Vector& a, const Vector& b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

float Vector::Size() const { return std::sqrt(SizeSquared()); }

// The tolerance is compared with the squared length, not the length. A vector of squared length
// exactly 1 is returned unchanged, without rounding.
Vector Vector::GetSafeNormal(float tolerance) const {
    const float squared = SizeSquared();
    if (squared == 1.f) return *this;
    if (squared < tolerance) return {};
    return *this * (1.f / std::sqrt(squared));
}

bool Vector::IsNearlyZero(float tolerance) const {
    return std::fabs(X) <= tolerance && std::fabs(Y) <= tolerance && std::fabs(Z) <= tolerance;
}

bool Vector::Equals(const Vector& v, float tolerance) const { return (*this - v).IsNearlyZero(tolerance); }

// Measuring Z against the horizontal length keeps pitch within -90 to 90 and needs no division, so
// straight up gives 90. A direction carries no roll.
Rotator Vector::Rotation() const {
    return {std::atan2(Z, std::sqrt(X * X + Y * Y)) * kRadToDeg, std::atan2(Y, X) * kRadToDeg, 0.f};
}

Vector2D Vector2D::operator/(float s) const {
    const float inv = 1.f / s;
    return {X * inv, Y * inv};
}

float Vector2D::Size() const { return std::sqrt(SizeSquared()); }

// ---- Rotations ----

float Rotator::ClampAxis(float angle) {
    // The remainder keeps the angle's sign: -90 stays -90 here and becomes 270 in the next step.
    // The result lies in [0, 360).
    angle = std::fmod(angle, 360.f);
    if (angle < 0.f) angle += 360.f;
    // A tiny negative angle plus 360 rounds to 360 in float.
    if (angle >= 360.f) angle = 0.f;
    return angle;
}

// Maps into (-180, 180]: 270 becomes -90, and -180 becomes 180.
float Rotator::NormalizeAxis(float angle) {
    angle = ClampAxis(angle);
    if (angle > 180.f) angle -= 360.f;
    return angle;
}

Rotator Rotator::GetNormalized() const { return {NormalizeAxis(Pitch), NormalizeAxis(Yaw), NormalizeAxis(Roll)}; }

Rotator Rotator::Clamp() const { return {ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll)}; }

// Angles are normalized first, so 360 counts as zero and Equals treats 350 and -10 as the same.
bool Rotator::IsNearlyZero(float tolerance) const {
    return std::fabs(NormalizeAxis(Pitch)) <= tolerance && std::fabs(NormalizeAxis(Yaw)) <= tolerance &&
           std::fabs(NormalizeAxis(Roll)) <= tolerance;
}

bool Rotator::Equals(const Rotator& r, float tolerance) const { return (*this - r).IsNearlyZero(tolerance); }

Vector Rotator::GetForwardVector() const { return RotationAxes(*this).x; }
Vector Rotator::GetRightVector() const { return RotationAxes(*this).y; }
Vector Rotator::GetUpVector() const { return RotationAxes(*this).z; }
void Rotator::GetAxes(veska::Vector& forward, veska::Vector& right, veska::Vector& up) const {
    const Axes a = RotationAxes(*this);
    forward = a.x;
    right = a.y;
    up = a.z;
}

Vector Rotator::RotateVector(const veska::Vector& v) const {
    const Axes a = RotationAxes(*this);
    return a.x * v.X + a.y * v.Y + a.z * v.Z;
}

// The axes are perpendicular unit vectors, so the dot products apply the transposed matrix, which
// is the inverse of RotateVector.
Vector Rotator::UnrotateVector(const veska::Vector& v) const {
    const Axes a = RotationAxes(*this);
    return {veska::Vector::DotProduct(v, a.x), veska::Vector::DotProduct(v, a.y), veska::Vector::DotProduct(v, a.z)};
}

// Uses half angles: yaw 90 gives about (0, 0, 0.707, 0.707). The signs must agree with
// ComputeRotationAxes, or transforms and axis getters would turn different ways.
Quat Rotator::Quaternion() const {
    const float half = kDegToRad / 2.f;
    const float sp = std::sin(Pitch * half), cp = std::cos(Pitch * half);
    const float sy = std::sin(Yaw * half), cy = std::cos(Yaw * half);
    const float sr = std::sin(Roll * half), cr = std::cos(Roll * half);
    return {cr * sp * sy - sr * cp * cy, -cr * sp * cy - sr * cp * sy, cr * cp * sy - sr * sp * cy,
            cr * cp * cy + sr * sp * sy};
}

// The right-hand operand is applied first, so Transform::operator* puts the parent on the left.
Quat Quat::operator*(const Quat& q) const {
    return {W * q.X + X * q.W + Y * q.Z - Z * q.Y, W * q.Y - X * q.Z + Y * q.W + Z * q.X,
            W * q.Z + X * q.Y - Y * q.X + Z * q.W, W * q.W - X * q.X - Y * q.Y - Z * q.Z};
}

// Equals q * v * inverse(q) at the cost of two cross products, but only for a quaternion of unit
// length.
Vector Quat::RotateVector(const Vector& v) const {
    const Vector q{X, Y, Z};
    const Vector t = Vector::CrossProduct(q, v) * 2.f;
    return v + t * W + Vector::CrossProduct(q, t);
}

Rotator Quat::ToRotator() const {
    // Near +-90 degrees of pitch, yaw and roll turn about the same axis: fold the roll into the yaw.
    constexpr float kSingularity = 0.4999995f;
    // Half the sine of the pitch, so within -0.5 to 0.5 for a unit quaternion. Rounding beyond
    // that would make asin return NaN; the two branches below take those values, starting at about
    // 89.9 degrees.
    const float test = Z * X - W * Y;
    const float yaw = std::atan2(2.f * (W * Z + X * Y), 1.f - 2.f * (Y * Y + Z * Z)) * kRadToDeg;
    if (test < -kSingularity) {
        return {-90.f, yaw, Rotator::NormalizeAxis(-yaw - 2.f * std::atan2(X, W) * kRadToDeg)};
    }
    if (test > kSingularity) {
        return {90.f, yaw, Rotator::NormalizeAxis(yaw - 2.f * std::atan2(X, W) * kRadToDeg)};
    }
    return {std::asin(2.f * test) * kRadToDeg, yaw,
            std::atan2(-2.f * (W * X + Y * Z), 1.f - 2.f * (X * X + Y * Y)) * kRadToDeg};
}

Quat Quat::GetNormalized() const {
    const float squared = X * X + Y * Y + Z * Z + W * W;
    if (squared < kSmallNumber) return {};
    const float inv = 1.f / std::sqrt(squared);
    return {X * inv, Y * inv, Z * inv, W * inv};
}

// The absolute value makes q and -q count as one rotation. The dot product is the cosine of half
// the angle, so 0.707 gives about 1.57 radians; rounding above 1 would make acos return NaN.
float Quat::AngularDistance(const Quat& q) const {
    const float dot = std::fabs(X * q.X + Y * q.Y + Z * q.Z + W * q.W);
    return dot >= 1.f ? 0.f : 2.f * std::acos(dot);
}

Quat Quat::FindBetween(const Vector& from, const Vector& to) {
    const Vector a = from.GetSafeNormal(), b = to.GetSafeNormal();
    if (a.IsNearlyZero(kSmallNumber) || b.IsNearlyZero(kSmallNumber)) return {};
    // The half-way construction: w = 1 + cos, axis = sin * n, normalized, so no angle is taken.
    const float w = 1.f + Vector::DotProduct(a, b);
    if (w < kKindaSmallNumber) {
        // Opposite: any axis perpendicular to `a` will do; take the one off its largest component.
        const Vector axis = std::fabs(a.X) > std::fabs(a.Z) ? Vector{-a.Y, a.X, 0.f} : Vector{0.f, -a.Z, a.Y};
        const Vector n = axis.GetSafeNormal();
        // W is the cosine of half the angle, so 0 makes this a turn of 180 degrees.
        return {n.X, n.Y, n.Z, 0.f};
    }
    const Vector c = Vector::CrossProduct(a, b);
    // From X to Y the cross product is (0, 0, 1) and w is 1, which normalizes to (0, 0, 0.707,
    // 0.707), a yaw of 90.
    return Quat{c.X, c.Y, c.Z, w}.GetNormalized();
}

Quat Quat::Slerp(const Quat& a, const Quat& b, float alpha) {
    float cosOmega = a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W;
    // q and -q are the same rotation: blend towards the one on a's side, the short way.
    const float sign = cosOmega < 0.f ? -1.f : 1.f;
    cosOmega *= sign;
    float scaleA = 1.f - alpha, scaleB = alpha * sign;
    // Nearly equal rotations keep the straight weights set above, since dividing by a sine close
    // to zero would be inexact; the final normalizing restores unit length.
    if (cosOmega < 0.9999f) {
        const float omega = std::acos(cosOmega);
        const float invSin = 1.f / std::sin(omega);
        scaleA = std::sin((1.f - alpha) * omega) * invSin;
        scaleB = std::sin(alpha * omega) * invSin * sign;
    }
    return Quat{scaleA * a.X + scaleB * b.X, scaleA * a.Y + scaleB * b.Y, scaleA * a.Z + scaleB * b.Z, scaleA * a.W + scaleB * b.W}.GetNormalized();
}

// Equal points leave all three axes zero, and atan2(0, 0) is 0, so the result is the zero rotator.
Rotator FindLookAtRotation(const Vector& start, const Vector& target) {
    // Build the axes from the forward direction with Z as the up hint (X when looking straight up
    // or down), then read the angles back from them.
    const Vector x = (target - start).GetSafeNormal();
    const Vector hint = std::fabs(x.Z) < 1.f - kKindaSmallNumber ? Vector{0.f, 0.f, 1.f} : Vector{1.f, 0.f, 0.f};
    // The order matters: Z cross X is Y. Swapped, both y and z would flip and the roll would be
    // off by 180 degrees.
    const Vector y = Vector::CrossProduct(hint, x).GetSafeNormal();
    const Vector z = Vector::CrossProduct(x, y);
    Rotator r{std::atan2(x.Z, std::sqrt(x.X * x.X + x.Y * x.Y)) * kRadToDeg, std::atan2(x.Y, x.X) * kRadToDeg, 0.f};
    // r has no roll yet, so its Y axis is the reference against which the roll of y and z is
    // measured.
    const Vector rollFreeY = RotationAxes(r).y;
    r.Roll = std::atan2(Vector::DotProduct(z, rollFreeY), Vector::DotProduct(y, rollFreeY)) * kRadToDeg;
    return r;
}

Rotator RInterpTo(const Rotator& current, const Rotator& target, float deltaTime, float interpSpeed) {
    // Tested before the speed, so a frame of zero length does not jump to the target even when the
    // speed is 0.
    if (deltaTime == 0.f || current == target) return current;
    if (interpSpeed <= 0.f) return target;
    // Normalizing the difference takes the short way round: from 350 to 10 it is 20, not -340, and
    // half of that leads to 360, returned as 0.
    const Rotator delta = (target - current).GetNormalized();
    if (delta.IsNearlyZero()) return target;
    return (current + delta * Clamp(deltaTime * interpSpeed, 0.f, 1.f)).GetNormalized();
}

// ---- Transforms ----

Vector Transform::TransformPosition(const Vector& v) const { return TransformVector(v) + Location; }

Vector Transform::InverseTransformPosition(const Vector& v) const {
    // Location comes off first, then rotation, then scale: the scale lies along the local axes, so
    // it can only be divided out once the rotation is gone.
    const Vector unrotated = Rotation.UnrotateVector(v - Location);
    return unrotated * Vector{SafeReciprocal(Scale3D.X), SafeReciprocal(Scale3D.Y), SafeReciprocal(Scale3D.Z)};
}

Transform Transform::operator*(const Transform& parent) const {
    Transform out;
    out.Rotation = (parent.Rotation.Quaternion() * Rotation.Quaternion()).ToRotator();
    out.Scale3D = Scale3D * parent.Scale3D;
    out.Location = parent.TransformPosition(Location);
    return out;
}

// The inverse of operator* for the same parent: a child at X 120 under an unrotated parent at X
// 100 with scale 2 gets (120 - 100) / 2 = 10. A parent scale of 0 gives 0 on that axis, from which
// the original cannot be rebuilt.
Transform Transform::GetRelativeTransform(const Transform& parent) const {
    Transform out;
    out.Location = parent.InverseTransformPosition(Location);
    out.Rotation = (parent.Rotation.Quaternion().Inverse() * Rotation.Quaternion()).ToRotator();
    out.Scale3D = Scale3D * Vector{SafeReciprocal(parent.Scale3D.X), SafeReciprocal(parent.Scale3D.Y), SafeReciprocal(parent.Scale3D.Z)};
    return out;
}

// Alpha is not clamped here, so values outside 0 to 1 extrapolate location and scale.
Transform Transform::Blend(const Transform& a, const Transform& b, float alpha) {
    Transform out;
    out.Location = a.Location + (b.Location - a.Location) * alpha;
    out.Rotation = Quat::Slerp(a.Rotation.Quaternion(), b.Rotation.Quaternion(), alpha).ToRotator();
    out.Scale3D = a.Scale3D + (b.Scale3D - a.Scale3D) * alpha;
    return out;
}

// ---- Colours ----

Color LinearColor::ToSRGB8() const {
    auto encode = [](float c) {
        c = veska::Clamp(c, 0.f, 1.f);
        return c <= 0.0031308f ? c * 12.92f : std::pow(c, 1.f / 2.4f) * 1.055f - 0.055f;
    };
    // 255.999 splits [0, 1] into 256 bins of equal width, with 1.0 still landing in the last.
    auto quantize = [](float c) { return static_cast<uint8_t>(FloorToInt(c * 255.999f)); };
    // Alpha is already linear coverage and skips the encoding: 0.5 becomes 188 in a colour channel
    // but 127 in alpha. Clamping beforehand keeps each product within a byte.
    return {quantize(encode(R)), quantize(encode(G)), quantize(encode(B)), quantize(veska::Clamp(A, 0.f, 1.f))};
}

}  // namespace veska

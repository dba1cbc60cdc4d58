/*
 * Pins down the numeric conventions of the math library: conversions and scalar helpers first,
 * then angles, rotators, quaternions, vectors, transforms and colours. Expected values are either
 * worked out by hand or come from a second route to the same result, such as rotating one vector
 * by a rotator and by its quaternion. Rotations are mostly compared by what they do to a vector,
 * because different angles can describe the same rotation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Math.h"

using namespace veska;

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Compares within a tolerance and prints both vectors on failure. The default of 1e-4 suits values
// of a few units; callers pass a wider one where converting to angles and back loses precision.
void ExpectNear(const Vector& actual, const Vector& expected, float tolerance = 1e-4f) {
    EXPECT_TRUE(actual.Equals(expected, tolerance))
        << "(" << actual.X << ", " << actual.Y << ", " << actual.Z << ") vs (" << expected.X << ", "
        << expected.Y << ", " << expected.Z << ")";
}

// Each entry is pitch, yaw, roll in degrees. Yaw 270 and roll 400 lie outside the normalized range
// on purpose, and pitch 89 is close enough to vertical that the round trip below leaves its angles
// uncompared.
const Rotator kSampleRotators[] = {{0, 0, 0},     {0, 90, 0},     {45, 0, 0},        {0, 0, 30},
                                   {-15, 90, 0},  {15, -90, 0},   {30, 120, -60},    {-80, -170, 170},
                                   {89, 10, 5},   {10, 270, 400}, {-45, 135, -135}};
}  // namespace

TEST(MathTest, FloatToIntConversionsAreDefinedForEveryInput) {
    struct Case { float value; int32_t trunc, floor, ceil, round; };
    // Rounding takes halves upwards, so 2.5 gives 3 but -2.5 gives -2. The value just under 0.5
    // must still round to 0, although adding 0.5 to it in float arithmetic yields exactly 1.
    // 2147483520 is the largest float that fits an int32_t; beyond the range results saturate, and
    // NaN becomes 0, where a plain cast would be undefined behaviour.
    const Case cases[] = {
        {0.f, 0, 0, 0, 0},
        {16.f, 16, 16, 16, 16},
        {16.67f, 16, 16, 17, 17},
        {0.8f, 0, 0, 1, 1},
        {0.5f, 0, 0, 1, 1},
        {2.5f, 2, 2, 3, 3},
        {-0.5f, 0, -1, 0, 0},
        {-1.5f, -1, -2, -1, -1},
        {-2.5f, -2, -3, -2, -2},
        {0.49999997f, 0, 0, 1, 0},
        {12.5f, 12, 12, 13, 13},
        {2147483520.f, 2147483520, 2147483520, 2147483520, 2147483520},
        {-2147483648.f, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
        {3e9f, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
        {-3e9f, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
        {kInf, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
        {-kInf, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
        {kNaN, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TruncToInt(c.value), c.trunc) << c.value;
        EXPECT_EQ(FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(CeilToInt(c.value), c.ceil) << c.value;
        EXPECT_EQ(RoundToInt(c.value), c.round) << c.value;
    }
}

TEST(MathTest, ScalarHelpers) {
    EXPECT_EQ(Clamp(5, 0, 3), 3);
    EXPECT_EQ(Clamp(-1.f, 0.f, 1.f), 0.f);
    // NaN comes out as the upper bound, so the result stays within the range even for this input.
    EXPECT_EQ(Clamp(kNaN, 0.f, 1.f), 1.f);
    EXPECT_EQ(Sign(-3.f), -1.f);
    EXPECT_EQ(Sign(0), 0);
    EXPECT_EQ(Abs(-2), 2);
    // 2 + 0.25 * (6 - 2) is 3; a fraction of 1.5 runs past the end to 2 + 1.5 * 4 = 8.
    EXPECT_FLOAT_EQ(Lerp(2.f, 6.f, 0.25f), 3.f);
    EXPECT_FLOAT_EQ(Lerp(2.f, 6.f, 1.5f), 8.f);  // not clamped

    EXPECT_FLOAT_EQ(FMod(5.5f, 2.f), 1.5f);
    // The remainder takes the sign of the dividend: -5.5 is -2 * 2 - 1.5. A zero divisor gives 0,
    // unlike std::fmod, which returns NaN.
    EXPECT_FLOAT_EQ(FMod(-5.5f, 2.f), -1.5f);
    EXPECT_EQ(FMod(5.5f, 0.f), 0.f);

    EXPECT_FLOAT_EQ(MapRangeClamped(5.f, 0.f, 10.f, 100.f, 200.f), 150.f);
    EXPECT_FLOAT_EQ(MapRangeClamped(-5.f, 0.f, 10.f, 100.f, 200.f), 100.f);
    // With the range running from 10 down to 0, 15 lies before its start: (15 - 10) / (0 - 10) is
    // -0.5, clamped to 0, which selects 100.
    EXPECT_FLOAT_EQ(MapRangeClamped(15.f, 10.f, 0.f, 100.f, 200.f), 100.f);  // reversed input range
    // An empty range acts as a step instead of dividing by zero: a value at the bound gives the
    // output's end, and one below it the output's start.
    EXPECT_EQ(MapRangeClamped(3.f, 3.f, 3.f, 1.f, 2.f), 2.f);               // empty input range
    EXPECT_EQ(MapRangeClamped(2.f, 3.f, 3.f, 1.f, 2.f), 1.f);

    // 1e-9 is less than half the float spacing at 1, so the sum is exactly 1 and this holds at any
    // tolerance. The next two lines bracket the default: 0.001 apart is too far for it, yet passes
    // with 0.01.
    EXPECT_TRUE(IsNearlyEqual(1.f, 1.f + 1e-9f));
    EXPECT_FALSE(IsNearlyEqual(1.f, 1.001f));
    EXPECT_TRUE(IsNearlyEqual(1.f, 1.001f, 0.01f));
}

TEST(MathTest, FInterpToStepsByClampedFraction) {
    // The step is the distance times delta time times speed: 10 * (0.1 * 2) = 2.
    EXPECT_FLOAT_EQ(FInterpTo(0.f, 10.f, 0.1f, 2.f), 2.f);
    EXPECT_EQ(FInterpTo(0.f, 10.f, 1.f, 2.f), 10.f);   // fraction clamped to 1
    EXPECT_EQ(FInterpTo(0.f, 10.f, -1.f, 2.f), 0.f);   // and to 0
    EXPECT_EQ(FInterpTo(0.f, 10.f, 0.1f, 0.f), 10.f);  // no speed: jump
    // A tiny remaining distance is closed at once. A plain step would cover only a tenth of it,
    // and the exact comparison would fail.
    EXPECT_EQ(FInterpTo(5.f, 5.00001f, 0.1f, 1.f), 5.00001f);
}

TEST(MathTest, AxisWrapping) {
    struct Case { float angle, clamped, normalized; };
    // The clamped form lies in [0, 360) and the normalized one in (-180, 180], so -180 becomes 180
    // in both. The tiny negative angle guards the open end: adding 360 to it in float arithmetic
    // gives 360 itself, which has to come out as 0.
    const Case cases[] = {
        {0.f, 0.f, 0.f},      {180.f, 180.f, 180.f},  {-180.f, 180.f, 180.f}, {190.f, 190.f, -170.f},
        {-190.f, 170.f, 170.f}, {360.f, 0.f, 0.f},    {540.f, 180.f, 180.f},  {-90.f, 270.f, -90.f},
        {725.f, 5.f, 5.f},    {-1e-6f, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Rotator::ClampAxis(c.angle), c.clamped) << c.angle;
        EXPECT_FLOAT_EQ(Rotator::NormalizeAxis(c.angle), c.normalized) << c.angle;
    }
    const Rotator r{-90.f, 450.f, 190.f};
    EXPECT_EQ(r.Clamp(), Rotator(270.f, 90.f, 190.f));
    EXPECT_EQ(r.GetNormalized(), Rotator(-90.f, 90.f, -170.f));
    // Comparisons work on wrapped angles, so whole turns do not count as a difference.
    EXPECT_TRUE(Rotator(0.f, 360.f, -720.f).IsNearlyZero());
    EXPECT_TRUE(Rotator(10.f, 370.f, 0.f).Equals(Rotator(10.f, 10.f, 0.f)));
}

TEST(MathTest, RotatorAxesFollowEngineConvention) {
    // X forward, Y right, Z up; positive yaw turns X towards Y, positive pitch raises X towards Z.
    ExpectNear(Rotator().GetForwardVector(), {1, 0, 0});
    ExpectNear(Rotator().GetRightVector(), {0, 1, 0});
    ExpectNear(Rotator().GetUpVector(), {0, 0, 1});
    ExpectNear(Rotator(0, 90, 0).Vector(), {0, 1, 0});
    ExpectNear(Rotator(90, 0, 0).Vector(), {0, 0, 1});
    // Positive roll turns the up axis towards Y and the right axis towards -Z.
    ExpectNear(Rotator(0, 0, 90).GetUpVector(), {0, 1, 0});
    ExpectNear(Rotator(0, 0, 90).GetRightVector(), {0, 0, -1});
    // A yaw of 90 maps (x, y, z) to (-y, x, z).
    ExpectNear(Rotator(0, 90, 0).RotateVector({1, 2, 3}), {-2, 1, 3});
}

TEST(MathTest, RotateUnrotateAndQuaternionAgree) {
    const Vector v{3.f, -2.f, 5.f};
    for (const Rotator& r : kSampleRotators) {
        const Quat q = r.Quaternion();
        ExpectNear(q.RotateVector(v), r.RotateVector(v));
        ExpectNear(r.UnrotateVector(r.RotateVector(v)), v);
        ExpectNear(q.UnrotateVector(q.RotateVector(v)), v);
        // Back to angles: the same rotation, whatever the angles.
        const Rotator back = q.ToRotator();
        ExpectNear(back.RotateVector(v), r.RotateVector(v), 1e-3f);
        // Close to vertical, yaw and roll are no longer unique, so there only the rotated vector
        // is compared. Elsewhere the angles must match too, up to whole turns: roll 400 may come
        // back as 40.
        if (std::fabs(r.Pitch) < 89.f) {
            EXPECT_TRUE(back.Equals(r, 1e-3f)) << r.Pitch << " " << r.Yaw << " " << r.Roll;
        }
    }
    // Near straight up or down yaw and roll turn about one axis: pitch snaps to 90 and roll takes
    // the rest, still the same rotation.
    for (const Rotator& r : {Rotator{90.f, 30.f, 10.f}, Rotator{89.99f, 30.f, 10.f}, Rotator{-89.99f, 30.f, 10.f},
                             Rotator{-90.f, -120.f, 45.f}}) {
        const Rotator back = r.Quaternion().ToRotator();
        EXPECT_FLOAT_EQ(std::fabs(back.Pitch), 90.f) << r.Pitch;
        // Snapping 89.99 to 90 moves the vector, about 6.2 long, by up to 0.0011, so the tolerance
        // has to be wider than 1e-3.
        ExpectNear(back.RotateVector(v), r.RotateVector(v), 2e-3f);
    }
}

TEST(MathTest, DirectionToRotator) {
    const Rotator r = Vector(1, 1, 0).Rotation();
    EXPECT_FLOAT_EQ(r.Yaw, 45.f);
    EXPECT_FLOAT_EQ(r.Pitch, 0.f);
    // Straight down has no horizontal part to take a yaw from, yet pitch and roll stay defined. A
    // zero vector gives the zero rotator.
    EXPECT_FLOAT_EQ(Vector(0, 0, -3).Rotation().Pitch, -90.f);
    EXPECT_EQ(Vector(0, 0, -3).Rotation().Roll, 0.f);
    EXPECT_EQ(Vector().Rotation(), Rotator());
}

TEST(MathTest, FindLookAtRotationPointsForwardAtTarget) {
    const Vector start{100.f, -50.f, 20.f};
    for (const Vector& target : {Vector{400, 250, -80}, Vector{100, 200, 20}, Vector{-300, -50, 20},
                                 Vector{90, -40, 100}}) {
        const Rotator r = FindLookAtRotation(start, target);
        ExpectNear(r.GetForwardVector(), (target - start).GetSafeNormal());
        EXPECT_FLOAT_EQ(r.Roll, 0.f);
    }
    // The target differs from the start only by 250 along Y, which is a yaw of 90.
    EXPECT_FLOAT_EQ(FindLookAtRotation(start, {100, 200, 20}).Yaw, 90.f);

    const Rotator above = FindLookAtRotation(start, start + Vector{0, 0, 10});
    EXPECT_FLOAT_EQ(above.Pitch, 90.f);
    // Straight up comes with half a turn of roll, while straight down has none. Either sign of 180
    // is the same roll, so only the size is tested; the forward vector is unaffected by it.
    EXPECT_FLOAT_EQ(std::fabs(above.Roll), 180.f);
    ExpectNear(above.GetForwardVector(), {0, 0, 1});
    const Rotator below = FindLookAtRotation(start, start - Vector{0, 0, 10});
    EXPECT_FLOAT_EQ(below.Pitch, -90.f);
    EXPECT_FLOAT_EQ(below.Roll, 0.f);
    EXPECT_EQ(FindLookAtRotation(start, start), Rotator());
}

TEST(MathTest, RInterpTo) {
    struct Case { Rotator current, target; float delta, speed; Rotator expected; };
    // The fraction covered is delta times speed, along the shorter way round. From 170 to -170 is
    // 20 degrees, so 0.025 * 10 = 0.25 of it gives 175. From 10 to 50, a fraction of 0.5 gives 30.
    const Case cases[] = {
        {{0, 10, 0}, {0, 50, 0}, 0.f, 10.f, {0, 10, 0}},            // no time passes
        {{0, 400, 0}, {0, 400, 0}, 0.1f, 10.f, {0, 400, 0}},        // equal: kept as is, not wrapped
        {{0, 10, 0}, {0, 50, 0}, 0.1f, 0.f, {0, 50, 0}},            // no speed: jump
        {{0, 10, 0}, {0, 50, 0}, 0.05f, 10.f, {0, 30, 0}},          // half way
        {{20, 10, 0}, {0, 50, 0}, 0.1f, 10.f, {0, 50, 0}},          // 0.1 s at speed 10 arrives
        {{0, 10, 0}, {0, 50, 0}, 5.f, 10.f, {0, 50, 0}},            // fraction clamped to 1
        {{0, 170, 0}, {0, -170, 0}, 0.025f, 10.f, {0, 175, 0}},     // short way across 180
        {{0, 170, 0}, {0, -170, 0}, 0.05f, 10.f, {0, 180, 0}},
        {{0, -170, 0}, {0, 170, 0}, 0.05f, 10.f, {0, 180, 0}},
        {{0, 0, 0}, {0, 270, 0}, 0.1f, 10.f, {0, -90, 0}},          // result normalized
        {{0, 10, 0}, {0, 10.00005f, 0}, 0.01f, 10.f, {0, 10.00005f, 0}},  // tiny difference snaps
    };
    for (const Case& c : cases) {
        const Rotator r = RInterpTo(c.current, c.target, c.delta, c.speed);
        // The raw angles are compared, not Rotator::Equals, which would accept 40 for 400 or -180
        // for 180 and so miss a change in wrapping.
        EXPECT_NEAR(r.Pitch, c.expected.Pitch, 1e-4f) << c.current.Yaw << " -> " << c.target.Yaw << " dt " << c.delta;
        EXPECT_NEAR(r.Yaw, c.expected.Yaw, 1e-4f) << c.current.Yaw << " -> " << c.target.Yaw << " dt " << c.delta;
        EXPECT_NEAR(r.Roll, c.expected.Roll, 1e-4f);
    }
    // Exact on purpose: a plain step would give about 10.000005, which the loop's tolerance of
    // 1e-4 cannot tell from the snapped value.
    EXPECT_EQ(RInterpTo({0, 10, 0}, {0, 10.00005f, 0}, 0.01f, 10.f).Yaw, 10.00005f);
}

TEST(MathTest, VectorBasics) {
    const Vector a{1, 2, 3}, b{4, -5, 6};
    EXPECT_EQ(a + b, Vector(5, -3, 9));
    EXPECT_EQ(a - b, Vector(-3, 7, -3));
    EXPECT_EQ(a * 2.f, 2.f * a);
    EXPECT_EQ(a * b, Vector(4, -10, 18));
    ExpectNear(b / 2.f, {2, -2.5f, 3});
    // 1 * 4 + 2 * -5 + 3 * 6 = 12.
    EXPECT_EQ(Vector::DotProduct(a, b), 12.f);
    EXPECT_EQ(Vector::CrossProduct({1, 0, 0}, {0, 1, 0}), Vector(0, 0, 1));
    EXPECT_FLOAT_EQ(Vector(3, 4, 0).Size(), 5.f);
    EXPECT_EQ(Vector(3, 4, 0).SizeSquared(), 25.f);
    EXPECT_FLOAT_EQ(Vector::Distance({1, 1, 1}, {1, 4, 5}), 5.f);
    ExpectNear(Vector(0, 3, 4).GetSafeNormal(), {0, 0.6f, 0.8f});
    // A vector this short counts as having no direction and gives zero, not a unit vector.
    EXPECT_EQ(Vector(1e-5f, 0, 0).GetSafeNormal(), Vector());
    EXPECT_FLOAT_EQ(Vector2D(3, 4).Size(), 5.f);
    EXPECT_EQ(Vector2D(1, 2) + Vector2D(3, 4), Vector2D(4, 6));
    EXPECT_EQ((IntPoint{3, 4} - IntPoint{1, 1}), (IntPoint{2, 3}));
}

TEST(MathTest, TransformPositionsAndComposition) {
    const Transform parent{{100, 0, 50}, {0, 90, 0}, {2, 2, 2}};
    const Transform child{{10, 0, 0}, {0, 0, 30}, {1, 0.5f, 1}};
    // Scale, rotate, translate: (10,0,0) -> (20,0,0) -> (0,20,0) -> (100,20,50).
    ExpectNear(parent.TransformPosition(child.Location), {100, 20, 50});

    // The left operand applies first: a point goes through the child, then the parent. The
    // parent's scale is uniform, so one location, rotation and scale can hold the product exactly;
    // an uneven parent scale over a rotated child would shear.
    const Transform composed = child * parent;
    for (const Vector& p : {Vector{0, 0, 0}, Vector{1, 2, 3}, Vector{-5, 4, 0.5f}}) {
        ExpectNear(composed.TransformPosition(p), parent.TransformPosition(child.TransformPosition(p)));
        ExpectNear(parent.InverseTransformPosition(parent.TransformPosition(p)), p);
    }
    EXPECT_TRUE(composed.Rotation.Equals({0, 90, 30}, 1e-3f));
    EXPECT_EQ(composed.Scale3D, Vector(2, 1, 2));

    // A flattened axis cannot be inverted; it maps to 0 instead of infinity.
    const Transform flat{{0, 0, 0}, {}, {1, 0, 1}};
    EXPECT_EQ(flat.InverseTransformPosition({1, 7, 3}), Vector(1, 0, 3));
}

TEST(MathTest, LinearColorToSRGB8) {
    struct Case { LinearColor in; Color out; };
    // Half intensity becomes 188 in a colour channel but 127 in alpha, where 0.5 * 255 = 127.5
    // loses its fraction.
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{1, 1, 1, 1}, {255, 255, 255, 255}},
        {{0.5f, 0.18f, 0.002f, 0.5f}, {188, 118, 6, 127}},  // colour encoded, alpha linear
        {{2.f, -1.f, 0.109804f, 1.5f}, {255, 0, 93, 255}},  // clamped
    };
    for (const Case& c : cases) EXPECT_EQ(c.in.ToSRGB8(), c.out) << c.in.R << " " << c.in.G << " " << c.in.B;
}

TEST(MathTest, RotationBetweenVectorsAndBlendsOfRotations) {
    // The pairs differ in length because only direction matters. The last three are opposite
    // vectors, whose cross product is zero and gives no axis, so any perpendicular one will do;
    // the test checks only where the vector lands.
    const Vector pairs[][2] = {{{1, 0, 0}, {0, 1, 0}}, {{0, 0, 5}, {3, 0, 0}}, {{1, 2, 3}, {-2, 1, 0.5f}}, {{1, 0, 0}, {1, 0, 0}},
                               {{1, 0, 0}, {-4, 0, 0}}, {{0, 0, 1}, {0, 0, -1}}, {{0.3f, -0.2f, 0.9f}, {-0.3f, 0.2f, -0.9f}}};
    for (const auto& [from, to] : pairs) {
        const Quat q = Quat::FindBetween(from, to);
        ExpectNear(q.RotateVector(from.GetSafeNormal()), to.GetSafeNormal(), 1e-4f);
        // The quaternion must also have unit length, or rotating with it could scale vectors.
        EXPECT_NEAR(q.X * q.X + q.Y * q.Y + q.Z * q.Z + q.W * q.W, 1.f, 1e-5f);
    }
    // A zero vector has no direction to turn from, so the result is the identity.
    const Quat none = Quat::FindBetween({}, {1, 0, 0});
    EXPECT_EQ(none.W, 1.f);

    // Half-way between two yaws is the middle yaw, the short way across 180 too.
    const Quat a = Rotator(0, 10, 0).Quaternion(), b = Rotator(0, 90, 0).Quaternion();
    EXPECT_TRUE(Quat::Slerp(a, b, 0.5f).ToRotator().Equals({0, 50, 0}, 1e-3f));
    EXPECT_TRUE(Quat::Slerp(Rotator(0, 170, 0).Quaternion(), Rotator(0, -170, 0).Quaternion(), 0.5f).ToRotator().Equals({0, 180, 0}, 1e-3f));
    EXPECT_TRUE(Quat::Slerp(a, b, 0.f).ToRotator().Equals({0, 10, 0}, 1e-3f));
    EXPECT_TRUE(Quat::Slerp(a, b, 1.f).ToRotator().Equals({0, 90, 0}, 1e-3f));

    // A transform relative to its parent composes back to itself.
    const Transform parent{{100, 0, 50}, {0, 90, 0}, {1, 1, 1}};
    const Transform child{{10, 20, 30}, {20, -30, 10}, {1, 1, 1}};
    // The relative transform is the left operand when composing back, since the child's own step
    // applies before the parent's.
    const Transform relative = child.GetRelativeTransform(parent);
    const Transform back = relative * parent;
    ExpectNear(back.Location, child.Location, 1e-3f);
    EXPECT_TRUE(back.Rotation.Equals(child.Rotation, 1e-3f));
    // Each part is blended on its own: location 0 to 10 gives 5, scale 1 to 3 gives 2, yaw 0 to 90
    // gives 45.
    const Transform mid = Transform::Blend(Transform{}, Transform{{10, 0, 0}, {0, 90, 0}, {3, 3, 3}}, 0.5f);
    ExpectNear(mid.Location, {5, 0, 0});
    ExpectNear(mid.Scale3D, {2, 2, 2});
    EXPECT_TRUE(mid.Rotation.Equals({0, 45, 0}, 1e-3f));
}

// A sphere swept along a segment: where it first touches each kind of shape, and its surface
// normal there.
#include <gtest/gtest.h>

#include "engine/world/Collision.h"

namespace veska::test {
namespace {

TEST(SphereSweepTest, TouchesWhereTheSphereMeetsTheSurface) {
    const CollisionShape box = CollisionShape::Box({500.f, 0.f, 0.f}, Rotator(), {32.f, 32.f, 32.f});
    struct Case {
        const char* what;
        Vector start, end;
        CollisionShape shape;
        bool hit;
        float centreX;  // the sphere's centre along x at the touch
        Vector normal;
    };
    const Case cases[] = {
        {"a box face", {300.f, 0.f, 0.f}, {600.f, 0.f, 0.f}, box, true, 448.f, {-1.f, 0.f, 0.f}},
        // 14 units past the edge at y = 32 the sphere meets it 14.28 units before the face.
        {"a box edge", {300.f, 46.f, 0.f}, {600.f, 46.f, 0.f}, box, true, 468.f - 14.2829f, Vector(-14.2829f, 14.f, 0.f) / 20.f},
        {"beside a box", {300.f, 53.f, 0.f}, {600.f, 53.f, 0.f}, box, false, 0.f, {}},
        // Past the corner on the diagonal the rounded corner, not the grown box, is what it meets.
        {"beside a box corner", {300.f, 47.f, 47.f}, {600.f, 47.f, 47.f}, box, false, 0.f, {}},
        {"a sphere", {0.f, 0.f, 0.f}, {100.f, 0.f, 0.f}, CollisionShape::Sphere({80.f, 0.f, 0.f}, 30.f), true, 30.f, {-1.f, 0.f, 0.f}},
        {"a capsule's side", {0.f, 0.f, 0.f}, {100.f, 0.f, 0.f}, CollisionShape::Capsule({80.f, 0.f, 0.f}, Rotator(), 10.f, 50.f), true, 50.f,
         {-1.f, 0.f, 0.f}},
    };
    for (const Case& c : cases) {
        float time = -1.f;
        Vector normal;
        bool inside = true;
        ASSERT_EQ(SphereSweepHitsShape(c.start, c.end, 20.f, c.shape, time, normal, inside), c.hit) << c.what;
        if (!c.hit) continue;
        EXPECT_FALSE(inside) << c.what;
        EXPECT_NEAR(c.start.X + (c.end.X - c.start.X) * time, c.centreX, 1e-2f) << c.what;
        EXPECT_TRUE(normal.Equals(c.normal, 1e-3f)) << c.what;
    }

    float time = -1.f;
    Vector normal;
    bool inside = false;
    EXPECT_TRUE(SphereSweepHitsShape({460.f, 0.f, 0.f}, {600.f, 0.f, 0.f}, 20.f, box, time, normal, inside)) << "starting in touch";
    EXPECT_TRUE(inside);
    EXPECT_EQ(time, 0.f);
    EXPECT_FALSE(SphereSweepHitsShape({460.f, 0.f, 0.f}, {300.f, 0.f, 0.f}, 20.f, box, time, normal, inside)) << "leaving a touch is free";
    EXPECT_FALSE(SphereSweepHitsShape({0.f, 0.f, 45.f}, {0.f, 0.f, 200.f}, 20.f, CollisionShape::Sphere({}, 30.f), time, normal, inside));
    EXPECT_TRUE(SphereSweepHitsShape({300.f, 0.f, 0.f}, {600.f, 0.f, 0.f}, 0.f, box, time, normal, inside)) << "radius 0 is a line";
    EXPECT_NEAR(time, 168.f / 300.f, 1e-5f);
}

TEST(SphereSweepTest, AGrazedCornerIsHitAndAMissedOneIsNot) {
    // A box's corners lie on the sphere that bounds it, and a sweep that only grazes a corner
    // passes farther from the centre than any other that hits.
    const Vector center(500.f, -200.f, 40.f);
    const CollisionShape box = CollisionShape::Box(center, Rotator(0.f, 30.f, 0.f), {32.f, 48.f, 20.f});
    const Vector corner = box.rotation.RotateVector({32.f, 48.f, 20.f});
    const Vector out = corner.GetSafeNormal();
    // Across the corner, square to the line from the centre.
    const Vector across = Vector::CrossProduct(out, Vector(0.f, 0.f, 1.f)).GetSafeNormal();
    struct Case {
        const char* what;
        float radius, beyondCorner;  // how far past the corner, along its diagonal, the sweep's centre passes
        bool hit;
    };
    const Case cases[] = {
        {"a line through the corner's tip", 0.f, -0.05f, true},
        {"a line just past it", 0.f, 0.05f, false},
        {"a sphere whose rim reaches it", 20.f, 19.9f, true},
        {"a sphere whose rim passes it", 20.f, 20.1f, false},
    };
    for (const Case& c : cases) {
        const Vector pass = center + corner + out * c.beyondCorner;
        float time = -1.f;
        Vector normal;
        bool inside = false;
        EXPECT_EQ(SphereSweepHitsShape(pass - across * 300.f, pass + across * 300.f, c.radius, box, time, normal, inside), c.hit) << c.what;
    }
}

}  // namespace
}  // namespace veska::test

#pragma once
// Collision shapes in world space and the tests between them: oriented boxes, spheres and upright
// or rotated capsules. Enough for triggers, line traces and sphere sweeps (projectiles); no physics.
#include "engine/core/Math.h"

namespace veska {

struct CollisionShape {
    enum class Kind : uint8_t { None, Box, Sphere, Capsule };
    Kind kind = Kind::None;
    Vector center;
    Rotator rotation;
    Vector halfExtent;      // box
    float radius = 0.f;     // sphere, capsule
    float halfHeight = 0.f; // capsule: half the full height, hemispheres included

    static CollisionShape Box(const Vector& center, const Rotator& rotation, const Vector& halfExtent);
    static CollisionShape Sphere(const Vector& center, float radius);
    static CollisionShape Capsule(const Vector& center, const Rotator& rotation, float radius, float halfHeight);
    bool IsValid() const { return kind != Kind::None; }
};

// True when the two shapes touch or overlap.
bool ShapesOverlap(const CollisionShape& a, const CollisionShape& b);

// The first point where the segment start -> end enters the shape: `time` in [0, 1] along the
// segment and the surface normal there. A segment starting inside hits at time 0, facing back.
bool SegmentHitsShape(const Vector& start, const Vector& end, const CollisionShape& shape, float& time, Vector& normal, bool& startInside);

// The same for a sphere of the given radius whose centre moves start -> end: `time` is where it
// first touches the shape, `normal` the shape's surface normal at the touch. A sphere that starts
// touching hits at time 0, facing back, unless it moves away from the shape. A radius of 0 is the
// segment test.
bool SphereSweepHitsShape(const Vector& start, const Vector& end, float radius, const CollisionShape& shape, float& time, Vector& normal,
                          bool& startInside);

// The radius of a sphere about the shape's centre that holds the whole shape.
float ShapeBoundingRadius(const CollisionShape& shape);

// The closest points c1 on segment p1-q1 and c2 on segment p2-q2.
void ClosestPointsOnSegments(const Vector& p1, const Vector& q1, const Vector& p2, const Vector& q2, Vector& c1, Vector& c2);

// Where an upright capsule (core segment along world Z) touches a shape: `normal` points from the
// shape towards the capsule and `depth` is how far the capsule must move along it to come free.
// False when they are apart. Character movement moves, then pushes out by these.
struct ShapeContact {
    Vector normal;
    float depth = 0.f;
};
bool UprightCapsuleContact(const Vector& center, float radius, float halfHeight, const CollisionShape& shape, ShapeContact& contact);

}  // namespace veska

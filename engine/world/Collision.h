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

}  // namespace veska

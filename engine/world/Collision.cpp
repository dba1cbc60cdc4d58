#include "engine/world/Collision.h"

#include <algorithm>
#include <cmath>

namespace veska {

CollisionShape CollisionShape::Box(const Vector& center, const Rotator& rotation, const Vector& halfExtent) {
    CollisionShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.rotation = rotation;
    s.halfExtent = {std::fabs(halfExtent.X), std::fabs(halfExtent.Y), std::fabs(halfExtent.Z)};
    return s;
}

CollisionShape CollisionShape::Sphere(const Vector& center, float radius) {
    CollisionShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = std::fabs(radius);
    return s;
}

CollisionShape CollisionShape::Capsule(const Vector& center, const Rotator& rotation, float radius, float halfHeight) {
    CollisionShape s;
    s.kind = Kind::Capsule;
    s.center = center;
    s.rotation = rotation;
    s.radius = std::fabs(radius);
    s.halfHeight = std::max(std::fabs(halfHeight), s.radius);
    return s;
}

namespace {

struct Obb {
    Vector c;
    Vector u[3];
    float e[3];
};

Obb ToObb(const CollisionShape& s) {
    Obb o;
    o.c = s.center;
    s.rotation.GetAxes(o.u[0], o.u[1], o.u[2]);
    o.e[0] = s.halfExtent.X;
    o.e[1] = s.halfExtent.Y;
    o.e[2] = s.halfExtent.Z;
    return o;
}

// The capsule's core segment.
void CapsuleSegment(const CollisionShape& s, Vector& p, Vector& q) {
    const Vector up = s.rotation.GetUpVector();
    const float half = s.halfHeight - s.radius;
    p = s.center - up * half;
    q = s.center + up * half;
}

Vector ClosestPointOnObb(const Obb& o, const Vector& p) {
    const Vector d = p - o.c;
    Vector q = o.c;
    for (int i = 0; i < 3; ++i) {
        const float dist = Clamp(Vector::DotProduct(d, o.u[i]), -o.e[i], o.e[i]);
        q += o.u[i] * dist;
    }
    return q;
}

Vector ClosestPointOnSegment(const Vector& p, const Vector& a, const Vector& b) {
    const Vector ab = b - a;
    const float len2 = ab.SizeSquared();
    if (len2 <= kSmallNumber) return a;
    const float t = Clamp(Vector::DotProduct(p - a, ab) / len2, 0.f, 1.f);
    return a + ab * t;
}

bool ObbObb(const Obb& a, const Obb& b) {
    float R[3][3], AbsR[3][3];
    constexpr float eps = 1e-6f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vector::DotProduct(a.u[i], b.u[j]);
            AbsR[i][j] = std::fabs(R[i][j]) + eps;
        }
    const Vector d = b.c - a.c;
    const float t[3] = {Vector::DotProduct(d, a.u[0]), Vector::DotProduct(d, a.u[1]), Vector::DotProduct(d, a.u[2])};
    for (int i = 0; i < 3; ++i) {
        const float ra = a.e[i];
        const float rb = b.e[0] * AbsR[i][0] + b.e[1] * AbsR[i][1] + b.e[2] * AbsR[i][2];
        if (std::fabs(t[i]) > ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = a.e[0] * AbsR[0][j] + a.e[1] * AbsR[1][j] + a.e[2] * AbsR[2][j];
        const float rb = b.e[j];
        if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb) return false;
    }
    // The nine edge-edge axes a.u[i] x b.u[j].
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = a.e[i1] * AbsR[i2][j] + a.e[i2] * AbsR[i1][j];
            const float rb = b.e[j1] * AbsR[i][j2] + b.e[j2] * AbsR[i][j1];
            const float dist = std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]);
            if (dist > ra + rb) return false;
        }
    }
    return true;
}

// Segment entry into an oriented box by slabs.
bool SegmentObb(const Vector& start, const Vector& end, const Obb& o, float& time, Vector& normal, bool& inside) {
    const Vector d = end - start;
    const Vector rel = start - o.c;
    float tmin = 0.f, tmax = 1.f;
    int hitAxis = -1;
    float hitSign = 0.f;
    inside = true;
    for (int i = 0; i < 3; ++i) {
        const float s = Vector::DotProduct(rel, o.u[i]);
        const float v = Vector::DotProduct(d, o.u[i]);
        if (std::fabs(s) > o.e[i]) inside = false;
        if (std::fabs(v) < kSmallNumber) {
            if (std::fabs(s) > o.e[i]) return false;
            continue;
        }
        float t1 = (-o.e[i] - s) / v;
        float t2 = (o.e[i] - s) / v;
        float sign = -1.f;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.f;
        }
        if (t1 > tmin) {
            tmin = t1;
            hitAxis = i;
            hitSign = sign;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (inside) {
        time = 0.f;
        normal = (d * -1.f).GetSafeNormal();
        return true;
    }
    if (hitAxis < 0) return false;
    time = tmin;
    normal = o.u[hitAxis] * hitSign;
    return true;
}

bool SegmentSphere(const Vector& start, const Vector& end, const Vector& c, float r, float& time, Vector& normal, bool& inside) {
    const Vector d = end - start;
    const Vector m = start - c;
    const float cc = m.SizeSquared() - r * r;
    if (cc <= 0.f) {
        inside = true;
        time = 0.f;
        normal = (d * -1.f).GetSafeNormal();
        return true;
    }
    inside = false;
    const float a = d.SizeSquared();
    if (a <= kSmallNumber) return false;
    const float b = Vector::DotProduct(m, d);
    const float disc = b * b - a * cc;
    if (b > 0.f || disc < 0.f) return false;
    const float t = (-b - std::sqrt(disc)) / a;
    if (t < 0.f || t > 1.f) return false;
    time = t;
    normal = (start + d * t - c).GetSafeNormal();
    return true;
}

// A segment that starts in touch with a shape hits it at once, facing back along the segment.
bool StartTouching(bool touching, const Vector& start, const Vector& end, float& time, Vector& normal, bool& inside) {
    inside = touching;
    if (!touching) return false;
    time = 0.f;
    normal = (start - end).GetSafeNormal();
    return true;
}

// The earliest of the entries into the parts of a shape.
struct EarliestEntry {
    bool found = false;
    float time = 2.f;
    Vector normal;
    void Consider(float t, const Vector& n) {
        if (t >= 0.f && t <= 1.f && t < time) {
            time = t;
            normal = n;
            found = true;
        }
    }
    bool Report(float& outTime, Vector& outNormal) const {
        if (found) {
            outTime = time;
            outNormal = normal;
        }
        return found;
    }
};

// A capsule given by its core segment p -> q and its radius.
bool SegmentCapsule(const Vector& start, const Vector& end, const Vector& p, const Vector& q, float radius, float& time, Vector& normal,
                    bool& inside) {
    if (StartTouching((ClosestPointOnSegment(start, p, q) - start).SizeSquared() <= radius * radius, start, end, time, normal, inside)) return true;
    EarliestEntry entry;
    float t;
    Vector n;
    bool in;
    if (SegmentSphere(start, end, p, radius, t, n, in)) entry.Consider(t, n);
    if (SegmentSphere(start, end, q, radius, t, n, in)) entry.Consider(t, n);
    // The cylinder between the caps.
    const Vector axis = q - p;
    const float axisLen2 = axis.SizeSquared();
    if (axisLen2 > kSmallNumber) {
        const Vector d = end - start, m = start - p;
        const float md = Vector::DotProduct(m, axis), nd = Vector::DotProduct(d, axis), dd = axisLen2;
        const float nn = d.SizeSquared(), mn = Vector::DotProduct(m, d);
        const float a = dd * nn - nd * nd;
        const float k = m.SizeSquared() - radius * radius;
        const float c = dd * k - md * md;
        const float b = dd * mn - nd * md;
        const float disc = b * b - a * c;
        if (std::fabs(a) > kSmallNumber && disc >= 0.f) {
            const float tc = (-b - std::sqrt(disc)) / a;
            const float along = md + tc * nd;
            if (along >= 0.f && along <= dd) {
                const Vector hit = start + d * tc;
                entry.Consider(tc, (hit - ClosestPointOnSegment(hit, p, q)).GetSafeNormal());
            }
        }
    }
    return entry.Report(time, normal);
}

// The box grown by the radius has rounded edges and corners: it is the union of the box grown
// along each axis alone and the capsules around its twelve edges, so the segment first enters it
// where it first enters one of those.
bool SegmentRoundedObb(const Vector& start, const Vector& end, const Obb& o, float radius, float& time, Vector& normal, bool& inside) {
    if (StartTouching((ClosestPointOnObb(o, start) - start).SizeSquared() <= radius * radius, start, end, time, normal, inside)) return true;
    EarliestEntry entry;
    float t;
    Vector n;
    bool in;
    for (int i = 0; i < 3; ++i) {
        Obb grown = o;
        grown.e[i] += radius;
        if (SegmentObb(start, end, grown, t, n, in)) entry.Consider(t, n);
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int a = (axis + 1) % 3, b = (axis + 2) % 3;
        for (const float sa : {-1.f, 1.f})
            for (const float sb : {-1.f, 1.f}) {
                const Vector mid = o.c + o.u[a] * (sa * o.e[a]) + o.u[b] * (sb * o.e[b]);
                const Vector half = o.u[axis] * o.e[axis];
                if (SegmentCapsule(start, end, mid - half, mid + half, radius, t, n, in)) entry.Consider(t, n);
            }
    }
    return entry.Report(time, normal);
}

float SegmentObbDistanceSquared(const Vector& p, const Vector& q, const Obb& o) {
    float t;
    Vector n;
    bool inside;
    if (SegmentObb(p, q, o, t, n, inside)) return 0.f;
    // Sampling along the segment is exact enough for trigger volumes.
    constexpr int kSteps = 16;
    float best = 3.4e38f;
    for (int i = 0; i <= kSteps; ++i) {
        const Vector x = p + (q - p) * (static_cast<float>(i) / kSteps);
        best = std::min(best, (ClosestPointOnObb(o, x) - x).SizeSquared());
    }
    return best;
}

}  // namespace

void ClosestPointsOnSegments(const Vector& p1, const Vector& q1, const Vector& p2, const Vector& q2, Vector& c1, Vector& c2) {
    const Vector d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = d1.SizeSquared(), e = d2.SizeSquared(), f = Vector::DotProduct(d2, r);
    float s = 0.f, t = 0.f;
    if (a <= kSmallNumber && e <= kSmallNumber) {
        // both are points
    } else if (a <= kSmallNumber) {
        t = Clamp(f / e, 0.f, 1.f);
    } else {
        const float c = Vector::DotProduct(d1, r);
        if (e <= kSmallNumber) {
            s = Clamp(-c / a, 0.f, 1.f);
        } else {
            const float b = Vector::DotProduct(d1, d2);
            const float denom = a * e - b * b;
            s = denom != 0.f ? Clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            if (t < 0.f) {
                t = 0.f;
                s = Clamp(-c / a, 0.f, 1.f);
            } else if (t > 1.f) {
                t = 1.f;
                s = Clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// A sphere around the shape: shapes whose spheres are apart cannot touch, which spares the
// oriented tests (and their trigonometry) for most pairs of a level.
float ShapeBoundingRadius(const CollisionShape& s) {
    switch (s.kind) {
        case CollisionShape::Kind::Box: return s.halfExtent.Size();
        case CollisionShape::Kind::Sphere: return s.radius;
        case CollisionShape::Kind::Capsule: return std::max(s.halfHeight, s.radius);
        case CollisionShape::Kind::None: break;
    }
    return 0.f;
}

bool ShapesOverlap(const CollisionShape& a, const CollisionShape& b) {
    using K = CollisionShape::Kind;
    if (!a.IsValid() || !b.IsValid()) return false;
    const float reach = ShapeBoundingRadius(a) + ShapeBoundingRadius(b);
    if ((a.center - b.center).SizeSquared() > reach * reach * 1.0001f + 1e-4f) return false;
    if (a.kind > b.kind) return ShapesOverlap(b, a);  // Box < Sphere < Capsule
    if (a.kind == K::Box && b.kind == K::Box) return ObbObb(ToObb(a), ToObb(b));
    if (a.kind == K::Box && b.kind == K::Sphere) {
        const Vector closest = ClosestPointOnObb(ToObb(a), b.center);
        return (closest - b.center).SizeSquared() <= b.radius * b.radius;
    }
    if (a.kind == K::Box && b.kind == K::Capsule) {
        Vector p, q;
        CapsuleSegment(b, p, q);
        return SegmentObbDistanceSquared(p, q, ToObb(a)) <= b.radius * b.radius;
    }
    if (a.kind == K::Sphere && b.kind == K::Sphere) {
        const float r = a.radius + b.radius;
        return (a.center - b.center).SizeSquared() <= r * r;
    }
    if (a.kind == K::Sphere && b.kind == K::Capsule) {
        Vector p, q;
        CapsuleSegment(b, p, q);
        const float r = a.radius + b.radius;
        return (ClosestPointOnSegment(a.center, p, q) - a.center).SizeSquared() <= r * r;
    }
    Vector p1, q1, p2, q2;
    CapsuleSegment(a, p1, q1);
    CapsuleSegment(b, p2, q2);
    const float r = a.radius + b.radius;
    Vector c1, c2;
    ClosestPointsOnSegments(p1, q1, p2, q2, c1, c2);
    return (c1 - c2).SizeSquared() <= r * r;
}

bool SegmentHitsShape(const Vector& start, const Vector& end, const CollisionShape& shape, float& time, Vector& normal, bool& startInside) {
    switch (shape.kind) {
        case CollisionShape::Kind::None: return false;
        case CollisionShape::Kind::Box: return SegmentObb(start, end, ToObb(shape), time, normal, startInside);
        case CollisionShape::Kind::Sphere: return SegmentSphere(start, end, shape.center, shape.radius, time, normal, startInside);
        case CollisionShape::Kind::Capsule: {
            Vector p, q;
            CapsuleSegment(shape, p, q);
            return SegmentCapsule(start, end, p, q, shape.radius, time, normal, startInside);
        }
    }
    return false;
}

namespace {

// The capsule's core segment in the box's frame, as coordinates along the box axes, ready for the
// distance search: that evaluates the distance about eighty times per contact, and the floor search
// asks for contacts some twenty times a frame. An axis along which the segment does not change
// (every horizontal axis of a level box under an upright capsule) gives the same term at every
// point, so its term is worked out once; the sum still adds the same terms in the same order, so
// every distance has the bits it had when each was worked out on the spot.
struct LocalSegment {
    float a[3], b[3];
    float delta[3];      // b - a
    float fixedOut[3];   // |a| - extent, for an axis along which the segment does not change
    bool fixed[3];
    int firstMoving = 0;  // axes before it are all fixed
    float prefix = 0.f;   // the sum of the fixed axes' terms before firstMoving

    LocalSegment(const Vector& p, const Vector& q, const Obb& o) {
        for (int i = 0; i < 3; ++i) {
            a[i] = Vector::DotProduct(p - o.c, o.u[i]);
            b[i] = Vector::DotProduct(q - o.c, o.u[i]);
            delta[i] = b[i] - a[i];
            // a + 0 * t is a for every t of [0, 1] (or -a for a of -0), so |x| is |a|.
            fixed[i] = delta[i] == 0.f;
            fixedOut[i] = std::fabs(a[i]) - o.e[i];
        }
        while (firstMoving < 3 && fixed[firstMoving]) {
            if (fixedOut[firstMoving] > 0.f) prefix += fixedOut[firstMoving] * fixedOut[firstMoving];
            ++firstMoving;
        }
    }
};

// Squared distance from the point at `t` on the segment to the box, in the box's frame.
float DistanceSquaredToBox(const LocalSegment& s, const Obb& o, float t) {
    float sum = s.prefix;
    for (int i = s.firstMoving; i < 3; ++i) {
        const float outside = s.fixed[i] ? s.fixedOut[i] : std::fabs(s.a[i] + s.delta[i] * t) - o.e[i];
        if (outside > 0.f) sum += outside * outside;
    }
    return sum;
}

// The distance to a convex set is convex along the segment: a ternary search finds its minimum
// in a fixed number of steps, so the result is the same on every run.
template <class Distance>
float NearestPointOfConvex(const Distance& distanceAt) {
    float lo = 0.f, hi = 1.f;
    for (int step = 0; step < 40; ++step) {
        const float m1 = lo + (hi - lo) / 3.f, m2 = hi - (hi - lo) / 3.f;
        if (distanceAt(m1) <= distanceAt(m2)) hi = m2;
        else lo = m1;
    }
    return 0.5f * (lo + hi);
}

// What NearestPointOfConvex gives for a function that never falls: each step keeps the lower part.
float NearestPointOfNonDecreasing() {
    static const float t = NearestPointOfConvex([](float m) { return m; });
    return t;
}

bool CapsuleBoxContact(const Vector& p, const Vector& q, float radius, const Obb& o, ShapeContact& contact) {
    const LocalSegment s(p, q, o);
    float t;
    if (s.firstMoving == 2) {
        // Only the last axis changes along the segment (an upright capsule over a level box).
        const float a = s.a[2], d = s.delta[2], e = o.e[2], fixedSum = s.prefix;
        // From a start not beyond the far face, the distance does not fall along the segment (inside
        // the slab it is the fixed sum, beyond it grows, and each rounding keeps that order), so
        // every comparison of the search comes out "not farther" and the search always keeps the
        // lower part: its result is the same for every such segment.
        const bool nonDecreasing = !std::isnan(fixedSum) && ((d > 0.f && a >= -e) || (d < 0.f && a <= e));
        t = nonDecreasing ? NearestPointOfNonDecreasing() : NearestPointOfConvex([&](float m) {
            const float outside = std::fabs(a + d * m) - e;
            return outside > 0.f ? fixedSum + outside * outside : fixedSum;
        });
    } else {
        t = NearestPointOfConvex([&](float m) { return DistanceSquaredToBox(s, o, m); });
    }
    const float d2 = DistanceSquaredToBox(s, o, t);
    if (d2 > radius * radius) return false;
    if (d2 > 1e-6f) {
        const Vector x = p + (q - p) * t;
        const Vector diff = x - ClosestPointOnObb(o, x);
        const float dist = std::sqrt(d2);
        contact.normal = diff / dist;
        contact.depth = radius - dist;
        return true;
    }
    // The core is inside the box: leave through the face that needs the shortest move.
    float best = 3.4e38f;
    for (int i = 0; i < 3; ++i) {
        const float lowest = std::min(s.a[i], s.b[i]) - radius, highest = std::max(s.a[i], s.b[i]) + radius;
        const float up = o.e[i] - lowest, down = highest + o.e[i];
        if (up < best) {
            best = up;
            contact.normal = o.u[i];
        }
        if (down < best) {
            best = down;
            contact.normal = o.u[i] * -1.f;
        }
    }
    contact.depth = best;
    return true;
}

// Contact of two round shapes given their nearest core points.
bool RoundContact(const Vector& mine, const Vector& theirs, float reach, ShapeContact& contact) {
    const Vector diff = mine - theirs;
    const float d2 = diff.SizeSquared();
    if (d2 >= reach * reach) return false;
    const float dist = std::sqrt(d2);
    contact.normal = dist > 1e-4f ? diff / dist : Vector(0.f, 0.f, 1.f);
    contact.depth = reach - dist;
    return true;
}

}  // namespace

bool UprightCapsuleContact(const Vector& center, float radius, float halfHeight, const CollisionShape& shape, ShapeContact& contact) {
    if (!shape.IsValid()) return false;
    const float reach = std::max(halfHeight, radius) + ShapeBoundingRadius(shape);
    if ((center - shape.center).SizeSquared() > reach * reach) return false;
    const float core = std::max(halfHeight - radius, 0.f);
    const Vector p = center - Vector(0.f, 0.f, core), q = center + Vector(0.f, 0.f, core);
    switch (shape.kind) {
        case CollisionShape::Kind::None: return false;
        case CollisionShape::Kind::Box: return CapsuleBoxContact(p, q, radius, ToObb(shape), contact);
        case CollisionShape::Kind::Sphere: return RoundContact(ClosestPointOnSegment(shape.center, p, q), shape.center, radius + shape.radius, contact);
        case CollisionShape::Kind::Capsule: {
            Vector p2, q2, mine, theirs;
            CapsuleSegment(shape, p2, q2);
            ClosestPointsOnSegments(p, q, p2, q2, mine, theirs);
            return RoundContact(mine, theirs, radius + shape.radius, contact);
        }
    }
    return false;
}

bool SphereSweepHitsShape(const Vector& start, const Vector& end, float radius, const CollisionShape& shape, float& time, Vector& normal,
                          bool& startInside) {
    // Most shapes of a level lie far from any one trace: one that the sweep does not come near,
    // by its bounding sphere with a margin far above the tests' rounding, is missed without the
    // exact test (which for a box costs its axes and three slabs). NaNs fail the comparison and
    // go on to the exact test.
    const float reach = (std::max(radius, 0.f) + ShapeBoundingRadius(shape)) * 1.001f + 1.f;
    if ((ClosestPointOnSegment(shape.center, start, end) - shape.center).SizeSquared() > reach * reach) return false;
    if (radius <= 0.f) return SegmentHitsShape(start, end, shape, time, normal, startInside);
    bool hit = false;
    Vector p, q;  // a capsule's core segment
    if (shape.kind == CollisionShape::Kind::Capsule) CapsuleSegment(shape, p, q);
    // The nearest point of the shape's core (box, centre, segment).
    auto nearest = [&](const Vector& x) {
        switch (shape.kind) {
            case CollisionShape::Kind::Box: return ClosestPointOnObb(ToObb(shape), x);
            case CollisionShape::Kind::Sphere: return shape.center;
            case CollisionShape::Kind::Capsule: return ClosestPointOnSegment(x, p, q);
            case CollisionShape::Kind::None: break;
        }
        return x;
    };
    switch (shape.kind) {
        case CollisionShape::Kind::None: return false;
        case CollisionShape::Kind::Box: hit = SegmentRoundedObb(start, end, ToObb(shape), radius, time, normal, startInside); break;
        case CollisionShape::Kind::Sphere: hit = SegmentSphere(start, end, shape.center, shape.radius + radius, time, normal, startInside); break;
        case CollisionShape::Kind::Capsule: hit = SegmentCapsule(start, end, p, q, shape.radius + radius, time, normal, startInside); break;
    }
    // A sphere that starts in touch is held only while it moves further in: it can always leave.
    if (hit && startInside && Vector::DotProduct(end - start, start - nearest(start)) > 0.f) return false;
    return hit;
}

}  // namespace veska

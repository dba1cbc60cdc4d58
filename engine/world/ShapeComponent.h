/*
 * Declares a family of components that each store an unscaled size and build a CollisionShape from
 * it on request. The base carries the shared set-up and colour, and the three derived classes
 * override GetCollisionShape. Sizes are public and reflected, so they may change without a setter
 * call; the scaled getters therefore compute from the current fields and world scale instead of
 * returning stored results.
 */
#pragma once
// Collision shapes as components: boxes, spheres and capsules, scaled by their world scale.
#include "engine/world/PrimitiveComponent.h"

namespace veska {

class ShapeComponent : public PrimitiveComponent {
    VESKA_CLASS(ShapeComponent, PrimitiveComponent)

public:
    ShapeComponent();
    LinearColor ShapeColor{0.87f, 0.27f, 0.35f, 1.f};
};

class BoxComponent : public ShapeComponent {
    VESKA_CLASS(BoxComponent, ShapeComponent)

public:
    Vector BoxExtent{32.f, 32.f, 32.f};
    void SetBoxExtent(Vector InBoxExtent, bool bUpdateOverlaps);
    Vector GetScaledBoxExtent() const;
    Vector GetUnscaledBoxExtent() const { return BoxExtent; }
    CollisionShape GetCollisionShape() const override;
};

class SphereComponent : public ShapeComponent {
    VESKA_CLASS(SphereComponent, ShapeComponent)

public:
    float SphereRadius = 32.f;
    void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps);
    float GetScaledSphereRadius() const;
    float GetUnscaledSphereRadius() const { return SphereRadius; }
    CollisionShape GetCollisionShape() const override;
};

// The defaults satisfy the rule SetCapsuleSize keeps, a half-height no smaller than the radius.
class CapsuleComponent : public ShapeComponent {
    VESKA_CLASS(CapsuleComponent, ShapeComponent)

public:
    // Measured from the centre along local Z, before world scale.
    float CapsuleHalfHeight = 44.f;
    float CapsuleRadius = 22.f;
    void SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps);
    float GetScaledCapsuleHalfHeight() const;
    float GetScaledCapsuleRadius() const;
    float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }
    float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }
    CollisionShape GetCollisionShape() const override;
};

}  // namespace veska

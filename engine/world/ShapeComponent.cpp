/*
 * Turns component settings into world-space collision shapes. The stored sizes are unscaled, and
 * each GetCollisionShape reads the current world transform and applies its scale, so moving or
 * rescaling a parent is picked up without any update call. Scale signs are dropped throughout,
 * since a mirrored component still needs positive sizes. Boxes scale per axis, while spheres and
 * capsules reduce uneven scale to what their round parts can express. The RegisterReflection
 * functions expose the sizes and their accessors by name.
 */
#include "engine/world/ShapeComponent.h"

#include <algorithm>
#include <cmath>

namespace veska {

ShapeComponent::ShapeComponent() {
    // Trigger shapes: overlap everything dynamic and stay out of sight in game.
    SetCollisionProfileName("OverlapAllDynamic");
    // Separate from bVisible, which is left untouched here, so a shape can count as visible and
    // still not be drawn in game.
    bHiddenInGame = true;
}

// Registered as Abstract, unlike the box, sphere and capsule classes below, which supply the
// actual geometry.
VESKA_IMPLEMENT_CLASS(ShapeComponent, "/Script/Engine", "ShapeComponent", "Engine", ClassFlags::Abstract | ClassFlags::HasInstancedReference)
void ShapeComponent::RegisterReflection(ClassBuilder<ShapeComponent>& b) { b.Property("ShapeColor", &ShapeComponent::ShapeColor, PropertyFlags::EditAnywhere); }

// Storing the value is enough: nothing derived from it is kept here, so the next GetCollisionShape
// uses the new extent.
void BoxComponent::SetBoxExtent(Vector InBoxExtent, bool) { BoxExtent = InBoxExtent; }

// Scales each axis on its own by the magnitude of the world scale. An extent of (32, 32, 32) under
// scale (2, -1, 0.5) gives (64, 32, 16).
Vector BoxComponent::GetScaledBoxExtent() const {
    const Vector s = K2_GetComponentScale();
    return {BoxExtent.X * std::fabs(s.X), BoxExtent.Y * std::fabs(s.Y), BoxExtent.Z * std::fabs(s.Z)};
}

// The extent is passed unrotated, along the box's own axes, with the rotation handed over
// separately.
CollisionShape BoxComponent::GetCollisionShape() const {
    const Transform t = GetComponentTransform();
    return CollisionShape::Box(t.Location, t.Rotation, GetScaledBoxExtent());
}

VESKA_IMPLEMENT_CLASS(BoxComponent, "/Script/Engine", "BoxComponent", "Engine", ClassFlags::HasInstancedReference)
void BoxComponent::RegisterReflection(ClassBuilder<BoxComponent>& b) {
    b.Property("BoxExtent", &BoxComponent::BoxExtent, PropertyFlags::EditAnywhere);
    b.Function<&BoxComponent::GetScaledBoxExtent>("GetScaledBoxExtent", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&BoxComponent::GetUnscaledBoxExtent>("GetUnscaledBoxExtent", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&BoxComponent::SetBoxExtent>("SetBoxExtent", {"InBoxExtent", "bUpdateOverlaps"}, FunctionFlags::Callable);
}

namespace {
// A sphere has one radius, so uneven scale must become one factor. The smallest magnitude is used,
// which keeps the sphere within the scaled bounds on all axes: radius 32 under scale (2, 3, -0.5)
// becomes 16.
float MinAbsScale(const Vector& s) { return std::min({std::fabs(s.X), std::fabs(s.Y), std::fabs(s.Z)}); }
}  // namespace

void SphereComponent::SetSphereRadius(float InSphereRadius, bool) { SphereRadius = InSphereRadius; }
float SphereComponent::GetScaledSphereRadius() const { return SphereRadius * MinAbsScale(K2_GetComponentScale()); }
CollisionShape SphereComponent::GetCollisionShape() const { return CollisionShape::Sphere(K2_GetComponentLocation(), GetScaledSphereRadius()); }

VESKA_IMPLEMENT_CLASS(SphereComponent, "/Script/Engine", "SphereComponent", "Engine", ClassFlags::HasInstancedReference)
void SphereComponent::RegisterReflection(ClassBuilder<SphereComponent>& b) {
    b.Property("SphereRadius", &SphereComponent::SphereRadius, PropertyFlags::EditAnywhere);
    b.Function<&SphereComponent::GetScaledSphereRadius>("GetScaledSphereRadius", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&SphereComponent::GetUnscaledSphereRadius>("GetUnscaledSphereRadius", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&SphereComponent::SetSphereRadius>("SetSphereRadius", {"InSphereRadius", "bUpdateOverlaps"}, FunctionFlags::Callable);
}

// Keeps 0 <= radius <= half-height for sizes set through here. The radius is clamped first because
// the half-height is then raised to the clamped value: (50, 20) stores radius 50 and half-height
// 50, and (-5, 10) stores 0 and 10.
void CapsuleComponent::SetCapsuleSize(float InRadius, float InHalfHeight, bool) {
    CapsuleRadius = std::max(0.f, InRadius);
    CapsuleHalfHeight = std::max(CapsuleRadius, InHalfHeight);
}

// The capsule's length runs along its local Z, so X and Y scale have no effect on it.
float CapsuleComponent::GetScaledCapsuleHalfHeight() const { return CapsuleHalfHeight * std::fabs(K2_GetComponentScale().Z); }

// The cross-section must stay round, so the smaller of the X and Y magnitudes applies: radius 22
// under scale (3, 0.5, 1) becomes 11.
float CapsuleComponent::GetScaledCapsuleRadius() const {
    const Vector s = K2_GetComponentScale();
    return CapsuleRadius * std::min(std::fabs(s.X), std::fabs(s.Y));
}

CollisionShape CapsuleComponent::GetCollisionShape() const {
    const Transform t = GetComponentTransform();
    return CollisionShape::Capsule(t.Location, t.Rotation, GetScaledCapsuleRadius(), GetScaledCapsuleHalfHeight());
}

VESKA_IMPLEMENT_CLASS(CapsuleComponent, "/Script/Engine", "CapsuleComponent", "Engine", ClassFlags::HasInstancedReference)
void CapsuleComponent::RegisterReflection(ClassBuilder<CapsuleComponent>& b) {
    b.Property("CapsuleHalfHeight", &CapsuleComponent::CapsuleHalfHeight, PropertyFlags::EditAnywhere)
        .Property("CapsuleRadius", &CapsuleComponent::CapsuleRadius, PropertyFlags::EditAnywhere);
    const uint32_t pure = FunctionFlags::Callable | FunctionFlags::BlueprintPure;
    b.Function<&CapsuleComponent::GetScaledCapsuleHalfHeight>("GetScaledCapsuleHalfHeight", {}, pure)
        .Function<&CapsuleComponent::GetScaledCapsuleRadius>("GetScaledCapsuleRadius", {}, pure)
        .Function<&CapsuleComponent::GetUnscaledCapsuleHalfHeight>("GetUnscaledCapsuleHalfHeight", {}, pure)
        .Function<&CapsuleComponent::GetUnscaledCapsuleRadius>("GetUnscaledCapsuleRadius", {}, pure)
        .Function<&CapsuleComponent::SetCapsuleSize>("SetCapsuleSize", {"InRadius", "InHalfHeight", "bUpdateOverlaps"}, FunctionFlags::Callable);
}

}  // namespace veska

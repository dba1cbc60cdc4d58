/*
 * Keeps components in a tree and turns positions, rotations and scales between parent space and
 * world space. Only the relative values are stored; a world transform is worked out on request by
 * going up through the parents, and the world setters run the same sums backwards. SetupAttachment
 * is the one place that changes the links, and it keeps AttachParent and the parent's
 * AttachChildren in step. Code that must hold a world position across a change of parent reads it
 * before relinking and writes it back after.
 */
#include "engine/world/SceneComponent.h"

#include <algorithm>

#include "engine/world/Actor.h"

namespace veska {

// The entries carry the enum's name as a prefix, and the last one marks the end of the range at 3.
// The parameter serves only to choose the overload.
Enum* StaticEnumOf(EAttachmentRule) {
    return FindOrCreateEnum("/Script/Engine", "EAttachmentRule", [](Enum& e) {
        e.SetEnums({{"EAttachmentRule::KeepRelative", 0}, {"EAttachmentRule::KeepWorld", 1}, {"EAttachmentRule::SnapToTarget", 2}, {"EAttachmentRule::EAttachmentRule_MAX", 3}});
    });
}

Enum* StaticEnumOf(EComponentMobility) {
    return FindOrCreateEnum("/Script/Engine", "EComponentMobility", [](Enum& e) {
        e.SetEnums({{"EComponentMobility::Static", 0}, {"EComponentMobility::Stationary", 1}, {"EComponentMobility::Movable", 2}, {"EComponentMobility::EComponentMobility_MAX", 3}});
    });
}

namespace {
Rotator Compose(const Rotator& parent, const Rotator& child) {
    // Exact when either is zero, so unrotated hierarchies keep their values bit for bit.
    if (parent == Rotator()) return child;
    if (child == Rotator()) return parent;
    // The parent stands on the left, so the child's rotation is applied within the parent's space;
    // swapping the factors gives another rotation.
    return (parent.Quaternion() * child.Quaternion()).ToRotator();
}
// Undoes Compose: finds the child rotation that, composed with this parent, gives the wanted world
// rotation. An unrotated parent returns the world value untouched, without rounding from the trip
// through quaternions.
Rotator Relative(const Rotator& parent, const Rotator& world) {
    if (parent == Rotator()) return world;
    return (parent.Quaternion().Inverse() * world.Quaternion()).ToRotator();
}
// A parent scale of 0 gives a relative scale of 0 instead of infinity or NaN. The world scale on
// that axis is 0 whatever the child holds, so the wanted value cannot be reached there.
float SafeDiv(float a, float b) { return b == 0.f ? 0.f : a / b; }
}  // namespace

// Changes only the links and leaves the relative values alone, so the component generally moves in
// the world. A null parent detaches. Only attaching to itself is refused here; the caller must not
// pass a descendant, since a loop of parents would make GetComponentTransform recurse without end.
void SceneComponent::SetupAttachment(SceneComponent* parent, Name socket) {
    if (parent == this) return;
    // Leaving the old parent's list first also covers attaching to the same parent again, which
    // would otherwise list this component twice.
    if (SceneComponent* old = AttachParent.Get())
        std::erase_if(old->AttachChildren, [&](const ObjectRef<SceneComponent>& c) { return c.Get() == this; });
    AttachParent = parent;
    AttachSocketName = socket;
    if (parent) parent->AttachChildren.push_back(this);
}

bool SceneComponent::AttachToComponent(SceneComponent* parent, EAttachmentRule rule, Name socket) {
    if (!parent || parent == this) return false;
    // Walks from the new parent up to the root. If A is the parent of B, attaching A to B meets A
    // on the way and is refused with nothing changed.
    for (SceneComponent* p = parent; p; p = p->GetAttachParent())
        if (p == this) return false;  // no cycles
    // Must be read before the links change, because the result depends on the current parent.
    const Transform world = GetComponentTransform();
    SetupAttachment(parent, socket);
    switch (rule) {
        case EAttachmentRule::KeepRelative: break;
        // By now the new parent is in place, so the world setters work out relative values against
        // it.
        case EAttachmentRule::KeepWorld: SetWorldTransform(world); break;
        case EAttachmentRule::SnapToTarget:
            RelativeLocation = Vector();
            RelativeRotation = Rotator();
            RelativeScale3D = Vector(1.f, 1.f, 1.f);
            break;
    }
    return true;
}

// Like AttachToComponent, but with a separate rule for location, rotation and scale. False means
// that nothing was changed.
bool SceneComponent::K2_AttachToComponent(ObjectRef<SceneComponent> Parent, Name SocketName, EAttachmentRule LocationRule, EAttachmentRule RotationRule,
                                          EAttachmentRule ScaleRule, bool) {
    SceneComponent* parent = Parent.Get();
    if (!parent || parent == this) return false;
    const Transform world = GetComponentTransform();
    // KeepRelative makes the link without touching the values, so each rule below starts from the
    // relative values as they were.
    if (!AttachToComponent(parent, EAttachmentRule::KeepRelative, SocketName)) return false;
    // Read after linking, so it is the new parent's transform, or that of the named socket on it.
    const Transform parentWorld = GetParentTransform();
    // KeepRelative matches neither branch, which leaves that part as it stands.
    auto apply = [&](EAttachmentRule rule, auto keepWorld, auto snap) {
        if (rule == EAttachmentRule::KeepWorld) keepWorld();
        else if (rule == EAttachmentRule::SnapToTarget) snap();
    };
    apply(LocationRule, [&] { RelativeLocation = parentWorld.InverseTransformPosition(world.Location); }, [&] { RelativeLocation = Vector(); });
    apply(RotationRule, [&] { RelativeRotation = Relative(parentWorld.Rotation, world.Rotation); }, [&] { RelativeRotation = Rotator(); });
    apply(ScaleRule,
          [&] {
              // Per axis, a world scale of 3 under a parent scale of 2 becomes a relative scale of
              // 1.5.
              RelativeScale3D = {SafeDiv(world.Scale3D.X, parentWorld.Scale3D.X), SafeDiv(world.Scale3D.Y, parentWorld.Scale3D.Y),
                                 SafeDiv(world.Scale3D.Z, parentWorld.Scale3D.Z)};
          },
          [&] { RelativeScale3D = Vector(1.f, 1.f, 1.f); });
    return true;
}

// Only KeepWorld does extra work. With any other rule the relative values stay, and without a
// parent they are now read as world values.
void SceneComponent::DetachFromComponent(EAttachmentRule rule) {
    if (!AttachParent) return;
    // Taken while still attached; after the next call the parent's share would be lost.
    const Transform world = GetComponentTransform();
    SetupAttachment(nullptr);
    if (rule == EAttachmentRule::KeepWorld) SetWorldTransform(world);
}

// The space in which the relative values are given: the parent, a socket on it, or the default
// transform for a root. Absolute flags are not considered here, so callers test them themselves.
Transform SceneComponent::GetParentTransform() const {
    if (SceneComponent* parent = AttachParent.Get()) {
        return AttachSocketName.IsNone() ? parent->GetComponentTransform() : parent->GetSocketTransform(AttachSocketName);
    }
    return Transform();
}

// Asks the parent, which asks its own parent, up to the root. Each attached component remembers
// its last result, so the composition is skipped while its inputs stay the same, but the walk
// upwards is made every time. Changes therefore need no notice to the children.
Transform SceneComponent::GetComponentTransform() const {
    Transform world;
    if (!AttachParent) {
        world.Location = RelativeLocation;
        world.Rotation = RelativeRotation;
        world.Scale3D = RelativeScale3D;
    } else {
        const Transform parent = GetParentTransform();
        const Transform relative{RelativeLocation, RelativeRotation, RelativeScale3D};
        // Packs the three flags into bits 0, 1 and 2; absolute rotation and scale together give 2
        // + 4 = 6. They belong to the key because switching one changes the result even when both
        // transforms stay the same.
        const uint8_t absolute = static_cast<uint8_t>(bAbsoluteLocation | bAbsoluteRotation << 1 | bAbsoluteScale << 2);
        if (absolute == composed_.absolute && SameBits(parent, composed_.parent) && SameBits(relative, composed_.relative)) {
            world = composed_.world;
        } else {
            // An absolute part takes the relative value as a world value and ignores the parent
            // for that part alone.
            world.Location = bAbsoluteLocation ? RelativeLocation : parent.TransformPosition(RelativeLocation);
            world.Rotation = bAbsoluteRotation ? RelativeRotation : Compose(parent.Rotation, RelativeRotation);
            world.Scale3D = bAbsoluteScale ? RelativeScale3D : RelativeScale3D * parent.Scale3D;
            // Stores the inputs with the result, so the next call can tell whether they still
            // hold. Any new input to the sums above must be added to this key as well, or stale
            // results would be returned.
            composed_ = {parent, relative, world, absolute};
        }
    }
    Rotator overridden;
    // Applied after the result is stored, so the override never enters the stored value and may
    // change from call to call. It also holds for roots, and children see it because they ask the
    // parent through this method.
    if (GetWorldRotationOverride(overridden)) world.Rotation = overridden;
    return world;
}

// The base class has no sockets: any name gives the component's own transform, so attaching to a
// socket equals attaching to the component itself.
Transform SceneComponent::GetSocketTransform(Name) const { return GetComponentTransform(); }
bool SceneComponent::DoesSocketExist(Name) const { return false; }

// The inverse of the location step in GetComponentTransform, under the same conditions. The two
// must change together, or a location set would not be the one read back.
void SceneComponent::SetWorldLocation(const Vector& location) {
    RelativeLocation = (AttachParent && !bAbsoluteLocation) ? GetParentTransform().InverseTransformPosition(location) : location;
}

// While a world rotation override is in effect the value is stored, but GetComponentTransform goes
// on returning the override.
void SceneComponent::SetWorldRotation(const Rotator& rotation) {
    RelativeRotation = (AttachParent && !bAbsoluteRotation) ? Relative(GetParentTransform().Rotation, rotation) : rotation;
}

void SceneComponent::SetWorldScale3D(Vector NewScale) {
    if (AttachParent && !bAbsoluteScale) {
        const Vector parent = GetParentTransform().Scale3D;
        // Divides per axis, as the opposite of the product taken in GetComponentTransform.
        RelativeScale3D = {SafeDiv(NewScale.X, parent.X), SafeDiv(NewScale.Y, parent.Y), SafeDiv(NewScale.Z, parent.Z)};
    } else {
        RelativeScale3D = NewScale;
    }
}

// Each setter reads the parent's transform and writes its own field, so none depends on what
// another has just written.
void SceneComponent::SetWorldTransform(const Transform& transform) {
    SetWorldScale3D(transform.Scale3D);
    SetWorldRotation(transform.Rotation);
    SetWorldLocation(transform.Location);
}

// No sweep is made: the move always takes full effect, the two flags are ignored, and the hit
// result is reset so that the caller does not see an old hit. The other K2_ movers below do the
// same.
void SceneComponent::K2_SetRelativeLocation(Vector NewLocation, bool, HitResult& SweepHitResult, bool) {
    RelativeLocation = NewLocation;
    SweepHitResult = HitResult();
}

void SceneComponent::K2_SetRelativeRotation(Rotator NewRotation, bool, HitResult& SweepHitResult, bool) {
    RelativeRotation = NewRotation;
    SweepHitResult = HitResult();
}

void SceneComponent::K2_SetRelativeLocationAndRotation(Vector NewLocation, Rotator NewRotation, bool, HitResult& SweepHitResult, bool) {
    RelativeLocation = NewLocation;
    RelativeRotation = NewRotation;
    SweepHitResult = HitResult();
}

void SceneComponent::K2_SetWorldLocation(Vector NewLocation, bool, HitResult& SweepHitResult, bool) {
    SetWorldLocation(NewLocation);
    SweepHitResult = HitResult();
}

void SceneComponent::K2_SetWorldRotation(Rotator NewRotation, bool, HitResult& SweepHitResult, bool) {
    SetWorldRotation(NewRotation);
    SweepHitResult = HitResult();
}

void SceneComponent::K2_AddRelativeLocation(Vector DeltaLocation, bool, HitResult& SweepHitResult, bool) {
    // Adds in parent space, so a rotated or scaled parent also turns or stretches the step, unlike
    // K2_AddWorldOffset.
    RelativeLocation += DeltaLocation;
    SweepHitResult = HitResult();
}

void SceneComponent::K2_AddWorldOffset(Vector DeltaLocation, bool, HitResult& SweepHitResult, bool) {
    // Goes by way of the world location, so the step follows the world axes whatever the parent's
    // rotation.
    SetWorldLocation(K2_GetComponentLocation() + DeltaLocation);
    SweepHitResult = HitResult();
}

void SceneComponent::SetRelativeScale3D(Vector NewScale3D) { RelativeScale3D = NewScale3D; }

// With propagation the whole subtree is reached, since each child passes it on in turn. The
// children's own flags are overwritten, so showing the parent again does not bring back a child's
// earlier state.
void SceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren) {
    bVisible = bNewVisibility;
    if (bPropagateToChildren)
        for (const auto& child : AttachChildren)
            if (child) child->SetVisibility(bNewVisibility, true);
}

void SceneComponent::SetHiddenInGame(bool NewHidden, bool bPropagateToChildren) {
    bHiddenInGame = NewHidden;
    if (bPropagateToChildren)
        for (const auto& child : AttachChildren)
            if (child) child->SetHiddenInGame(NewHidden, true);
}

// Children receive this component's new state rather than each flipping its own, so a mixed
// subtree ends up all alike.
void SceneComponent::ToggleVisibility(bool bPropagateToChildren) { SetVisibility(!bVisible, bPropagateToChildren); }

// Looks at this component's flags and the owner's bHidden, not at the attach parent. Hiding a
// parent without propagation therefore leaves its children visible.
bool SceneComponent::IsVisibleInGame() const {
    const Actor* owner = GetOwner();
    return bVisible && !bHiddenInGame && !(owner && owner->bHidden);
}

VESKA_IMPLEMENT_CLASS(SceneComponent, "/Script/Engine", "SceneComponent", "Engine", ClassFlags::HasInstancedReference)
void SceneComponent::RegisterReflection(ClassBuilder<SceneComponent>& b) {
    // AttachParent and AttachSocketName are marked read-only for Blueprints; attachment has to
    // change through the calls below, which also update AttachChildren. The stored world result is
    // not registered, as it can be worked out again at any time.
    b.Property("RelativeLocation", &SceneComponent::RelativeLocation, PropertyFlags::EditAnywhere)
        .Property("RelativeRotation", &SceneComponent::RelativeRotation, PropertyFlags::EditAnywhere)
        .Property("RelativeScale3D", &SceneComponent::RelativeScale3D, PropertyFlags::EditAnywhere)
        .Property("bAbsoluteLocation", &SceneComponent::bAbsoluteLocation, PropertyFlags::EditAnywhere)
        .Property("bAbsoluteRotation", &SceneComponent::bAbsoluteRotation, PropertyFlags::EditAnywhere)
        .Property("bAbsoluteScale", &SceneComponent::bAbsoluteScale, PropertyFlags::EditAnywhere)
        .Property("bVisible", &SceneComponent::bVisible, PropertyFlags::EditAnywhere)
        .Property("bHiddenInGame", &SceneComponent::bHiddenInGame, PropertyFlags::EditAnywhere)
        .Property("Mobility", &SceneComponent::Mobility, PropertyFlags::EditAnywhere)
        .Property("AttachParent", &SceneComponent::AttachParent, PropertyFlags::BlueprintVisible | PropertyFlags::BlueprintReadOnly)
        .Property("AttachSocketName", &SceneComponent::AttachSocketName, PropertyFlags::BlueprintVisible | PropertyFlags::BlueprintReadOnly)
        .Property("AttachChildren", &SceneComponent::AttachChildren, PropertyFlags::Transient);
    const uint32_t pure = FunctionFlags::Callable | FunctionFlags::BlueprintPure;
    // Names are given in parameter order and include the flags that the C++ signatures leave
    // unnamed, such as bSweep and bTeleport. Adding or moving a C++ parameter means changing its
    // list here too.
    b.Function<&SceneComponent::DetachFromComponent>("DetachFromComponent", {"Rule"}, FunctionFlags::Callable)
        .Function<&SceneComponent::GetForwardVector>("GetForwardVector", {}, pure)
        .Function<&SceneComponent::GetRightVector>("GetRightVector", {}, pure)
        .Function<&SceneComponent::GetUpVector>("GetUpVector", {}, pure)
        .Function<&SceneComponent::K2_AddRelativeLocation>("K2_AddRelativeLocation", {"DeltaLocation", "bSweep", "SweepHitResult", "bTeleport"}, FunctionFlags::Callable)
        .Function<&SceneComponent::K2_AddWorldOffset>("K2_AddWorldOffset", {"DeltaLocation", "bSweep", "SweepHitResult", "bTeleport"}, FunctionFlags::Callable)
        .Function<&SceneComponent::K2_AttachToComponent>("K2_AttachToComponent", {"Parent", "SocketName", "LocationRule", "RotationRule", "ScaleRule", "bWeldSimulatedBodies"}, FunctionFlags::Callable)
        .Function<&SceneComponent::K2_GetComponentLocation>("K2_GetComponentLocation", {}, pure)
        .Function<&SceneComponent::K2_GetComponentRotation>("K2_GetComponentRotation", {}, pure)
        .Function<&SceneComponent::K2_GetComponentScale>("K2_GetComponentScale", {}, pure)
        .Function<&SceneComponent::K2_SetRelativeLocation>("K2_SetRelativeLocation", {"NewLocation", "bSweep", "SweepHitResult", "bTeleport"}, FunctionFlags::Callable)
        .Function<&SceneComponent::K2_SetRelativeLocationAndRotation>("K2_SetRelativeLocationAndRotation", {"NewLocation", "NewRotation", "bSweep", "SweepHitResult", "bTeleport"}, FunctionFlags::Callable)
        .Function<&SceneComponent::K2_SetRelativeRotation>("K2_SetRelativeRotation", {"NewRotation", "bSweep", "SweepHitResult", "bTeleport"}, FunctionFlags::Callable)
        .Function<&SceneComponent::K2_SetWorldLocation>("K2_SetWorldLocation", {"NewLocation", "bSweep", "SweepHitResult", "bTeleport"}, FunctionFlags::Callable)
        .Function<&SceneComponent::K2_SetWorldRotation>("K2_SetWorldRotation", {"NewRotation", "bSweep", "SweepHitResult", "bTeleport"}, FunctionFlags::Callable)
        .Function<&SceneComponent::SetHiddenInGame>("SetHiddenInGame", {"NewHidden", "bPropagateToChildren"}, FunctionFlags::Callable)
        .Function<&SceneComponent::SetRelativeScale3D>("SetRelativeScale3D", {"NewScale3D"}, FunctionFlags::Callable)
        .Function<&SceneComponent::SetVisibility>("SetVisibility", {"bNewVisibility", "bPropagateToChildren"}, FunctionFlags::Callable)
        .Function<&SceneComponent::SetWorldScale3D>("SetWorldScale3D", {"NewScale"}, FunctionFlags::Callable)
        .Function<&SceneComponent::ToggleVisibility>("ToggleVisibility", {"bPropagateToChildren"}, FunctionFlags::Callable);
}

}  // namespace veska

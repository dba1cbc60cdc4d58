#pragma once
// A component with a transform relative to its attach parent, visibility and attachment.
// World transforms are computed from the attachment chain on request, so a moved parent carries its
// children at once. Visibility is not propagated unless asked: a hidden parent can hold visible children.
#include <vector>

#include "engine/world/ActorComponent.h"

namespace veska {

enum class EAttachmentRule : uint8_t { KeepRelative = 0, KeepWorld = 1, SnapToTarget = 2 };
Enum* StaticEnumOf(EAttachmentRule);
enum class EComponentMobility : uint8_t { Static = 0, Stationary = 1, Movable = 2 };
Enum* StaticEnumOf(EComponentMobility);

class SceneComponent : public ActorComponent {
    VESKA_CLASS(SceneComponent, ActorComponent)

public:
    Vector RelativeLocation;
    Rotator RelativeRotation;
    Vector RelativeScale3D{1.f, 1.f, 1.f};
    bool bAbsoluteLocation = false;
    bool bAbsoluteRotation = false;
    bool bAbsoluteScale = false;
    bool bVisible = true;
    bool bHiddenInGame = false;
    EComponentMobility Mobility = EComponentMobility::Movable;
    ObjectRef<SceneComponent> AttachParent;
    Name AttachSocketName;
    std::vector<ObjectRef<SceneComponent>> AttachChildren;

    // Constructor-time attachment (keeps the relative transform).
    void SetupAttachment(SceneComponent* parent, Name socket = {});
    bool K2_AttachToComponent(ObjectRef<SceneComponent> Parent, Name SocketName, EAttachmentRule LocationRule, EAttachmentRule RotationRule,
                              EAttachmentRule ScaleRule, bool bWeldSimulatedBodies);
    bool AttachToComponent(SceneComponent* parent, EAttachmentRule rule, Name socket = {});
    void DetachFromComponent(EAttachmentRule rule = EAttachmentRule::KeepWorld);
    SceneComponent* GetAttachParent() const { return AttachParent.Get(); }

    // World transform.
    Transform GetComponentTransform() const;
    Vector K2_GetComponentLocation() const { return GetComponentTransform().Location; }
    Rotator K2_GetComponentRotation() const { return GetComponentTransform().Rotation; }
    Vector K2_GetComponentScale() const { return GetComponentTransform().Scale3D; }
    Vector GetForwardVector() const { return K2_GetComponentRotation().GetForwardVector(); }
    Vector GetRightVector() const { return K2_GetComponentRotation().GetRightVector(); }
    Vector GetUpVector() const { return K2_GetComponentRotation().GetUpVector(); }
    // The transform of a socket; a component without sockets gives its own transform.
    virtual Transform GetSocketTransform(Name socket) const;
    virtual bool DoesSocketExist(Name socket) const;

    // Moves. Sweeps are not simulated: a move always arrives and its hit result is cleared.
    void K2_SetRelativeLocation(Vector NewLocation, bool bSweep, HitResult& SweepHitResult, bool bTeleport);
    void K2_SetRelativeRotation(Rotator NewRotation, bool bSweep, HitResult& SweepHitResult, bool bTeleport);
    void K2_SetRelativeLocationAndRotation(Vector NewLocation, Rotator NewRotation, bool bSweep, HitResult& SweepHitResult, bool bTeleport);
    void K2_SetWorldLocation(Vector NewLocation, bool bSweep, HitResult& SweepHitResult, bool bTeleport);
    void K2_SetWorldRotation(Rotator NewRotation, bool bSweep, HitResult& SweepHitResult, bool bTeleport);
    void K2_AddRelativeLocation(Vector DeltaLocation, bool bSweep, HitResult& SweepHitResult, bool bTeleport);
    void K2_AddWorldOffset(Vector DeltaLocation, bool bSweep, HitResult& SweepHitResult, bool bTeleport);
    void SetRelativeScale3D(Vector NewScale3D);
    void SetWorldScale3D(Vector NewScale);
    // C++ forms.
    void SetRelativeLocation(const Vector& location) { RelativeLocation = location; }
    void SetRelativeRotation(const Rotator& rotation) { RelativeRotation = rotation; }
    void SetWorldLocation(const Vector& location);
    void SetWorldRotation(const Rotator& rotation);
    void SetWorldTransform(const Transform& transform);

    void SetVisibility(bool bNewVisibility, bool bPropagateToChildren);
    void SetHiddenInGame(bool NewHidden, bool bPropagateToChildren);
    void ToggleVisibility(bool bPropagateToChildren);
    bool IsVisible() const { return bVisible; }
    // Drawn in game: visible, not hidden in game, and the owner not hidden.
    bool IsVisibleInGame() const;

protected:
    // A component may take its world rotation from elsewhere (a camera following the control rotation).
    virtual bool GetWorldRotationOverride(Rotator&) const { return false; }
    Transform GetParentTransform() const;

private:
    // The last composition of the parent's transform with the relative one, and what it was made
    // of. Relative values are public members that reflection, scripts and game code write
    // directly, so the inputs are compared (bit for bit) on each request instead of marked dirty:
    // comparing is far cheaper than composing rotations through quaternions.
    struct ComposedTransform {
        Transform parent, relative, world;
        uint8_t absolute = 0xff;  // bAbsoluteLocation, Rotation, Scale as bits; 0xff: nothing yet
    };
    mutable ComposedTransform composed_;
};

}  // namespace veska

/*
 * Works out which material each mesh slot shows, what shape a mesh collides with, and when a
 * skeletal mesh gets its animation instance. The base class merges per-component overrides with
 * the mesh's own list, which the static and skeletal subclasses supply through two virtual hooks.
 * Without a mesh those hooks report no materials, and the collision shape is empty. The animation
 * instance is built when play begins, rebuilt when its class changes after that, and updated from
 * the component tick.
 */
#include "engine/world/MeshComponent.h"

#include <algorithm>

#include "engine/world/AnimInstance.h"
#include "engine/world/Assets.h"
#include "engine/render/Material.h"

namespace veska {

MeshComponent::MeshComponent() { bGenerateOverlapEvents = false; }

// The larger of the two lists counts: three override slots on a mesh with two materials give 3.
int32_t MeshComponent::GetNumMaterials() const {
    return std::max(static_cast<int32_t>(OverrideMaterials.size()), GetNumMeshMaterials());
}

MaterialInterface* MeshComponent::GetMaterial(int32_t ElementIndex) const {
    if (ElementIndex < 0) return nullptr;
    const size_t i = static_cast<size_t>(ElementIndex);
    // A null override means "not set" and falls through to the mesh's material.
    if (i < OverrideMaterials.size() && OverrideMaterials[i]) return OverrideMaterials[i].Get();
    return GetMeshMaterial(ElementIndex);
}

void MeshComponent::SetMaterial(int32_t ElementIndex, ObjectRef<MaterialInterface> Material) {
    if (ElementIndex < 0) return;
    const size_t i = static_cast<size_t>(ElementIndex);
    // Growing the list fills the skipped slots with null. Setting element 2 on an empty list makes
    // three slots, of which 0 and 1 still show the mesh's materials. Passing a null material
    // removes an override but keeps its slot.
    if (OverrideMaterials.size() <= i) OverrideMaterials.resize(i + 1);
    OverrideMaterials[i] = Material;
}

VESKA_IMPLEMENT_CLASS(MeshComponent, "/Script/Engine", "MeshComponent", "Engine", ClassFlags::Abstract | ClassFlags::HasInstancedReference)
void MeshComponent::RegisterReflection(ClassBuilder<MeshComponent>& b) {
    b.Property("OverrideMaterials", &MeshComponent::OverrideMaterials, PropertyFlags::EditAnywhere);
    b.Function<&MeshComponent::EmptyOverrideMaterials>("EmptyOverrideMaterials", {}, FunctionFlags::Callable);
}

// Returns true only if the mesh really changed. Overrides are left in place, so they apply by
// index to the new mesh too.
bool StaticMeshComponent::SetStaticMesh(ObjectRef<veska::StaticMesh> NewMesh) {
    if (StaticMesh == NewMesh) return false;
    StaticMesh = NewMesh;
    return true;
}

int32_t StaticMeshComponent::GetNumMeshMaterials() const { return StaticMesh ? static_cast<int32_t>(StaticMesh->StaticMaterials.size()) : 0; }

MaterialInterface* StaticMeshComponent::GetMeshMaterial(int32_t index) const {
    // GetMaterial passes on any non-negative index, so the upper bound has to be checked here;
    // past the end there is no material.
    if (!StaticMesh || index < 0 || static_cast<size_t>(index) >= StaticMesh->StaticMaterials.size()) return nullptr;
    return StaticMesh->StaticMaterials[static_cast<size_t>(index)].Get();
}

// Builds an oriented box from the mesh bounds. The bounds origin goes through the whole transform,
// while the extent is only scaled, because the rotation is handed over separately. With scale 2
// and no rotation, an extent of 50 becomes 100 and an origin 50 above the pivot ends up 100 above
// it.
CollisionShape StaticMeshComponent::GetCollisionShape() const {
    if (!StaticMesh) return {};
    const Transform t = GetComponentTransform();
    return CollisionShape::Box(t.TransformPosition(StaticMesh->BoundsOrigin), t.Rotation, StaticMesh->BoundsExtent * t.Scale3D);
}

bool StaticMeshComponent::DoesSocketExist(Name socket) const {
    return StaticMesh && std::find(StaticMesh->SocketNames.begin(), StaticMesh->SocketNames.end(), socket) != StaticMesh->SocketNames.end();
}

VESKA_IMPLEMENT_CLASS(StaticMeshComponent, "/Script/Engine", "StaticMeshComponent", "Engine", ClassFlags::HasInstancedReference)
void StaticMeshComponent::RegisterReflection(ClassBuilder<StaticMeshComponent>& b) {
    b.Property("StaticMesh", &StaticMeshComponent::StaticMesh, PropertyFlags::EditAnywhere);
    b.Function<&StaticMeshComponent::SetStaticMesh>("SetStaticMesh", {"NewMesh"}, FunctionFlags::Callable);
}

// The unnamed parameter only selects the overload by type. The numbers must match the values of
// the C++ enum; the MAX entry exists only in this table.
Enum* StaticEnumOf(EAnimationMode) {
    return FindOrCreateEnum("/Script/Engine", "EAnimationMode", [](Enum& e) {
        e.SetEnums({{"EAnimationMode::AnimationBlueprint", 0}, {"EAnimationMode::AnimationSingleNode", 1}, {"EAnimationMode::AnimationCustomMode", 2}, {"EAnimationMode::EAnimationMode_MAX", 3}});
    });
}

// Ticking is needed because TickComponent is what advances the animation instance.
SkeletalMeshComponent::SkeletalMeshComponent() { bCanEverTick = true; }

// Leaves the animation instance as it is; only InitAnim replaces that.
void SkeletalMeshComponent::SetSkeletalMesh(ObjectRef<veska::SkeletalMesh> NewMesh, bool) { SkeletalMesh = NewMesh; }

void SkeletalMeshComponent::SetAnimInstanceClass(ClassRef<AnimInstance> NewClass) {
    AnimClass = NewClass;
    // Before play begins the class is only stored, and BeginPlay creates the instance from it.
    // Afterwards the running instance is replaced at once.
    if (HasBegunPlay()) InitAnim();
}

// Discards the old instance first, so calling this again never leaves two. In the other animation
// modes, or with no class, the component ends up with no instance and TickComponent does nothing.
void SkeletalMeshComponent::InitAnim() {
    if (AnimScriptInstance) DestroyObject(AnimScriptInstance.Get());
    AnimScriptInstance = nullptr;
    if (AnimationMode != EAnimationMode::AnimationBlueprint || !AnimClass) return;
    AnimInstance* instance = static_cast<AnimInstance*>(NewObjectOfClass(AnimClass.Get(), this, {}, ObjectFlags::Transient));
    // Stored before initialization, so code that runs inside InitializeAnimation can already reach
    // the instance through GetAnimInstance.
    AnimScriptInstance = instance;
    instance->InitializeAnimation();
}

void SkeletalMeshComponent::BeginPlay() {
    MeshComponent::BeginPlay();
    InitAnim();
}

void SkeletalMeshComponent::TickComponent(float DeltaTime) {
    if (AnimScriptInstance) AnimScriptInstance->UpdateAnimation(DeltaTime);
}

int32_t SkeletalMeshComponent::GetNumMeshMaterials() const { return SkeletalMesh ? static_cast<int32_t>(SkeletalMesh->Materials.size()) : 0; }

MaterialInterface* SkeletalMeshComponent::GetMeshMaterial(int32_t index) const {
    if (!SkeletalMesh || index < 0 || static_cast<size_t>(index) >= SkeletalMesh->Materials.size()) return nullptr;
    return SkeletalMesh->Materials[static_cast<size_t>(index)].Get();
}

// A skeletal mesh collides through the bodies of a physics asset, and the stand-in meshes have none:
// a head on the wall or ceiling neither blocks the player nor stops a trace.
CollisionShape SkeletalMeshComponent::GetCollisionShape() const { return {}; }

// A linear search by name over the mesh's sockets; false without a mesh.
bool SkeletalMeshComponent::DoesSocketExist(Name socket) const {
    return SkeletalMesh && std::find(SkeletalMesh->SocketNames.begin(), SkeletalMesh->SocketNames.end(), socket) != SkeletalMesh->SocketNames.end();
}

VESKA_IMPLEMENT_CLASS(SkeletalMeshComponent, "/Script/Engine", "SkeletalMeshComponent", "Engine", ClassFlags::HasInstancedReference)
void SkeletalMeshComponent::RegisterReflection(ClassBuilder<SkeletalMeshComponent>& b) {
    b.Property("SkeletalMesh", &SkeletalMeshComponent::SkeletalMesh, PropertyFlags::EditAnywhere)
        .Property("AnimationMode", &SkeletalMeshComponent::AnimationMode, PropertyFlags::EditAnywhere)
        .Property("AnimClass", &SkeletalMeshComponent::AnimClass, PropertyFlags::EditAnywhere)
        .Property("AnimScriptInstance", &SkeletalMeshComponent::AnimScriptInstance, PropertyFlags::Transient);
    b.Function<&SkeletalMeshComponent::GetAnimInstance>("GetAnimInstance", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&SkeletalMeshComponent::SetAnimInstanceClass>("SetAnimInstanceClass", {"NewClass"}, FunctionFlags::Callable)
        .Function<&SkeletalMeshComponent::SetSkeletalMesh>("SetSkeletalMesh", {"NewMesh", "bReinitPose"}, FunctionFlags::Callable);
}

}  // namespace veska

#pragma once
// Mesh components: material slots with per-component overrides, static meshes and skeletal meshes
// with an animation instance. Meshes block traces with their bounds but raise no overlap events
// unless asked to (bGenerateOverlapEvents), so scenery does not trip triggers.
#include <vector>

#include "engine/world/PrimitiveComponent.h"

namespace veska {

class StaticMesh;
class SkeletalMesh;
class AnimInstance;

class MeshComponent : public PrimitiveComponent {
    VESKA_CLASS(MeshComponent, PrimitiveComponent)

public:
    MeshComponent();
    // Element i shows OverrideMaterials[i] when set, else the mesh's own material.
    std::vector<ObjectRef<MaterialInterface>> OverrideMaterials;

    int32_t GetNumMaterials() const override;
    MaterialInterface* GetMaterial(int32_t ElementIndex) const override;
    void SetMaterial(int32_t ElementIndex, ObjectRef<MaterialInterface> Material) override;
    void EmptyOverrideMaterials() { OverrideMaterials.clear(); }

protected:
    virtual int32_t GetNumMeshMaterials() const { return 0; }
    virtual MaterialInterface* GetMeshMaterial(int32_t) const { return nullptr; }
};

class StaticMeshComponent : public MeshComponent {
    VESKA_CLASS(StaticMeshComponent, MeshComponent)

public:
    ObjectRef<veska::StaticMesh> StaticMesh;

    bool SetStaticMesh(ObjectRef<veska::StaticMesh> NewMesh);
    ObjectRef<veska::StaticMesh> GetStaticMesh() const { return StaticMesh; }
    CollisionShape GetCollisionShape() const override;
    bool DoesSocketExist(Name socket) const override;

protected:
    int32_t GetNumMeshMaterials() const override;
    MaterialInterface* GetMeshMaterial(int32_t index) const override;

private:
    // Every trace and every moving character asks each mesh for its shape; most never move. The
    // last shape is kept with what it was made of (compared bit for bit).
    struct ShapeSource {
        Transform transform;
        Vector origin, extent;
    };
    mutable ShapeSource shapeSource_;
    mutable CollisionShape shape_;
    mutable bool hasShape_ = false;
};

enum class EAnimationMode : uint8_t { AnimationBlueprint = 0, AnimationSingleNode = 1, AnimationCustomMode = 2 };
Enum* StaticEnumOf(EAnimationMode);

class SkeletalMeshComponent : public MeshComponent {
    VESKA_CLASS(SkeletalMeshComponent, MeshComponent)

public:
    SkeletalMeshComponent();
    ObjectRef<veska::SkeletalMesh> SkeletalMesh;
    EAnimationMode AnimationMode = EAnimationMode::AnimationBlueprint;
    ClassRef<AnimInstance> AnimClass;
    ObjectRef<AnimInstance> AnimScriptInstance;

    void SetSkeletalMesh(ObjectRef<veska::SkeletalMesh> NewMesh, bool bReinitPose);
    void SetAnimInstanceClass(ClassRef<AnimInstance> NewClass);
    ObjectRef<AnimInstance> GetAnimInstance() const { return AnimScriptInstance; }
    // Makes the animation instance of AnimClass (done when play begins).
    void InitAnim();

    void BeginPlay() override;
    void TickComponent(float DeltaTime) override;
    CollisionShape GetCollisionShape() const override;
    bool DoesSocketExist(Name socket) const override;

protected:
    int32_t GetNumMeshMaterials() const override;
    MaterialInterface* GetMeshMaterial(int32_t index) const override;
};

}  // namespace veska

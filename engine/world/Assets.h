#pragma once
// Content asset classes. The content loader makes stand-ins of these from the asset manifest: a
// mesh has bounds and material slots, an animation a length. Textures are engine/render/Texture2D.h.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/MathStructs.h"
#include "engine/object/Registration.h"

namespace veska {

class MaterialInterface;

class Font : public Object {
    VESKA_CLASS(Font, Object)

public:
    // The font file's family ("Roboto") and the typefaces it offers ("Bold", "Regular", "Light").
    std::string FamilyName;
    std::vector<std::string> Typefaces;
};

class StaticMesh : public Object {
    VESKA_CLASS(StaticMesh, Object)

public:
    // Local bounds: centre and half extents.
    Vector BoundsOrigin;
    Vector BoundsExtent{50.f, 50.f, 50.f};
    std::vector<ObjectRef<MaterialInterface>> StaticMaterials;
    std::vector<Name> SocketNames;
};

// A bone hierarchy with its reference pose. Bones are listed parents first: ParentIndices[i] is
// the index of bone i's parent (always below i), or -1 for the root; RefBonePose[i] is bone i's
// transform relative to its parent (local space). The three arrays have one entry per bone.
class Skeleton : public Object {
    VESKA_CLASS(Skeleton, Object)

public:
    std::vector<Name> BoneNames;
    std::vector<int32_t> ParentIndices;
    std::vector<Transform> RefBonePose;

    int32_t GetNumBones() const { return static_cast<int32_t>(BoneNames.size()); }
    // -1 for a name the skeleton does not have.
    int32_t FindBoneIndex(Name bone) const;
    // -1 for the root or an index out of range.
    int32_t GetParentIndex(int32_t bone) const;
};

class SkeletalMesh : public Object {
    VESKA_CLASS(SkeletalMesh, Object)

public:
    ObjectRef<Skeleton> SkeletonAsset;
    Vector BoundsOrigin;
    Vector BoundsExtent{50.f, 50.f, 50.f};
    std::vector<ObjectRef<MaterialInterface>> Materials;
    std::vector<Name> SocketNames;
};

class AnimationAsset : public Object {
    VESKA_CLASS(AnimationAsset, Object)

public:
    ObjectRef<Skeleton> SkeletonAsset;
    virtual float GetPlayLength() const { return 0.f; }
};

class AnimSequenceBase : public AnimationAsset {
    VESKA_CLASS(AnimSequenceBase, AnimationAsset)

public:
    float SequenceLength = 0.f;
    float RateScale = 1.f;
    float GetPlayLength() const override { return SequenceLength; }
};

class AnimSequence : public AnimSequenceBase {
    VESKA_CLASS(AnimSequence, AnimSequenceBase)
};

}  // namespace veska

/*
 * Registers the content asset classes and their fields with reflection, and answers the skeleton's
 * bone lookups. Each RegisterReflection lists only the fields its own class declares; the
 * animation classes are split this way along their inheritance chain. The two lookups are plain
 * reads of the skeleton's arrays and report failure as -1.
 */
#include "engine/world/Assets.h"

#include "engine/render/Material.h"

namespace veska {

namespace {
// Used for all the asset properties in this file.
constexpr uint64_t kMember = PropertyFlags::Edit | PropertyFlags::BlueprintVisible | PropertyFlags::NativePublic;
}

VESKA_IMPLEMENT_CLASS(Font, "/Script/Engine", "Font", "Engine", 0)
void Font::RegisterReflection(ClassBuilder<Font>& b) {
    b.Property("FamilyName", &Font::FamilyName, kMember).Property("Typefaces", &Font::Typefaces, kMember);
}

VESKA_IMPLEMENT_CLASS(StaticMesh, "/Script/Engine", "StaticMesh", "Engine", 0)
void StaticMesh::RegisterReflection(ClassBuilder<StaticMesh>& b) {
    b.Property("BoundsOrigin", &StaticMesh::BoundsOrigin, kMember)
        .Property("BoundsExtent", &StaticMesh::BoundsExtent, kMember)
        .Property("StaticMaterials", &StaticMesh::StaticMaterials, kMember)
        .Property("SocketNames", &StaticMesh::SocketNames, kMember);
}

VESKA_IMPLEMENT_CLASS(Skeleton, "/Script/Engine", "Skeleton", "Engine", 0)
void Skeleton::RegisterReflection(ClassBuilder<Skeleton>& b) {
    // These three arrays run parallel, one entry per bone, so code that edits one of them through
    // reflection has to keep the others at the same length and order.
    b.Property("BoneNames", &Skeleton::BoneNames, kMember)
        .Property("ParentIndices", &Skeleton::ParentIndices, kMember)
        .Property("RefBonePose", &Skeleton::RefBonePose, kMember);
}

// A linear search by name, so callers that need a bone repeatedly do better to keep the index. If
// a name occurs twice, the lowest index is returned.
int32_t Skeleton::FindBoneIndex(Name bone) const {
    for (size_t i = 0; i < BoneNames.size(); ++i)
        if (BoneNames[i] == bone) return static_cast<int32_t>(i);
    return -1;
}

int32_t Skeleton::GetParentIndex(int32_t bone) const {
    // Tested against ParentIndices itself, the array read below, so the -1 that FindBoneIndex
    // gives for an unknown name can be passed straight in and comes back as -1.
    if (bone < 0 || static_cast<size_t>(bone) >= ParentIndices.size()) return -1;
    return ParentIndices[static_cast<size_t>(bone)];
}

VESKA_IMPLEMENT_CLASS(SkeletalMesh, "/Script/Engine", "SkeletalMesh", "Engine", 0)
void SkeletalMesh::RegisterReflection(ClassBuilder<SkeletalMesh>& b) {
    // The property is called Skeleton while the C++ member is SkeletonAsset; lookups by name need
    // the former. AnimationAsset does the same.
    b.Property("Skeleton", &SkeletalMesh::SkeletonAsset, kMember)
        .Property("BoundsOrigin", &SkeletalMesh::BoundsOrigin, kMember)
        .Property("BoundsExtent", &SkeletalMesh::BoundsExtent, kMember)
        .Property("Materials", &SkeletalMesh::Materials, kMember)
        .Property("SocketNames", &SkeletalMesh::SocketNames, kMember);
}

VESKA_IMPLEMENT_CLASS(AnimationAsset, "/Script/Engine", "AnimationAsset", "Engine", ClassFlags::Abstract)
void AnimationAsset::RegisterReflection(ClassBuilder<AnimationAsset>& b) { b.Property("Skeleton", &AnimationAsset::SkeletonAsset, kMember); }

// Flagged abstract like its base; AnimSequence is the class of this chain registered without that
// flag.
VESKA_IMPLEMENT_CLASS(AnimSequenceBase, "/Script/Engine", "AnimSequenceBase", "Engine", ClassFlags::Abstract)
void AnimSequenceBase::RegisterReflection(ClassBuilder<AnimSequenceBase>& b) {
    b.Property("SequenceLength", &AnimSequenceBase::SequenceLength, kMember).Property("RateScale", &AnimSequenceBase::RateScale, kMember);
}

// Adds no properties: the length and rate are registered by AnimSequenceBase, the skeleton by
// AnimationAsset.
VESKA_IMPLEMENT_CLASS(AnimSequence, "/Script/Engine", "AnimSequence", "Engine", 0)
void AnimSequence::RegisterReflection(ClassBuilder<AnimSequence>&) {}

}  // namespace veska

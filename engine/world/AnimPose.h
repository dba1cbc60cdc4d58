#pragma once
// Bone poses of a skeleton: one transform per bone, in the skeleton's bone order (parents first).
// A local-space pose holds each bone relative to its parent, a component-space pose each bone
// relative to the mesh component. The graph's nodes pass poses of one space or the other; the
// conversion nodes turn one into the other.
#include <vector>

#include "engine/core/Math.h"

namespace veska {

class Skeleton;

using BonePose = std::vector<Transform>;

// The skeleton's reference pose in local space; empty without a skeleton.
BonePose ReferencePose(const Skeleton* skeleton);
// Each bone composed with its parents'. A pose whose size is not the skeleton's is returned as it is.
BonePose LocalToComponent(const Skeleton& skeleton, const BonePose& local);
BonePose ComponentToLocal(const Skeleton& skeleton, const BonePose& component);

// Puts new component-space transforms on some bones (pairs of bone index and transform) and moves
// every other bone below them with its parent, keeping its local transform, as a skeleton does.
struct BoneTransform {
    int32_t bone = -1;
    Transform transform;
};
void SetComponentSpaceBones(const Skeleton& skeleton, BonePose& component, const std::vector<BoneTransform>& changes);

}  // namespace veska

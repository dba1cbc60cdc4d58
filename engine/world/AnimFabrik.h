#pragma once
// FABRIK (forward and backward reaching inverse kinematics) on a chain of bones in component
// space. The solver moves joint positions only: from the tip to the root it pulls each joint
// towards its child at its bone's length, from the root back it pushes each towards its parent,
// until the tip is within Precision of the target or the iterations run out. A target beyond the
// chain's reach stretches the chain straight towards it. Each joint but the tip is then turned by
// the shortest rotation from its old direction to its child onto the new one; the tip keeps its
// rotation (the node decides it).
#include <vector>

#include "engine/world/AnimPose.h"

namespace veska {

struct AnimNode_Fabrik;
class Skeleton;

struct FabrikResult {
    bool changed = false;  // false when the tip was already within Precision (nothing moves)
    int32_t iterations = 0;
    float tipDistance = 0.f;  // from the solved tip to the target
};

// `chain` holds the component-space transforms from the root (index 0) to the tip.
FabrikResult SolveFabrik(std::vector<Transform>& chain, const Vector& target, float precision, int32_t maxIterations);

// The bone indices from `root` down to `tip`; empty when `root` is not `tip` or above it.
std::vector<int32_t> BoneChain(const Skeleton& skeleton, int32_t root, int32_t tip);

// The node's evaluation on a component-space pose of the skeleton. `componentToWorld` places the
// mesh, for an effector in world space. Nothing happens with Alpha at (nearly) 0 or bones the
// skeleton lacks.
void ApplyFabrik(const AnimNode_Fabrik& node, const Skeleton& skeleton, const Transform& componentToWorld, BonePose& component);

}  // namespace veska

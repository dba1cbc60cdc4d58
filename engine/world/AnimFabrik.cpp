/*
 * Bends a chain of bones so that its tip reaches for an effector. ApplyFabrik finds the chain with
 * BoneChain, brings the effector into component space, hands a copy of the chain's transforms to
 * SolveFabrik, then settles the tip's rotation and writes the result back weighted by Alpha. The
 * pose itself stays unsolved until that last write, since the tip rotation and the blend both read
 * the old transforms.
 */
#include "engine/world/AnimFabrik.h"

#include <algorithm>

#include "engine/world/AnimNodes.h"
#include "engine/world/Assets.h"

namespace veska {

namespace {
// Weights below this count as none, as blend weights do elsewhere.
constexpr float kZeroWeight = 0.00001f;
}  // namespace

FabrikResult SolveFabrik(std::vector<Transform>& chain, const Vector& target, float precision, int32_t maxIterations) {
    FabrikResult result;
    const size_t count = chain.size();
    if (count < 2) return result;
    const size_t tip = count - 1;

    std::vector<Vector> position(count);
    std::vector<float> length(count, 0.f);  // length[i]: from joint i - 1 to joint i
    float reach = 0.f;
    for (size_t i = 0; i < count; ++i) {
        position[i] = chain[i].Location;
        if (i > 0) reach += length[i] = Vector::Distance(position[i - 1], position[i]);
    }

    result.tipDistance = Vector::Distance(position[tip], target);
    if (Vector::Distance(position[0], target) > reach) {
        // Each joint steps from its already moved parent, so the order must run from the root.
        // With lengths 2 and 3, the root at 0 and the target at x = 10, the joints land at x = 2
        // and 5 and the remaining tip distance is 5.
        for (size_t i = 1; i < count; ++i) position[i] = position[i - 1] + (target - position[i - 1]).GetSafeNormal() * length[i];
        result.changed = true;
    } else if (result.tipDistance > precision) {
        // The tip's distance is measured from its parent, for the tip itself is put on the target.
        float slop = result.tipDistance;
        while (slop > precision && result.iterations < maxIterations) {
            ++result.iterations;
            position[tip] = target;
            // Stops before index 0, so the root stays put. With just two joints both passes are
            // empty, and the tip is simply aimed at the target after the loop.
            for (size_t i = tip - 1; i > 0; --i) position[i] = position[i + 1] + (position[i] - position[i + 1]).GetSafeNormal() * length[i + 1];
            for (size_t i = 1; i < tip; ++i) position[i] = position[i - 1] + (position[i] - position[i - 1]).GetSafeNormal() * length[i];
            slop = Abs(length[tip] - Vector::Distance(position[tip - 1], target));
        }
        // The passes leave the tip on the target, which may not be at its bone's length; this
        // restores that length. If its parent ended 3.2 from the target with a length of 3, the
        // tip stops 0.2 short.
        position[tip] = position[tip - 1] + (position[tip] - position[tip - 1]).GetSafeNormal() * length[tip];
        result.changed = true;
    }
    if (!result.changed) return result;
    result.tipDistance = Vector::Distance(position[tip], target);

    // Must run from the root: the old direction reads chain[i + 1].Location, which the next step
    // overwrites.
    for (size_t i = 0; i < tip; ++i) {
        const Vector before = chain[i + 1].Location - chain[i].Location;
        const Vector after = position[i + 1] - position[i];
        const Quat delta = Quat::FindBetween(before, after);
        chain[i].Rotation = (delta * chain[i].Rotation.Quaternion()).GetNormalized().ToRotator();
        chain[i].Location = position[i];
    }
    chain[tip].Location = position[tip];
    return result;
}

std::vector<int32_t> BoneChain(const Skeleton& skeleton, int32_t root, int32_t tip) {
    std::vector<int32_t> chain;
    // Climbs from the tip; the size test ends the walk should the parents form a loop. A negative
    // root is never met and gives an empty chain.
    for (int32_t bone = tip; bone >= 0 && chain.size() <= skeleton.BoneNames.size(); bone = skeleton.GetParentIndex(bone)) {
        chain.push_back(bone);
        if (bone == root) {
            std::reverse(chain.begin(), chain.end());
            return chain;
        }
    }
    return {};
}

void ApplyFabrik(const AnimNode_Fabrik& node, const Skeleton& skeleton, const Transform& componentToWorld, BonePose& component) {
    // Bone indices are used on the pose directly, so its size must match the skeleton's.
    if (node.Alpha <= kZeroWeight || component.size() != skeleton.BoneNames.size()) return;
    const std::vector<int32_t> bones =
        BoneChain(skeleton, skeleton.FindBoneIndex(node.RootBone.BoneName), skeleton.FindBoneIndex(node.TipBone.BoneName));
    if (bones.size() < 2) return;

    // The effector in component space.
    Transform effector = node.EffectorTransform;
    const int32_t effectorBone = skeleton.FindBoneIndex(node.EffectorTransformBone.BoneName);
    switch (node.EffectorTransformSpace) {
        case EBoneControlSpace::BCS_WorldSpace: effector = effector.GetRelativeTransform(componentToWorld); break;
        case EBoneControlSpace::BCS_ComponentSpace: break;
        case EBoneControlSpace::BCS_ParentBoneSpace: {
            const int32_t parent = skeleton.GetParentIndex(effectorBone);
            if (parent >= 0) effector = effector * component[static_cast<size_t>(parent)];
            break;
        }
        case EBoneControlSpace::BCS_BoneSpace:
            if (effectorBone >= 0) effector = effector * component[static_cast<size_t>(effectorBone)];
            break;
    }

    std::vector<Transform> chain;
    for (int32_t bone : bones) chain.push_back(component[static_cast<size_t>(bone)]);
    const FabrikResult solved = SolveFabrik(chain, effector.Location, node.Precision, node.MaxIterations);
    // A tip already in place still goes on when it copies the effector's rotation, for that can
    // change without any movement.
    if (!solved.changed && node.EffectorRotationSource != EBoneRotationSource::BRS_CopyFromTarget) return;

    const size_t tip = chain.size() - 1;
    switch (node.EffectorRotationSource) {
        case EBoneRotationSource::BRS_KeepComponentSpaceRotation: break;
        case EBoneRotationSource::BRS_KeepLocalSpaceRotation: {
            const size_t tipBone = static_cast<size_t>(bones[tip]);
            // Taken from the unsolved pose, then set under the solved parent, so the tip turns
            // along with it.
            const Transform local = component[tipBone].GetRelativeTransform(component[static_cast<size_t>(bones[tip - 1])]);
            chain[tip] = local * chain[tip - 1];
            break;
        }
        case EBoneRotationSource::BRS_CopyFromTarget: chain[tip].Rotation = effector.Rotation; break;
    }

    std::vector<BoneTransform> changes;
    for (size_t i = 0; i < chain.size(); ++i) {
        const size_t bone = static_cast<size_t>(bones[i]);
        changes.push_back({bones[i], node.Alpha >= 1.f ? chain[i] : Transform::Blend(component[bone], chain[i], node.Alpha)});
    }
    SetComponentSpaceBones(skeleton, component, changes);
}

}  // namespace veska

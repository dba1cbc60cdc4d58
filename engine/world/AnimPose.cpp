#include "engine/world/AnimPose.h"

#include "engine/world/Assets.h"

namespace veska {

namespace {
bool Fits(const Skeleton& skeleton, const BonePose& pose) {
    return pose.size() == skeleton.BoneNames.size() && skeleton.ParentIndices.size() == skeleton.BoneNames.size();
}
}  // namespace

BonePose ReferencePose(const Skeleton* skeleton) {
    if (!skeleton) return {};
    BonePose pose = skeleton->RefBonePose;
    pose.resize(skeleton->BoneNames.size());
    return pose;
}

BonePose LocalToComponent(const Skeleton& skeleton, const BonePose& local) {
    if (!Fits(skeleton, local)) return local;
    BonePose component(local.size());
    for (size_t i = 0; i < local.size(); ++i) {
        const int32_t parent = skeleton.ParentIndices[i];
        // Parents come first; a parent index that does not is bad data and counts as a root.
        component[i] = parent >= 0 && static_cast<size_t>(parent) < i ? local[i] * component[static_cast<size_t>(parent)] : local[i];
    }
    return component;
}

BonePose ComponentToLocal(const Skeleton& skeleton, const BonePose& component) {
    if (!Fits(skeleton, component)) return component;
    BonePose local(component.size());
    for (size_t i = 0; i < component.size(); ++i) {
        const int32_t parent = skeleton.ParentIndices[i];
        local[i] = parent >= 0 && static_cast<size_t>(parent) < i ? component[i].GetRelativeTransform(component[static_cast<size_t>(parent)]) : component[i];
    }
    return local;
}

void SetComponentSpaceBones(const Skeleton& skeleton, BonePose& component, const std::vector<BoneTransform>& changes) {
    if (!Fits(skeleton, component)) return;
    const BonePose local = ComponentToLocal(skeleton, component);
    std::vector<char> set(component.size(), 0), moved(component.size(), 0);
    for (const BoneTransform& change : changes) {
        if (change.bone < 0 || static_cast<size_t>(change.bone) >= component.size()) continue;
        component[static_cast<size_t>(change.bone)] = change.transform;
        set[static_cast<size_t>(change.bone)] = moved[static_cast<size_t>(change.bone)] = 1;
    }
    for (size_t i = 0; i < component.size(); ++i) {
        const int32_t parent = skeleton.ParentIndices[i];
        if (set[i] || parent < 0 || static_cast<size_t>(parent) >= i || !moved[static_cast<size_t>(parent)]) continue;
        component[i] = local[i] * component[static_cast<size_t>(parent)];
        moved[i] = 1;
    }
}

}  // namespace veska

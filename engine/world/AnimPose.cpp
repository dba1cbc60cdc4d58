/*
 * Converts whole bone poses between local and component space, and edits a component-space pose so
 * that the bones below a changed one follow it. Both conversions share WithParents, which walks
 * the bones once in index order and relies on a parent coming before its children.
 */
#include "engine/world/AnimPose.h"

#include "engine/world/Assets.h"

namespace veska {

namespace {
// Makes indexing by bone valid for both the pose and ParentIndices in the loops below.
bool Fits(const Skeleton& skeleton, const BonePose& pose) {
    return pose.size() == skeleton.BoneNames.size() && skeleton.ParentIndices.size() == skeleton.BoneNames.size();
}

// Each bone from itself and its parent, in bone order; a root (or a parent index that does not come
// first, which is bad data) is taken as it is.
template <class Combine>
BonePose WithParents(const Skeleton& skeleton, const BonePose& in, Combine combine) {
    if (!Fits(skeleton, in)) return in;
    BonePose out(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        const int32_t parent = skeleton.ParentIndices[i];
        // The combiner also gets the output so far; since parent < i, the parent's entry there is
        // already final.
        out[i] = parent >= 0 && static_cast<size_t>(parent) < i ? combine(i, static_cast<size_t>(parent), out) : in[i];
    }
    return out;
}
}  // namespace

BonePose ReferencePose(const Skeleton* skeleton) {
    if (!skeleton) return {};
    BonePose pose = skeleton->RefBonePose;
    // Brings the pose to one entry per bone: missing entries become default transforms, surplus
    // ones are dropped.
    pose.resize(skeleton->BoneNames.size());
    return pose;
}

BonePose LocalToComponent(const Skeleton& skeleton, const BonePose& local) {
    // The parent is read from the output, where it is already in component space; reading it from
    // the input would apply only one level of the hierarchy.
    return WithParents(skeleton, local, [&](size_t i, size_t parent, const BonePose& out) { return local[i] * out[parent]; });
}

BonePose ComponentToLocal(const Skeleton& skeleton, const BonePose& component) {
    // Here the parent comes from the input, as both transforms must be relative to the component.
    return WithParents(skeleton, component, [&](size_t i, size_t parent, const BonePose&) { return component[i].GetRelativeTransform(component[parent]); });
}

void SetComponentSpaceBones(const Skeleton& skeleton, BonePose& component, const std::vector<BoneTransform>& changes) {
    if (!Fits(skeleton, component)) return;
    // Taken before any change is written, since these are the offsets the following bones must
    // keep.
    const BonePose local = ComponentToLocal(skeleton, component);
    std::vector<char> set(component.size(), 0), moved(component.size(), 0);
    for (const BoneTransform& change : changes) {
        if (change.bone < 0 || static_cast<size_t>(change.bone) >= component.size()) continue;
        // If a bone is listed twice, the later entry wins.
        component[static_cast<size_t>(change.bone)] = change.transform;
        set[static_cast<size_t>(change.bone)] = moved[static_cast<size_t>(change.bone)] = 1;
    }
    for (size_t i = 0; i < component.size(); ++i) {
        const int32_t parent = skeleton.ParentIndices[i];
        // A bone given its own transform keeps it even if its parent moved. In a chain 0, 1, 2
        // with changes to 0 and 2, only bone 1 is recomputed; with a change to 0 alone, 1 follows
        // and its mark makes 2 follow.
        if (set[i] || parent < 0 || static_cast<size_t>(parent) >= i || !moved[static_cast<size_t>(parent)]) continue;
        component[i] = local[i] * component[static_cast<size_t>(parent)];
        moved[i] = 1;
    }
}

}  // namespace veska

#pragma once
// The animation instance of a skeletal mesh: made when play begins from the mesh's anim class and
// updated once per frame by its mesh component. One update, in this order: the class's
// "BlueprintUpdateAnimation"(DeltaTimeX) when registered, the native update, then the graph.
//
// The graph (engine/world/AnimNodes.h, AnimClassData.h) runs from the root node along its pose
// links. A state machine starts in its initial state; on each update, unless it is its first and
// the machine skips first-update transitions, it tests the current state's exits in order and takes
// the first whose rule holds, then tests the new state's exits, up to MaxTransitionsPerFrame times.
// Each transition crossfades over its duration (linearly, or eased for TBM_Cubic); every state with weight updates its
// sequence players. The result is the pose: the sequences with their times and weights.
//
// After the update the graph is evaluated into a bone pose of the skeleton (the class's target
// skeleton, else the mesh's): from the root node back along the links, each node's exposed inputs
// evaluated first. States blend their poses by weight; the conversion nodes and the skeletal
// controls work on the pose in their space (engine/world/AnimPose.h).
#include <vector>

#include "engine/object/Registration.h"
#include "engine/world/AnimPose.h"
#include "engine/world/Assets.h"

namespace veska {

class Actor;
class Pawn;
class SkeletalMeshComponent;
class AnimClassData;
struct AnimNode_StateMachine;
struct BakedAnimationStateMachine;
struct ExposedValueHandler;

// Where root motion of the animations goes; nothing here moves an actor by it, so the mode is kept
// as the class sets it.
enum class ERootMotionMode : uint8_t { NoRootMotionExtraction = 0, IgnoreRootMotion = 1, RootMotionFromEverything = 2, RootMotionFromMontagesOnly = 3 };
Enum* StaticEnumOf(ERootMotionMode);

struct AnimPoseEntry {
    ObjectRef<AnimSequenceBase> sequence;
    float time = 0.f;
    float weight = 0.f;
};

class AnimInstance : public Object {
    VESKA_CLASS(AnimInstance, Object)

public:
    ERootMotionMode RootMotionMode = ERootMotionMode::RootMotionFromMontagesOnly;

    SkeletalMeshComponent* GetOwningComponent() const;
    Actor* GetOwningActor() const;
    // The owning actor when it is a pawn.
    ObjectRef<Pawn> TryGetPawnOwner() const;
    ObjectRef<Actor> K2_GetOwningActor() const;

    // Sets the graph's nodes from the class's templates, then the native initialisation.
    void InitializeAnimation();
    void UpdateAnimation(float DeltaSeconds);
    virtual void NativeInitializeAnimation() {}
    // The class's own native update, after the script event and before the graph.
    virtual void NativeUpdateAnimation(float) {}
    float TimeSinceCreation() const { return timeSinceCreation_; }

    // The graph data of the class or its nearest parent with one; none without a graph.
    const AnimClassData* GetAnimClassData() const;
    // The play length of the asset minus the time; 0 without an asset.
    float GetAnimAssetPlayerTimeFromEnd(ObjectRef<AnimationAsset> AnimAsset, float CurrentTime) const;
    // State of baked machine MachineIndex: its name ("" before the first update) and its weight.
    Name GetCurrentStateName(int32_t MachineIndex) const;
    float GetInstanceStateWeight(int32_t MachineIndex, int32_t StateIndex) const;
    // The pose of the last update.
    const std::vector<AnimPoseEntry>& GetPose() const { return pose_; }
    // The bone pose of the last update in local and in component space; empty without a skeleton.
    const BonePose& GetLocalPose() const { return localPose_; }
    const BonePose& GetComponentSpacePose() const { return componentPose_; }
    // The skeleton the graph poses: the class's target skeleton, else the owning mesh's.
    const Skeleton* GetSkeleton() const;

private:
    template <class T>
    T* NodeAt(int32_t position) const;
    const AnimNode_StateMachine* MachineNode(int32_t machineIndex) const;
    void UpdateNode(int32_t position, float deltaSeconds, float weight, int depth);
    void UpdateStateMachine(AnimNode_StateMachine& node, float deltaSeconds, float weight, int depth);
    void EnterState(AnimNode_StateMachine& node, const BakedAnimationStateMachine& machine, int32_t state, float crossfade, bool cubic);
    bool EvaluateRule(int32_t machineNumber);
    // The node's bound function, then its copy records into fields of the node.
    void EvaluateExposedInputs(const ExposedValueHandler& inputs, void* node, const ScriptStruct& nodeType);
    BonePose EvaluateLocal(int32_t position, int depth);
    BonePose EvaluateComponent(int32_t position, int depth);

    float timeSinceCreation_ = 0.f;
    std::vector<AnimPoseEntry> pose_;
    BonePose localPose_, componentPose_;
};

}  // namespace veska

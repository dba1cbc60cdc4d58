/*
 * Runs an animation graph whose nodes are members of the instance itself. InitializeAnimation
 * fills those members from the class's templates and has to come before the first update.
 * UpdateAnimation then makes two walks from the root: UpdateNode advances players and state
 * machines, and EvaluateLocal and EvaluateComponent build the bone pose. The second walk reads the
 * state weights the first one leaves in the machine nodes, so their order matters. Nodes are
 * looked up by position through NodeAt, while the baked machines, their rules and the root use
 * machine numbers, which have to be converted first.
 */
#include "engine/world/AnimInstance.h"

#include <algorithm>

#include "engine/object/CallByName.h"
#include "engine/world/Actor.h"
#include "engine/world/AnimClassData.h"
#include "engine/world/AnimFabrik.h"
#include "engine/world/AnimNodes.h"
#include "engine/world/MeshComponent.h"

namespace veska {

namespace {
// Links deeper than this are a cycle in bad graph data.
constexpr int kMaxLinkDepth = 64;
}  // namespace

SkeletalMeshComponent* AnimInstance::GetOwningComponent() const {
    return static_cast<SkeletalMeshComponent*>(FindOuterOfClass(SkeletalMeshComponent::StaticClass()));
}

Actor* AnimInstance::GetOwningActor() const { return static_cast<Actor*>(FindOuterOfClass(Actor::StaticClass())); }

ObjectRef<Actor> AnimInstance::K2_GetOwningActor() const { return GetOwningActor(); }

ObjectRef<Pawn> AnimInstance::TryGetPawnOwner() const { return Cast<Pawn>(GetOwningActor()); }

void AnimInstance::InitializeAnimation() {
    if (const AnimClassData* data = GetAnimClassData())
        for (const AnimNodeTemplate& t : data->NodeTemplates) {
            // A template with a position outside the node list, or naming a member the class has
            // not registered, is passed over and the others are still applied.
            if (t.position < 0 || static_cast<size_t>(t.position) >= data->AnimNodeProperties.size()) continue;
            Property* property = FindProperty(data->AnimNodeProperties[static_cast<size_t>(t.position)]);
            if (!property) continue;
            std::visit(
                [&](const auto& node) {
                    // The visit supplies the type the template holds, so the copy goes through a
                    // pointer of that same type; a null pointer leaves the member as it was.
                    if (auto* member = property->ValuePtrAs<std::decay_t<decltype(node)>>(this)) *member = node;
                },
                t.node);
        }
    // Runs last, and also for a class without a graph, so an override sees the nodes already
    // filled in.
    NativeInitializeAnimation();
}

void AnimInstance::UpdateAnimation(float DeltaSeconds) {
    timeSinceCreation_ += DeltaSeconds;
    CallEventIfImplemented(this, "BlueprintUpdateAnimation", Arg("DeltaTimeX", DeltaSeconds));
    NativeUpdateAnimation(DeltaSeconds);
    // Cleared before the graph check, because the players append to it during the walk and would
    // otherwise pile up from frame to frame.
    pose_.clear();
    const AnimClassData* data = GetAnimClassData();
    if (!data) return;
    // The root is stored as a machine number. With five nodes, number 0 is position 5 - 1 - 0 = 4.
    const int32_t root = data->PositionOfMachineNumber(data->RootAnimNodeIndex);
    UpdateNode(root, DeltaSeconds, 1.f, 0);
    const Skeleton* skeleton = GetSkeleton();
    localPose_ = skeleton ? EvaluateLocal(root, 0) : BonePose();
    componentPose_ = skeleton ? LocalToComponent(*skeleton, localPose_) : BonePose();
}

const Skeleton* AnimInstance::GetSkeleton() const {
    if (const AnimClassData* data = GetAnimClassData(); data && data->TargetSkeleton) return data->TargetSkeleton.Get();
    const SkeletalMeshComponent* mesh = GetOwningComponent();
    const SkeletalMesh* asset = mesh ? mesh->SkeletalMesh.Get() : nullptr;
    return asset ? asset->SkeletonAsset.Get() : nullptr;
}

const AnimClassData* AnimInstance::GetAnimClassData() const {
    for (const Class* cls = GetClass(); cls; cls = cls->GetSuperClass())
        if (const auto* dynamic = Cast<DynamicClass>(const_cast<Class*>(cls)))
            if (const auto* data = Cast<AnimClassData>(dynamic->AnimClassImplementation.Get())) return data;
    return nullptr;
}

float AnimInstance::GetAnimAssetPlayerTimeFromEnd(ObjectRef<AnimationAsset> AnimAsset, float CurrentTime) const {
    const AnimationAsset* asset = AnimAsset.Get();
    // Goes negative past the end: an asset of 2 seconds at time 2.5 gives -0.5.
    return asset ? asset->GetPlayLength() - CurrentTime : 0.f;
}

// Doubles as the type test of the graph walks: callers try one node type after another and take
// null to mean "not this one". An unlinked position such as -1 gives null for every type. The
// pointer leads into the instance, so writes through it change the live node, even from a const
// method.
template <class T>
T* AnimInstance::NodeAt(int32_t position) const {
    const AnimClassData* data = GetAnimClassData();
    if (!data || position < 0 || static_cast<size_t>(position) >= data->AnimNodeProperties.size()) return nullptr;
    Property* property = FindProperty(data->AnimNodeProperties[static_cast<size_t>(position)]);
    return property ? property->ValuePtrAs<T>(const_cast<AnimInstance*>(this)) : nullptr;
}

const AnimNode_StateMachine* AnimInstance::MachineNode(int32_t machineIndex) const {
    const AnimClassData* data = GetAnimClassData();
    if (!data) return nullptr;
    // The machine index is not a node position, so the nodes are searched for the one carrying it;
    // with duplicates the first in declaration order wins.
    for (int32_t i = 0; i < static_cast<int32_t>(data->AnimNodeProperties.size()); ++i)
        if (const auto* node = NodeAt<AnimNode_StateMachine>(i); node && node->StateMachineIndexInClass == machineIndex) return node;
    return nullptr;
}

Name AnimInstance::GetCurrentStateName(int32_t MachineIndex) const {
    const AnimNode_StateMachine* node = MachineNode(MachineIndex);
    const AnimClassData* data = GetAnimClassData();
    // A negative MachineIndex becomes a huge size_t and fails the range test. CurrentState needs
    // no upper check, since UpdateStateMachine enters states of the baked list only.
    if (!node || node->CurrentState < 0 || static_cast<size_t>(MachineIndex) >= data->BakedStateMachines.size()) return Name();
    return data->BakedStateMachines[static_cast<size_t>(MachineIndex)].States[static_cast<size_t>(node->CurrentState)].StateName;
}

float AnimInstance::GetInstanceStateWeight(int32_t MachineIndex, int32_t StateIndex) const {
    const AnimNode_StateMachine* node = MachineNode(MachineIndex);
    // The weights are empty until the machine's first update, so every state reads 0 until then.
    // The value is the share within this machine, not scaled by the weight of a machine around it.
    if (!node || StateIndex < 0 || static_cast<size_t>(StateIndex) >= node->StateWeights.size()) return 0.f;
    return node->StateWeights[static_cast<size_t>(StateIndex)];
}

// Follows the links down to the sequence players. Most nodes pass the weight on unchanged; a state
// machine splits it among its states. A missing link matches no type and adds nothing to the pose.
void AnimInstance::UpdateNode(int32_t position, float deltaSeconds, float weight, int depth) {
    if (depth > kMaxLinkDepth) return;
    if (auto* root = NodeAt<AnimNode_Root>(position)) return UpdateNode(root->Result.LinkID, deltaSeconds, weight, depth + 1);
    if (auto* result = NodeAt<AnimNode_StateResult>(position)) return UpdateNode(result->Result.LinkID, deltaSeconds, weight, depth + 1);
    if (auto* toComponent = NodeAt<AnimNode_ConvertLocalToComponentSpace>(position))
        return UpdateNode(toComponent->LocalPose.LinkID, deltaSeconds, weight, depth + 1);
    if (auto* toLocal = NodeAt<AnimNode_ConvertComponentToLocalSpace>(position))
        return UpdateNode(toLocal->ComponentPose.LinkID, deltaSeconds, weight, depth + 1);
    if (auto* fabrik = NodeAt<AnimNode_Fabrik>(position)) return UpdateNode(fabrik->ComponentPose.LinkID, deltaSeconds, weight, depth + 1);
    if (auto* slot = NodeAt<AnimNode_Slot>(position)) return UpdateNode(slot->Source.LinkID, deltaSeconds, weight, depth + 1);
    if (auto* machine = NodeAt<AnimNode_StateMachine>(position)) return UpdateStateMachine(*machine, deltaSeconds, weight, depth + 1);
    if (auto* player = NodeAt<AnimNode_SequencePlayer>(position)) {
        player->Advance(deltaSeconds);
        // Recorded after the advance, so the entry holds this frame's time.
        pose_.push_back({player->Sequence, player->InternalTimeAccumulator, weight});
    }
}

// Works out whether an exit may be taken; an exit without a rule node is never taken. Named fields
// and the bound function are handled first, then the records without a destination, which set the
// result flag itself. With several of those the last one decides; with none, the flag keeps the
// value it already holds on the node.
bool AnimInstance::EvaluateRule(int32_t machineNumber) {
    const AnimClassData* data = GetAnimClassData();
    auto* rule = data ? NodeAt<AnimNode_TransitionResult>(data->PositionOfMachineNumber(machineNumber)) : nullptr;
    if (!rule) return false;
    const ExposedValueHandler& inputs = rule->EvaluateGraphExposedInputs;
    EvaluateExposedInputs(inputs, rule, *AnimNode_TransitionResult::StaticStruct());
    for (const ExposedValueCopyRecord& copy : inputs.CopyRecords) {
        if (!copy.DestPropertyName.IsNone()) continue;
        Property* source = FindProperty(copy.SourcePropertyName);
        const bool* value = source ? source->ValuePtrAs<bool>(this) : nullptr;
        // A source that is missing or not a bool counts as false, which a negating record turns
        // into true.
        const bool v = value && *value;
        rule->bCanEnterTransition = copy.PostCopyOperation == EPostCopyOperation::LogicalNegateBool ? !v : v;
    }
    return rule->bCanEnterTransition;
}

void AnimInstance::EvaluateExposedInputs(const ExposedValueHandler& inputs, void* node, const ScriptStruct& nodeType) {
    // Called before the copies, so members it sets reach the node in the same evaluation.
    if (!inputs.BoundFunction.IsNone()) CallFunctionByName(inputs.BoundFunction);
    for (const ExposedValueCopyRecord& copy : inputs.CopyRecords) {
        // Records without a destination belong to transition results and are read by EvaluateRule.
        if (copy.DestPropertyName.IsNone()) continue;
        const Property* source = FindProperty(copy.SourcePropertyName);
        const Property* dest = nullptr;
        for (const auto& field : nodeType.Properties())
            if (field->GetName() == copy.DestPropertyName) dest = field.get();
        // The graph file checked both; a mismatch here copies nothing rather than the wrong bytes.
        if (!source || !dest || &source->Type() != &dest->Type()) continue;
        dest->Type().write(dest->ValuePtr(node), source->Type().read(source->ValuePtr(this)));
    }
}

// Builds the pose in local space by recursing along the links. It changes no weights or times;
// what it does change is node fields fed by exposed inputs. The reference pose stands in wherever
// no bone data can be had, so the result keeps the skeleton's layout.
BonePose AnimInstance::EvaluateLocal(int32_t position, int depth) {
    const Skeleton* skeleton = GetSkeleton();
    if (depth > kMaxLinkDepth || !skeleton) return ReferencePose(skeleton);
    if (auto* root = NodeAt<AnimNode_Root>(position)) return EvaluateLocal(root->Result.LinkID, depth + 1);
    if (auto* result = NodeAt<AnimNode_StateResult>(position)) return EvaluateLocal(result->Result.LinkID, depth + 1);
    if (auto* slot = NodeAt<AnimNode_Slot>(position)) return EvaluateLocal(slot->Source.LinkID, depth + 1);
    if (auto* toLocal = NodeAt<AnimNode_ConvertComponentToLocalSpace>(position)) {
        EvaluateExposedInputs(toLocal->EvaluateGraphExposedInputs, toLocal, *AnimNode_ConvertComponentToLocalSpace::StaticStruct());
        return ComponentToLocal(*skeleton, EvaluateComponent(toLocal->ComponentPose.LinkID, depth + 1));
    }
    if (auto* machine = NodeAt<AnimNode_StateMachine>(position)) {
        const AnimClassData* data = GetAnimClassData();
        const size_t index = static_cast<size_t>(machine->StateMachineIndexInClass);
        if (machine->StateMachineIndexInClass < 0 || index >= data->BakedStateMachines.size()) return ReferencePose(skeleton);
        const BakedAnimationStateMachine& baked = data->BakedStateMachines[index];
        BonePose blended;
        float total = 0.f;
        for (size_t s = 0; s < machine->StateWeights.size() && s < baked.States.size(); ++s) {
            const float w = machine->StateWeights[s];
            // Skips the work for silent states and keeps the divisor below above zero.
            if (w <= 0.f) continue;
            const BonePose pose = EvaluateLocal(data->PositionOfMachineNumber(baked.States[s].StateRootNodeIndex), depth + 1);
            if (blended.empty()) blended = pose;
            else
                for (size_t b = 0; b < blended.size() && b < pose.size(); ++b) blended[b] = Transform::Blend(blended[b], pose[b], w / (total + w));
            total += w;
        }
        return blended.empty() ? ReferencePose(skeleton) : blended;
    }
    // Sequence players (no bone tracks), a missing link, a component-space node in a local link.
    return ReferencePose(skeleton);
}

// The component-space counterpart: only a local-to-component conversion and the FABRIK node are
// evaluated here. Any other node, or a chain of links too deep, gives the reference pose converted
// to component space.
BonePose AnimInstance::EvaluateComponent(int32_t position, int depth) {
    const Skeleton* skeleton = GetSkeleton();
    if (!skeleton) return {};
    if (depth <= kMaxLinkDepth) {
        if (auto* toComponent = NodeAt<AnimNode_ConvertLocalToComponentSpace>(position)) {
            EvaluateExposedInputs(toComponent->EvaluateGraphExposedInputs, toComponent, *AnimNode_ConvertLocalToComponentSpace::StaticStruct());
            return LocalToComponent(*skeleton, EvaluateLocal(toComponent->LocalPose.LinkID, depth + 1));
        }
        if (auto* fabrik = NodeAt<AnimNode_Fabrik>(position)) {
            BonePose pose = EvaluateComponent(fabrik->ComponentPose.LinkID, depth + 1);
            // Comes after the incoming pose but before the solve, so effector and Alpha are up to
            // date when ApplyFabrik reads them.
            EvaluateExposedInputs(fabrik->EvaluateGraphExposedInputs, fabrik, *AnimNode_Fabrik::StaticStruct());
            const SkeletalMeshComponent* mesh = GetOwningComponent();
            ApplyFabrik(*fabrik, *skeleton, mesh ? mesh->GetComponentTransform() : Transform(), pose);
            return pose;
        }
    }
    return LocalToComponent(*skeleton, ReferencePose(skeleton));
}

// Makes `state` current and sets up the blend towards it; the weights move later, in
// UpdateStateMachine. The caller must have sized StateWeights and checked that `state` is in
// range.
void AnimInstance::EnterState(AnimNode_StateMachine& node, const BakedAnimationStateMachine& machine, int32_t state, float crossfade, bool cubic) {
    const AnimClassData* data = GetAnimClassData();
    // A state that was not playing starts its sequences afresh; one still fading out goes on.
    if (node.StateWeights[static_cast<size_t>(state)] <= 0.f)
        for (int32_t player : machine.States[static_cast<size_t>(state)].PlayerNodeIndices)
            if (auto* p = NodeAt<AnimNode_SequencePlayer>(data->PositionOfMachineNumber(player))) p->Reset();
    node.CurrentState = state;
    // A snapshot of the present mix, so a transition that interrupts another starts from what is
    // showing. Entering C while A is at 0.4 and B at 0.6 fades both from there without a jump.
    node.BlendFrom = node.StateWeights;
    node.BlendElapsed = 0.f;
    node.BlendDuration = std::max(crossfade, 0.f);
    node.BlendCubic = cubic;
    // UpdateStateMachine skips blending at duration 0, so an instant change has to set its weights
    // here.
    if (node.BlendDuration == 0.f)
        for (size_t i = 0; i < node.StateWeights.size(); ++i) node.StateWeights[i] = static_cast<int32_t>(i) == state ? 1.f : 0.f;
}

// Takes transitions first, then moves the weights, then updates the states, so a transition taken
// now already affects this frame's weights. The weights sum to 1 throughout: the first state
// starts at 1 and each blend keeps the sum.
void AnimInstance::UpdateStateMachine(AnimNode_StateMachine& node, float deltaSeconds, float weight, int depth) {
    const AnimClassData* data = GetAnimClassData();
    const size_t index = static_cast<size_t>(node.StateMachineIndexInClass);
    if (!data || node.StateMachineIndexInClass < 0 || index >= data->BakedStateMachines.size()) return;
    const BakedAnimationStateMachine& machine = data->BakedStateMachines[index];
    const int32_t stateCount = static_cast<int32_t>(machine.States.size());
    if (stateCount == 0) return;

    const bool firstUpdate = node.CurrentState < 0;
    if (firstUpdate) {
        node.StateWeights.assign(static_cast<size_t>(stateCount), 0.f);
        // An initial state out of range is clamped: 7 with three states becomes 2. The zero
        // crossfade starts it at full weight.
        EnterState(node, machine, std::clamp(machine.InitialState, 0, stateCount - 1), 0.f, false);
    }
    if (!(firstUpdate && node.bSkipFirstUpdateTransition)) {
        // The limit ends the loop when states lead back to each other with all their rules true.
        for (int32_t taken = 0; taken < node.MaxTransitionsPerFrame; ++taken) {
            const AnimationTransitionBetweenStates* next = nullptr;
            for (const BakedStateExitTransition& exit : machine.States[static_cast<size_t>(node.CurrentState)].Transitions) {
                if (exit.TransitionIndex < 0 || static_cast<size_t>(exit.TransitionIndex) >= machine.Transitions.size()) continue;
                if (EvaluateRule(exit.CanTakeDelegateIndex)) {
                    next = &machine.Transitions[static_cast<size_t>(exit.TransitionIndex)];
                    break;
                }
            }
            // A target state out of range ends the search for this frame; later exits are not
            // tried.
            if (!next || next->NextState < 0 || next->NextState >= stateCount) break;
            // If A goes to B and on to C in one update, both with a crossfade, B never gains
            // weight: the second call snapshots A at 1 again, and the blend runs from A to C over
            // the second duration.
            EnterState(node, machine, next->NextState, next->CrossfadeDuration, next->BlendMode == ETransitionBlendMode::TBM_Cubic);
        }
    }

    if (node.BlendDuration > 0.f) {
        node.BlendElapsed += deltaSeconds;
        const float linear = std::min(node.BlendElapsed / node.BlendDuration, 1.f);
        // The cubic ease starts and ends slowly: a quarter of the way, 0.25 * 0.25 * 2.5 gives
        // about 0.16. It is exactly 1 at the end, so the old states drop to 0.
        const float alpha = node.BlendCubic ? linear * linear * (3.f - 2.f * linear) : linear;
        for (size_t i = 0; i < node.StateWeights.size(); ++i)
            node.StateWeights[i] = node.BlendFrom[i] * (1.f - alpha) + (static_cast<int32_t>(i) == node.CurrentState ? alpha : 0.f);
        if (linear >= 1.f) node.BlendDuration = 0.f;
    }
    for (int32_t s = 0; s < stateCount; ++s) {
        const float w = node.StateWeights[static_cast<size_t>(s)];
        // Fading states keep playing until their weight is 0. Weights multiply through nested
        // machines: a state at 0.4 in a machine at 0.5 plays at 0.2.
        if (w > 0.f) UpdateNode(data->PositionOfMachineNumber(machine.States[static_cast<size_t>(s)].StateRootNodeIndex), deltaSeconds, weight * w, depth);
    }
}

// The unnamed parameter only selects the overload by type. The numbers have to agree with the enum
// class in the header; the MAX entry has no enumerator there.
Enum* StaticEnumOf(ERootMotionMode) {
    return FindOrCreateEnum("/Script/Engine", "ERootMotionMode", [](Enum& e) {
        e.SetEnums({{"ERootMotionMode::NoRootMotionExtraction", 0}, {"ERootMotionMode::IgnoreRootMotion", 1},
                    {"ERootMotionMode::RootMotionFromEverything", 2}, {"ERootMotionMode::RootMotionFromMontagesOnly", 3},
                    {"ERootMotionMode::ERootMotionMode_MAX", 4}});
    });
}

VESKA_IMPLEMENT_CLASS(AnimInstance, "/Script/Engine", "AnimInstance", "Engine",
                      ClassFlags::Transient | ClassFlags::HasInstancedReference)
void AnimInstance::RegisterReflection(ClassBuilder<AnimInstance>& b) {
    const uint32_t pure = FunctionFlags::Callable | FunctionFlags::BlueprintPure;
    b.Property("RootMotionMode", &AnimInstance::RootMotionMode, PropertyFlags::EditDefaultsOnly);
    // Registered without the K2_ prefix, so calls by name use "GetOwningActor" and get the
    // ObjectRef version, not the raw pointer one.
    b.Function<&AnimInstance::K2_GetOwningActor>("GetOwningActor", {}, pure)
        .Function<&AnimInstance::TryGetPawnOwner>("TryGetPawnOwner", {}, pure)
        .Function<&AnimInstance::GetAnimAssetPlayerTimeFromEnd>("GetAnimAssetPlayerTimeFromEnd", {"AnimAsset", "CurrentTime"}, pure)
        .Function<&AnimInstance::GetCurrentStateName>("GetCurrentStateName", {"MachineIndex"}, pure)
        .Function<&AnimInstance::GetInstanceStateWeight>("GetInstanceStateWeight", {"MachineIndex", "StateIndex"}, pure);
}

}  // namespace veska

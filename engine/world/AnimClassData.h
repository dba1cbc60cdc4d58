#pragma once
// What an animation class knows of its graph, made once by its class initialisation and kept as the
// class's AnimClassImplementation: its node members in order (a node's position is its link
// number), the root, and its baked state machines. The machines name nodes by their machine
// number, the node count minus one minus the position.
#include <string>
#include <variant>
#include <vector>

#include "engine/object/Registration.h"
#include "engine/world/AnimNodes.h"

namespace veska {

class Skeleton;

enum class ETransitionBlendMode : uint8_t { TBM_Linear = 0, TBM_Cubic = 1 };

// One exit of a state: the rule node that allows it and the transition it takes.
struct BakedStateExitTransition {
    int32_t CanTakeDelegateIndex = -1;
    int32_t TransitionIndex = -1;
};

struct BakedAnimationState {
    Name StateName;
    int32_t StateRootNodeIndex = -1;
    std::vector<int32_t> PlayerNodeIndices;
    // Tested in this order; the first whose rule holds is taken.
    std::vector<BakedStateExitTransition> Transitions;
};

struct AnimationTransitionBetweenStates {
    int32_t PreviousState = -1;
    int32_t NextState = -1;
    float CrossfadeDuration = 0.2f;
    ETransitionBlendMode BlendMode = ETransitionBlendMode::TBM_Cubic;
};

struct BakedAnimationStateMachine {
    Name MachineName;
    int32_t InitialState = 0;
    std::vector<BakedAnimationState> States;
    std::vector<AnimationTransitionBetweenStates> Transitions;
};

// The settings of one node member, copied into every new instance of the class.
struct AnimNodeTemplate {
    int32_t position = -1;
    std::variant<AnimNode_Root, AnimNode_Slot, AnimNode_SequencePlayer, AnimNode_TransitionResult, AnimNode_StateMachine, AnimNode_StateResult,
                 AnimNode_ConvertLocalToComponentSpace, AnimNode_ConvertComponentToLocalSpace, AnimNode_Fabrik>
        node;
};

class AnimClassData : public Object {
    VESKA_CLASS(AnimClassData, Object)

public:
    std::vector<BakedAnimationStateMachine> BakedStateMachines;
    ObjectRef<Skeleton> TargetSkeleton;
    int32_t RootAnimNodeIndex = -1;  // a machine number
    Name RootAnimNodeProperty;
    // The node members of the instance, by registered name, in declaration order.
    std::vector<Name> AnimNodeProperties;
    std::vector<AnimNodeTemplate> NodeTemplates;

    int32_t PositionOfMachineNumber(int32_t machineNumber) const {
        return static_cast<int32_t>(AnimNodeProperties.size()) - 1 - machineNumber;
    }
};

}  // namespace veska

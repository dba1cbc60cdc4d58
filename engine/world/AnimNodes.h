#pragma once
// The nodes of an animation graph, held as members of the animation instance (one member per node,
// listed in order by the class's AnimClassData). A pose link names its source node by its position
// in that list. The graph makes no bone poses: what it yields is which sequences play, at what time
// and with what weight.
//
// A node may have exposed inputs, evaluated just before the node is used: copy records (a bool
// member of the instance into a field of the node, optionally negated) or a bound function of the
// instance, called by name, that writes the node itself.
#include <vector>

#include "engine/object/Registration.h"

namespace veska {

class AnimSequenceBase;

struct PoseLink {
    int32_t LinkID = -1;
    static ScriptStruct* StaticStruct();
};

enum class EPostCopyOperation : uint8_t { None = 0, LogicalNegateBool = 1 };

struct ExposedValueCopyRecord {
    Name SourcePropertyName;
    EPostCopyOperation PostCopyOperation = EPostCopyOperation::None;
};

struct ExposedValueHandler {
    Name BoundFunction;
    std::vector<ExposedValueCopyRecord> CopyRecords;
};

struct AnimNode_Base {
    ExposedValueHandler EvaluateGraphExposedInputs;
};

// The output pose of the graph, and of each state of a state machine.
struct AnimNode_Root : AnimNode_Base {
    PoseLink Result;
    static ScriptStruct* StaticStruct();
};

// A montage slot. No montage plays here, so the slot passes its source through.
struct AnimNode_Slot : AnimNode_Base {
    PoseLink Source;
    Name SlotName;
    static ScriptStruct* StaticStruct();
};

// Plays one sequence: its time advances by the step times PlayRate, and wraps at the end when it
// loops (else stops there). Entering a state that was not playing starts its players again at
// StartPosition.
struct AnimNode_SequencePlayer : AnimNode_Base {
    ObjectRef<AnimSequenceBase> Sequence;
    float PlayRate = 1.f;
    bool bLoopAnimation = true;
    float StartPosition = 0.f;
    float InternalTimeAccumulator = 0.f;
    void Reset() { InternalTimeAccumulator = StartPosition; }
    void Advance(float deltaSeconds);
    static ScriptStruct* StaticStruct();
};

// A transition rule: the machine takes the exit when bCanEnterTransition is true after the
// node's exposed inputs were evaluated.
struct AnimNode_TransitionResult : AnimNode_Base {
    bool bCanEnterTransition = false;
    static ScriptStruct* StaticStruct();
};

// Runs baked state machine StateMachineIndexInClass of the class (see AnimClassData.h).
struct AnimNode_StateMachine : AnimNode_Base {
    int32_t StateMachineIndexInClass = 0;
    int32_t MaxTransitionsPerFrame = 3;
    bool bSkipFirstUpdateTransition = true;
    static ScriptStruct* StaticStruct();

    // Run-time state.
    int32_t CurrentState = -1;        // -1 until the first update
    std::vector<float> StateWeights;  // one per state, summing to 1
    std::vector<float> BlendFrom;     // the weights when the last crossfade began
    float BlendElapsed = 0.f, BlendDuration = 0.f;
    bool BlendCubic = false;  // eased in and out (3a^2 - 2a^3) rather than linear
};

}  // namespace veska

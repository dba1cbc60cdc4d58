#pragma once
// The nodes of an animation graph, held as members of the animation instance (one member per node,
// listed in order by the class's AnimClassData). A pose link names its source node by its position
// in that list. Updating the graph yields which sequences play, at what time and with what weight;
// evaluating it yields a bone pose of the class's skeleton. Sequences carry no bone tracks here, so
// a state's pose is the skeleton's reference pose; the skeletal controls (FABRIK) change it.
//
// Poses pass in local space (each bone relative to its parent) or in component space (relative to
// the mesh component); a link carries the space of its source, and the conversion nodes change it.
//
// A node may have exposed inputs, evaluated just before the node is used: copy records (a member of
// the instance into a field of the node: for a transition rule a bool into bCanEnterTransition,
// optionally negated) or a bound function of the instance, called by name, that writes the node itself.
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/MathStructs.h"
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
    // The node's field; none for a transition rule's bCanEnterTransition.
    Name DestPropertyName;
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

// The output pose of a state of a state machine; without an input it yields the reference pose.
struct AnimNode_StateResult : AnimNode_Base {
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

struct AnimNode_ConvertLocalToComponentSpace : AnimNode_Base {
    PoseLink LocalPose;
    static ScriptStruct* StaticStruct();
};

struct AnimNode_ConvertComponentToLocalSpace : AnimNode_Base {
    PoseLink ComponentPose;  // a component-space source
    static ScriptStruct* StaticStruct();
};

// A bone of the skeleton by name.
struct BoneReference {
    Name BoneName;
    static ScriptStruct* StaticStruct();
};

// The space an effector transform is given in.
enum class EBoneControlSpace : uint8_t { BCS_WorldSpace = 0, BCS_ComponentSpace = 1, BCS_ParentBoneSpace = 2, BCS_BoneSpace = 3 };
Enum* StaticEnumOf(EBoneControlSpace);

// Where a solved chain's tip takes its rotation from: as it was in component space, as it was
// relative to its parent, or the effector's.
enum class EBoneRotationSource : uint8_t { BRS_KeepComponentSpaceRotation = 0, BRS_KeepLocalSpaceRotation = 1, BRS_CopyFromTarget = 2 };
Enum* StaticEnumOf(EBoneRotationSource);

// The FABRIK chain solver as a node (engine/world/AnimFabrik.h): moves the chain from RootBone to
// TipBone so that the tip reaches the effector, the effector being EffectorTransform in
// EffectorTransformSpace (relative to EffectorTransformBone for the bone spaces), then blends the
// solved chain over its input by Alpha in component space. Bones below the chain follow it.
struct AnimNode_Fabrik : AnimNode_Base {
    PoseLink ComponentPose;  // a component-space source
    float Alpha = 1.f;
    Transform EffectorTransform;
    EBoneControlSpace EffectorTransformSpace = EBoneControlSpace::BCS_ComponentSpace;
    BoneReference EffectorTransformBone;
    EBoneRotationSource EffectorRotationSource = EBoneRotationSource::BRS_KeepLocalSpaceRotation;
    BoneReference TipBone;
    BoneReference RootBone;
    float Precision = 1.f;
    int32_t MaxIterations = 10;
    bool bEnableDebugDraw = false;  // nothing draws bones here
    static ScriptStruct* StaticStruct();
};

}  // namespace veska

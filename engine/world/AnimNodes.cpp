/*
 * Describes the animation graph's nodes, their pose link and bone reference, and two enums to the
 * reflection system, and moves a sequence player's clock. A StaticStruct looks up or builds its
 * description on the first call, keeps it in a function-local static, and returns the same pointer
 * afterwards. The lambda it passes along pairs a property name with a member pointer for each
 * exposed field. The inherited EvaluateGraphExposedInputs is registered by none of the nodes.
 * Apart from Advance, nothing here changes a node's values.
 */
#include "engine/world/AnimNodes.h"

#include <cmath>

#include "engine/world/Assets.h"

namespace veska {

namespace {
// Shared by every property registered below, so a change here alters how all the node fields are
// exposed at once.
constexpr uint64_t kMember = PropertyFlags::Edit | PropertyFlags::BlueprintVisible | PropertyFlags::NativePublic;
}

// Works in sequence time: the step is scaled by the node's PlayRate and the asset's RateScale, so
// 0.1 s at rates 2 and 0.5 moves the clock by 0.1. Either rate may be negative, which plays
// backwards; both branches below therefore handle leaving the range at the start as well as at the
// end.
void AnimNode_SequencePlayer::Advance(float deltaSeconds) {
    const AnimSequenceBase* sequence = Sequence.Get();
    // Without a sequence the clock keeps its value.
    if (!sequence) return;
    const float length = sequence->GetPlayLength();
    InternalTimeAccumulator += deltaSeconds * PlayRate * sequence->RateScale;
    // Must come before the looping branch, because fmod with a zero length gives NaN, which would
    // then stay in the accumulator.
    if (length <= 0.f) {
        InternalTimeAccumulator = 0.f;
    } else if (bLoopAnimation) {
        // A remainder rather than one subtraction, so a step longer than the sequence still lands
        // inside it: with length 2, a time of 5.5 becomes 1.5.
        InternalTimeAccumulator = std::fmod(InternalTimeAccumulator, length);
        // fmod keeps the sign of its first argument. Playing backwards from 0.25 by 0.5 with
        // length 2 gives -0.25, which this turns into 1.75.
        if (InternalTimeAccumulator < 0.f) InternalTimeAccumulator += length;
    } else {
        // Holds at the end, or at 0 when playing backwards.
        InternalTimeAccumulator = std::fmin(std::fmax(InternalTimeAccumulator, 0.f), length);
    }
}

ScriptStruct* PoseLink::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "PoseLink", MakeStructOps<PoseLink>(true, false),
                                                [](ScriptStruct& st) { StructBuilder<PoseLink>(st).Property("LinkID", &PoseLink::LinkID, kMember); });
    return s;
}

ScriptStruct* AnimNode_Root::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Script/AnimGraphRuntime", "AnimNode_Root", MakeStructOps<AnimNode_Root>(false, false),
                                                [](ScriptStruct& st) { StructBuilder<AnimNode_Root>(st).Property("Result", &AnimNode_Root::Result, kMember); });
    return s;
}

ScriptStruct* AnimNode_StateResult::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "AnimNode_StateResult", MakeStructOps<AnimNode_StateResult>(false, false),
                                                [](ScriptStruct& st) { StructBuilder<AnimNode_StateResult>(st).Property("Result", &AnimNode_StateResult::Result, kMember); });
    return s;
}

ScriptStruct* AnimNode_Slot::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Script/AnimGraphRuntime", "AnimNode_Slot", MakeStructOps<AnimNode_Slot>(false, false), [](ScriptStruct& st) {
        StructBuilder<AnimNode_Slot>(st).Property("Source", &AnimNode_Slot::Source, kMember).Property("SlotName", &AnimNode_Slot::SlotName, kMember);
    });
    return s;
}

ScriptStruct* AnimNode_SequencePlayer::StaticStruct() {
    static ScriptStruct* s =
        FindOrCreateStruct("/Script/Engine", "AnimNode_SequencePlayer", MakeStructOps<AnimNode_SequencePlayer>(false, false), [](ScriptStruct& st) {
            using N = AnimNode_SequencePlayer;
            // InternalTimeAccumulator is exposed along with the settings, although Reset and
            // Advance overwrite it while the graph runs.
            StructBuilder<N>(st)
                .Property("Sequence", &N::Sequence, kMember)
                .Property("PlayRate", &N::PlayRate, kMember)
                .Property("bLoopAnimation", &N::bLoopAnimation, kMember)
                .Property("StartPosition", &N::StartPosition, kMember)
                .Property("InternalTimeAccumulator", &N::InternalTimeAccumulator, kMember);
        });
    return s;
}

ScriptStruct* AnimNode_TransitionResult::StaticStruct() {
    static ScriptStruct* s =
        FindOrCreateStruct("/Script/Engine", "AnimNode_TransitionResult", MakeStructOps<AnimNode_TransitionResult>(false, false), [](ScriptStruct& st) {
            StructBuilder<AnimNode_TransitionResult>(st).Property("bCanEnterTransition", &AnimNode_TransitionResult::bCanEnterTransition, kMember);
        });
    return s;
}

ScriptStruct* AnimNode_StateMachine::StaticStruct() {
    static ScriptStruct* s =
        FindOrCreateStruct("/Script/Engine", "AnimNode_StateMachine", MakeStructOps<AnimNode_StateMachine>(false, false), [](ScriptStruct& st) {
            using N = AnimNode_StateMachine;
            // Only the three settings are exposed. CurrentState, the weights and the blend fields
            // are run-time state and stay unknown to reflection.
            StructBuilder<N>(st)
                .Property("StateMachineIndexInClass", &N::StateMachineIndexInClass, kMember)
                .Property("MaxTransitionsPerFrame", &N::MaxTransitionsPerFrame, kMember)
                .Property("bSkipFirstUpdateTransition", &N::bSkipFirstUpdateTransition, kMember);
        });
    return s;
}

ScriptStruct* AnimNode_ConvertLocalToComponentSpace::StaticStruct() {
    using N = AnimNode_ConvertLocalToComponentSpace;
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "AnimNode_ConvertLocalToComponentSpace", MakeStructOps<N>(false, false),
                                                [](ScriptStruct& st) { StructBuilder<N>(st).Property("LocalPose", &N::LocalPose, kMember); });
    return s;
}

ScriptStruct* AnimNode_ConvertComponentToLocalSpace::StaticStruct() {
    using N = AnimNode_ConvertComponentToLocalSpace;
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "AnimNode_ConvertComponentToLocalSpace", MakeStructOps<N>(false, false),
                                                [](ScriptStruct& st) { StructBuilder<N>(st).Property("ComponentPose", &N::ComponentPose, kMember); });
    return s;
}

ScriptStruct* BoneReference::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "BoneReference", MakeStructOps<BoneReference>(false, false),
                                                [](ScriptStruct& st) { StructBuilder<BoneReference>(st).Property("BoneName", &BoneReference::BoneName, kMember); });
    return s;
}

// The unnamed parameter only selects the overload by its type; its value is never read. There is
// no local static here, so each call goes through FindOrCreateEnum.
Enum* StaticEnumOf(EBoneControlSpace) {
    return FindOrCreateEnum("/Script/Engine", "EBoneControlSpace", [](Enum& e) {
        // The numbers repeat those of the C++ enum by hand and have to change together with it.
        // BCS_MAX exists only in this table, one past the last real value.
        e.SetEnums({{"BCS_WorldSpace", 0}, {"BCS_ComponentSpace", 1}, {"BCS_ParentBoneSpace", 2}, {"BCS_BoneSpace", 3}, {"BCS_MAX", 4}});
    });
}

Enum* StaticEnumOf(EBoneRotationSource) {
    return FindOrCreateEnum("/Script/Engine", "EBoneRotationSource", [](Enum& e) {
        // Kept in step with the C++ enum in the same way; BRS_MAX has no C++ counterpart.
        e.SetEnums({{"BRS_KeepComponentSpaceRotation", 0}, {"BRS_KeepLocalSpaceRotation", 1}, {"BRS_CopyFromTarget", 2}, {"BRS_MAX", 3}});
    });
}

ScriptStruct* AnimNode_Fabrik::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Script/AnimGraphRuntime", "AnimNode_Fabrik", MakeStructOps<AnimNode_Fabrik>(false, false), [](ScriptStruct& st) {
        using N = AnimNode_Fabrik;
        // The strings are the names reflection knows these fields by, so renaming a C++ member
        // leaves its property name as it was until the string is changed too.
        StructBuilder<N>(st)
            .Property("ComponentPose", &N::ComponentPose, kMember)
            .Property("Alpha", &N::Alpha, kMember)
            .Property("EffectorTransform", &N::EffectorTransform, kMember)
            .Property("EffectorTransformSpace", &N::EffectorTransformSpace, kMember)
            .Property("EffectorTransformBone", &N::EffectorTransformBone, kMember)
            .Property("EffectorRotationSource", &N::EffectorRotationSource, kMember)
            .Property("TipBone", &N::TipBone, kMember)
            .Property("RootBone", &N::RootBone, kMember)
            .Property("Precision", &N::Precision, kMember)
            .Property("MaxIterations", &N::MaxIterations, kMember)
            .Property("bEnableDebugDraw", &N::bEnableDebugDraw, kMember);
    });
    return s;
}

}  // namespace veska

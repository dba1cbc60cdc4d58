#include "engine/world/AnimNodes.h"

#include <cmath>

#include "engine/world/Assets.h"

namespace veska {

namespace {
constexpr uint64_t kMember = PropertyFlags::Edit | PropertyFlags::BlueprintVisible | PropertyFlags::NativePublic;
}

void AnimNode_SequencePlayer::Advance(float deltaSeconds) {
    const AnimSequenceBase* sequence = Sequence.Get();
    if (!sequence) return;
    const float length = sequence->GetPlayLength();
    InternalTimeAccumulator += deltaSeconds * PlayRate * sequence->RateScale;
    if (length <= 0.f) {
        InternalTimeAccumulator = 0.f;
    } else if (bLoopAnimation) {
        InternalTimeAccumulator = std::fmod(InternalTimeAccumulator, length);
        if (InternalTimeAccumulator < 0.f) InternalTimeAccumulator += length;
    } else {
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
            StructBuilder<N>(st)
                .Property("StateMachineIndexInClass", &N::StateMachineIndexInClass, kMember)
                .Property("MaxTransitionsPerFrame", &N::MaxTransitionsPerFrame, kMember)
                .Property("bSkipFirstUpdateTransition", &N::bSkipFirstUpdateTransition, kMember);
        });
    return s;
}

}  // namespace veska

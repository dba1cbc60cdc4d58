/*
 * Feeds the state machine of the first-person arms. The update event turns the owning pawn's state
 * into IsMoving and bIsInAir, and the transition rules turn those flags, or the time left in a
 * jump clip, into the bCanEnterTransition of their nodes. The update and the two time rules pass
 * through one switch by entry number, while the five flag rules write their node directly. The
 * flags are all that the update hands to the rules, so a rule run before the next update still
 * sees the previous values. The rest registers nodes and rules by name and lists what the class
 * depends on.
 */
#include "game/player/FirstPerson_AnimBP.h"

#include "engine/content/AnimGraphFile.h"
#include "engine/world/Actor.h"
#include "engine/world/MovementComponent.h"
#include "game/module/GameTypes.h"

namespace veska::game {

namespace {
// What a pawn being destroyed no longer counts as.
bool IsValidPawn(const Pawn* pawn) { return pawn && !pawn->IsPendingKill(); }
}  // namespace

// Stores the time step in its registered member before entering the graph, because
// ExecuteUbergraph takes nothing but an entry number. Case 16 does not read it: both flags come
// from the pawn's state at the moment of the call, not from elapsed time.
void FirstPerson_AnimBP::BlueprintUpdateAnimation(float DeltaTimeX) {
    eventDeltaTimeX_ = DeltaTimeX;
    ExecuteUbergraph(16);
}

// Each case is a separate path that ends in its own return, so one entry never runs into another's
// code. The numbers are an agreement with the callers in this class, which pass 16, 17 and 1, so a
// number must change on both sides together. A number without a case changes nothing.
void FirstPerson_AnimBP::ExecuteUbergraph(int32_t entryPoint) {
    switch (entryPoint) {
        case 16: {
            if (!IsValidPawn(TryGetPawnOwner().Get())) return;  // both flags keep their values
            Pawn* pawn = TryGetPawnOwner().Get();
            // The pawn is fetched and tested again for each flag, so neither flag relies on the
            // check at the top of the case. Without a valid pawn the movement pointer is null.
            PawnMovementComponent* movement = IsValidPawn(pawn) ? pawn->GetMovementComponent() : nullptr;
            // A pawn without a movement component counts as not falling. IsMoving can still become
            // true for it, as it is taken from the pawn's velocity and not from this component.
            bIsInAir = movement && movement->IsFalling();
            pawn = TryGetPawnOwner().Get();
            // The zero vector stands in for a missing pawn and gives IsMoving false. A falling
            // pawn with velocity (0, 0, -300) has size 300, so a straight drop sets both flags.
            const Vector velocity = IsValidPawn(pawn) ? pawn->GetVelocity() : Vector();
            // Any speed at all, vertical included.
            IsMoving = velocity.Size() > 0.f;
            return;
        }
        case 1:
            // The asset comes by index and the time from the player node, so the two arguments
            // must belong to the same animation. A wrong pair would measure one clip's length
            // against another clip's time.
            AnimGraphNode_TransitionResult_FD08A51A4E3E4A767C7ED6B9E0A8B8C8.bCanEnterTransition =
                NearEnd(3, AnimGraphNode_SequencePlayer_BFF64F4B46D7BCDA664E36A93E4AC4AA);
            return;
        case 17:
            // Same test as case 1 with the other jump clip, so index 1 and this player node also
            // have to change together.
            AnimGraphNode_TransitionResult_DF5EA38F40899E6FA34A95A078F6AC7B.bCanEnterTransition =
                NearEnd(1, AnimGraphNode_SequencePlayer_6185C6CD492FBBA77199998F8E64BA49);
            return;
        default: return;
    }
}

// Takes the clip's length from the asset and the current time from the player's accumulator. With
// a clip of 0.8 s, an accumulator of 0.72 leaves 0.08 s and gives true, while 0.65 leaves 0.15 s
// and gives false. The margin lets the transition open shortly before the end instead of needing
// the exact last moment. Once a looping clip wraps to its start the result is false again.
bool FirstPerson_AnimBP::NearEnd(int usedAsset, const AnimNode_SequencePlayer& player) const {
    AnimationAsset* asset = GetUsedAsset<AnimationAsset>(FirstPerson_AnimBP::StaticClass(), usedAsset);
    return GetAnimAssetPlayerTimeFromEnd(asset, player.InternalTimeAccumulator) <= 0.1f;
}

// The name ends in the id of the node it writes. The body just picks the entry; the test and the
// write are in case 17.
void FirstPerson_AnimBP::EvaluateGraphExposedInputs_ExecuteUbergraph_FirstPerson_AnimBP_AnimGraphNode_TransitionResult_DF5EA38F40899E6FA34A95A078F6AC7B() {
    ExecuteUbergraph(17);
}
// Works like the rule above, through case 1.
void FirstPerson_AnimBP::EvaluateGraphExposedInputs_ExecuteUbergraph_FirstPerson_AnimBP_AnimGraphNode_TransitionResult_FD08A51A4E3E4A767C7ED6B9E0A8B8C8() {
    ExecuteUbergraph(1);
}
// The other five rules are copies the graph makes itself; called by name they do the same.
void FirstPerson_AnimBP::EvaluateGraphExposedInputs_ExecuteUbergraph_FirstPerson_AnimBP_AnimGraphNode_TransitionResult_DA3192DC415202A934CDF598A41EFCDE() {
    // The opposite of the A3E5 rule, which copies IsMoving unchanged. Evaluated on the same flags,
    // exactly one of the two nodes is open.
    AnimGraphNode_TransitionResult_DA3192DC415202A934CDF598A41EFCDE.bCanEnterTransition = !IsMoving;
}
void FirstPerson_AnimBP::EvaluateGraphExposedInputs_ExecuteUbergraph_FirstPerson_AnimBP_AnimGraphNode_TransitionResult_B15D7EAA46138A38EAF1CCAD3110ACB7() {
    // Same value as the 2C41 rule below, but for another node. Each node holds its own
    // bCanEnterTransition, so running one rule leaves the other node as it was.
    AnimGraphNode_TransitionResult_B15D7EAA46138A38EAF1CCAD3110ACB7.bCanEnterTransition = bIsInAir;
}
void FirstPerson_AnimBP::EvaluateGraphExposedInputs_ExecuteUbergraph_FirstPerson_AnimBP_AnimGraphNode_TransitionResult_2C413F41496E16A9E28BB6886E13325E() {
    AnimGraphNode_TransitionResult_2C413F41496E16A9E28BB6886E13325E.bCanEnterTransition = bIsInAir;
}
void FirstPerson_AnimBP::EvaluateGraphExposedInputs_ExecuteUbergraph_FirstPerson_AnimBP_AnimGraphNode_TransitionResult_A3E5D0514472C54EE7856B9AD4BDD068() {
    AnimGraphNode_TransitionResult_A3E5D0514472C54EE7856B9AD4BDD068.bCanEnterTransition = IsMoving;
}
void FirstPerson_AnimBP::EvaluateGraphExposedInputs_ExecuteUbergraph_FirstPerson_AnimBP_AnimGraphNode_TransitionResult_B368400946B18E8B82462BA54F4BB849() {
    // Also opens when the pawn has no movement component, as bIsInAir is then false.
    AnimGraphNode_TransitionResult_B368400946B18E8B82462BA54F4BB849.bCanEnterTransition = !bIsInAir;
}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(FirstPerson_AnimBP, "/Game/Assets/Characters/FirstPerson/Animations/FirstPerson_AnimBP")

void FirstPerson_AnimBP::RegisterReflection(ClassBuilder<FirstPerson_AnimBP>& b) {
    using T = FirstPerson_AnimBP;
    const uint64_t node = PropertyFlags::NativePublic;
    // Lookups by name use these strings and not the C++ member names; eventDeltaTimeX_, for
    // example, is registered as K2Node_Event_DeltaTimeX. The nodes stand in the order of the
    // header, where the position is the link number, so keep both lists in step when adding or
    // moving one.
    b.Property("IsMoving", &T::IsMoving, PropertyFlags::EditDefaultsOnly)
        .Property("bIsInAir", &T::bIsInAir, PropertyFlags::EditDefaultsOnly)
        .Property("K2Node_Event_DeltaTimeX", &T::eventDeltaTimeX_, PropertyFlags::Temporary)
        .Property("AnimGraphNode_Root_1DF598784F4A087A4ED10A805C775AC8", &T::AnimGraphNode_Root_1DF598784F4A087A4ED10A805C775AC8, node)
        .Property("AnimGraphNode_TransitionResult_DA3192DC415202A934CDF598A41EFCDE", &T::AnimGraphNode_TransitionResult_DA3192DC415202A934CDF598A41EFCDE, node)
        .Property("AnimGraphNode_TransitionResult_2C413F41496E16A9E28BB6886E13325E", &T::AnimGraphNode_TransitionResult_2C413F41496E16A9E28BB6886E13325E, node)
        .Property("AnimGraphNode_TransitionResult_DF5EA38F40899E6FA34A95A078F6AC7B", &T::AnimGraphNode_TransitionResult_DF5EA38F40899E6FA34A95A078F6AC7B, node)
        .Property("AnimGraphNode_TransitionResult_B368400946B18E8B82462BA54F4BB849", &T::AnimGraphNode_TransitionResult_B368400946B18E8B82462BA54F4BB849, node)
        .Property("AnimGraphNode_TransitionResult_FD08A51A4E3E4A767C7ED6B9E0A8B8C8", &T::AnimGraphNode_TransitionResult_FD08A51A4E3E4A767C7ED6B9E0A8B8C8, node)
        .Property("AnimGraphNode_TransitionResult_A3E5D0514472C54EE7856B9AD4BDD068", &T::AnimGraphNode_TransitionResult_A3E5D0514472C54EE7856B9AD4BDD068, node)
        .Property("AnimGraphNode_TransitionResult_B15D7EAA46138A38EAF1CCAD3110ACB7", &T::AnimGraphNode_TransitionResult_B15D7EAA46138A38EAF1CCAD3110ACB7, node)
        .Property("AnimGraphNode_SequencePlayer_FC6F51DD47C7BDF0925AB6BC839E834B", &T::AnimGraphNode_SequencePlayer_FC6F51DD47C7BDF0925AB6BC839E834B, node)
        .Property("AnimGraphNode_StateResult_D916F73945F6040112B2C1AAD24BA05E", &T::AnimGraphNode_StateResult_D916F73945F6040112B2C1AAD24BA05E, node)
        .Property("AnimGraphNode_SequencePlayer_6185C6CD492FBBA77199998F8E64BA49", &T::AnimGraphNode_SequencePlayer_6185C6CD492FBBA77199998F8E64BA49, node)
        .Property("AnimGraphNode_StateResult_22EFEF3344C16D03398133927FDEB383", &T::AnimGraphNode_StateResult_22EFEF3344C16D03398133927FDEB383, node)
        .Property("AnimGraphNode_SequencePlayer_C6641E0144D1F470927AA89C762FE920", &T::AnimGraphNode_SequencePlayer_C6641E0144D1F470927AA89C762FE920, node)
        .Property("AnimGraphNode_StateResult_7193846E40FEA5A17832388CFB6D5ECA", &T::AnimGraphNode_StateResult_7193846E40FEA5A17832388CFB6D5ECA, node)
        .Property("AnimGraphNode_SequencePlayer_BFF64F4B46D7BCDA664E36A93E4AC4AA", &T::AnimGraphNode_SequencePlayer_BFF64F4B46D7BCDA664E36A93E4AC4AA, node)
        .Property("AnimGraphNode_StateResult_DEFCC83E421E50B38F25819E1EB93A5B", &T::AnimGraphNode_StateResult_DEFCC83E421E50B38F25819E1EB93A5B, node)
        .Property("AnimGraphNode_SequencePlayer_4869ECD8456855570F8CB5A7ECB06A59", &T::AnimGraphNode_SequencePlayer_4869ECD8456855570F8CB5A7ECB06A59, node)
        .Property("AnimGraphNode_StateResult_ADB52C394181B8382543E7B06CC0E78F", &T::AnimGraphNode_StateResult_ADB52C394181B8382543E7B06CC0E78F, node)
        .Property("AnimGraphNode_StateMachine_885684DE4B0E2CE3646364873E1871B5", &T::AnimGraphNode_StateMachine_885684DE4B0E2CE3646364873E1871B5, node)
        .Property("AnimGraphNode_Slot_3BF6EDDF4D71635E122E509C22B58E95", &T::AnimGraphNode_Slot_3BF6EDDF4D71635E122E509C22B58E95, node);

    const uint32_t rule = FunctionFlags::BoundHandler;  // native and public
// Builds the function pointer and the registered name from one suffix, so the two cannot differ.
// The suffix is glued to the end of an identifier, which is why it may begin with a digit, as in
// 2C41.
#define VESKA_RULE(suffix)                                                                                                                 \
    .Function<&T::EvaluateGraphExposedInputs_ExecuteUbergraph_FirstPerson_AnimBP_AnimGraphNode_TransitionResult_##suffix>(             \
        "EvaluateGraphExposedInputs_ExecuteUbergraph_FirstPerson_AnimBP_AnimGraphNode_TransitionResult_" #suffix, {}, rule)
    // The macro lines start with a dot and continue this one call chain, so the semicolon belongs
    // after the last of them only.
    b.Function<&T::BlueprintUpdateAnimation>("BlueprintUpdateAnimation", {"DeltaTimeX"}, FunctionFlags::EngineEvent)
        VESKA_RULE(2C413F41496E16A9E28BB6886E13325E)
        VESKA_RULE(A3E5D0514472C54EE7856B9AD4BDD068)
        VESKA_RULE(B15D7EAA46138A38EAF1CCAD3110ACB7)
        VESKA_RULE(B368400946B18E8B82462BA54F4BB849)
        VESKA_RULE(DA3192DC415202A934CDF598A41EFCDE)
        VESKA_RULE(DF5EA38F40899E6FA34A95A078F6AC7B)
        VESKA_RULE(FD08A51A4E3E4A767C7ED6B9E0A8B8C8);
#undef VESKA_RULE
}

// The order matters: GetUsedAsset takes a position in this list, counted from zero. NearEnd's
// indices 3 and 1 therefore mean records 36 and 34, and an entry inserted before them would shift
// both.
void FirstPerson_AnimBP::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {33, 34, 35, 36, 37, 38}); }

void FirstPerson_AnimBP::GetDependencyList(std::vector<DependencyRecord>& out) {
    GetUsedAssetList(out);
    AppendDependencies(out, {{39, Dep::Type, 0}, {40, Dep::Type, 0}, {41, Dep::Type, 0}, {42, Dep::Type, 0}, {43, Dep::Type, 0}, {46, Dep::Type, 0},
                             {44, Dep::Uses, 0}, {17, Dep::Uses, 0}, {45, Dep::Type, 0}, {21, Dep::Uses, 0}, {20, Dep::Uses, 0}, {29, Dep::Type, 0}});
}

// The name selects the graph file, so it has to change together with that file's name.
void FirstPerson_AnimBP::InitializeClass(DynamicClass& cls) { InitializeAnimGraph(cls, "FirstPerson_AnimBP"); }

}  // namespace veska::game

#pragma once
// The animation of the player's first-person arms. Each update it takes two flags from the pawn
// that owns the mesh (falling, and any velocity at all); its graph (content/anim/FirstPerson_AnimBP.json)
// runs a state machine of five looping arm animations on them: idle, run, jump start, jump loop,
// jump end, whose pose goes out through the slot "Arms". Five rules are copies of the flags; the
// two time rules are functions that test how much is left of the jump start and jump end.
#include "engine/world/AnimInstance.h"
#include "engine/world/AnimNodes.h"

namespace veska::game {

class FirstPerson_AnimBP : public AnimInstance {
    VESKA_GAME_CLASS(FirstPerson_AnimBP, AnimInstance)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    bool IsMoving = false;
    bool bIsInAir = false;

    // ---- Graph nodes, in their order (a node's position is its link number) ----
    AnimNode_Root AnimGraphNode_Root_1DF598784F4A087A4ED10A805C775AC8;
    AnimNode_TransitionResult AnimGraphNode_TransitionResult_DA3192DC415202A934CDF598A41EFCDE;
    AnimNode_TransitionResult AnimGraphNode_TransitionResult_2C413F41496E16A9E28BB6886E13325E;
    AnimNode_TransitionResult AnimGraphNode_TransitionResult_DF5EA38F40899E6FA34A95A078F6AC7B;
    AnimNode_TransitionResult AnimGraphNode_TransitionResult_B368400946B18E8B82462BA54F4BB849;
    AnimNode_TransitionResult AnimGraphNode_TransitionResult_FD08A51A4E3E4A767C7ED6B9E0A8B8C8;
    AnimNode_TransitionResult AnimGraphNode_TransitionResult_A3E5D0514472C54EE7856B9AD4BDD068;
    AnimNode_TransitionResult AnimGraphNode_TransitionResult_B15D7EAA46138A38EAF1CCAD3110ACB7;
    AnimNode_SequencePlayer AnimGraphNode_SequencePlayer_FC6F51DD47C7BDF0925AB6BC839E834B;
    AnimNode_Root AnimGraphNode_StateResult_D916F73945F6040112B2C1AAD24BA05E;
    AnimNode_SequencePlayer AnimGraphNode_SequencePlayer_6185C6CD492FBBA77199998F8E64BA49;
    AnimNode_Root AnimGraphNode_StateResult_22EFEF3344C16D03398133927FDEB383;
    AnimNode_SequencePlayer AnimGraphNode_SequencePlayer_C6641E0144D1F470927AA89C762FE920;
    AnimNode_Root AnimGraphNode_StateResult_7193846E40FEA5A17832388CFB6D5ECA;
    AnimNode_SequencePlayer AnimGraphNode_SequencePlayer_BFF64F4B46D7BCDA664E36A93E4AC4AA;
    AnimNode_Root AnimGraphNode_StateResult_DEFCC83E421E50B38F25819E1EB93A5B;
    AnimNode_SequencePlayer AnimGraphNode_SequencePlayer_4869ECD8456855570F8CB5A7ECB06A59;
    AnimNode_Root AnimGraphNode_StateResult_ADB52C394181B8382543E7B06CC0E78F;
    AnimNode_StateMachine AnimGraphNode_StateMachine_885684DE4B0E2CE3646364873E1871B5;
    AnimNode_Slot AnimGraphNode_Slot_3BF6EDDF4D71635E122E509C22B58E95;

    // ---- Rule functions, in their slot order; each writes its node's bCanEnterTransition ----
    virtual void EvaluateGraphExposedInputs_ExecuteUbergraph_FirstPerson_AnimBP_AnimGraphNode_TransitionResult_DF5EA38F40899E6FA34A95A078F6AC7B();
    virtual void EvaluateGraphExposedInputs_ExecuteUbergraph_FirstPerson_AnimBP_AnimGraphNode_TransitionResult_DA3192DC415202A934CDF598A41EFCDE();
    virtual void EvaluateGraphExposedInputs_ExecuteUbergraph_FirstPerson_AnimBP_AnimGraphNode_TransitionResult_B15D7EAA46138A38EAF1CCAD3110ACB7();
    virtual void EvaluateGraphExposedInputs_ExecuteUbergraph_FirstPerson_AnimBP_AnimGraphNode_TransitionResult_2C413F41496E16A9E28BB6886E13325E();
    virtual void EvaluateGraphExposedInputs_ExecuteUbergraph_FirstPerson_AnimBP_AnimGraphNode_TransitionResult_A3E5D0514472C54EE7856B9AD4BDD068();
    virtual void EvaluateGraphExposedInputs_ExecuteUbergraph_FirstPerson_AnimBP_AnimGraphNode_TransitionResult_FD08A51A4E3E4A767C7ED6B9E0A8B8C8();
    virtual void EvaluateGraphExposedInputs_ExecuteUbergraph_FirstPerson_AnimBP_AnimGraphNode_TransitionResult_B368400946B18E8B82462BA54F4BB849();

    // ---- Engine event ----
    void BlueprintUpdateAnimation(float DeltaTimeX);

private:
    // The event graph: the update enters at 16, the jump-start time test at 1, the jump-end one at 17.
    void ExecuteUbergraph(int32_t entryPoint);
    // The jump animation's time left at its player's time is at most 0.1 s.
    bool NearEnd(int usedAsset, const AnimNode_SequencePlayer& player) const;

    float eventDeltaTimeX_ = 0.f;  // K2Node_Event_DeltaTimeX
};

}  // namespace veska::game

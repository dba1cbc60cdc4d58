#pragma once
// The animation of the watching head's mesh. Its graph (content/anim/VeskaAnim.json) takes the
// reference pose from a one-state machine ("Default", state "Idle"), converts it to component space,
// runs a FABRIK chain from veska_root_jnt to veska_head_jnt towards TargetHead (in the head joint's
// bone space) blended at half weight, and converts back. Nothing writes TargetHead, so the
// effector sits on the head joint and the pose stays the reference pose: the head actor turns the
// whole mesh instead.
#include "engine/world/Actor.h"
#include "engine/world/AnimInstance.h"
#include "engine/world/AnimNodes.h"

namespace veska::game {

class VeskaAnim : public AnimInstance {
    VESKA_GAME_CLASS(VeskaAnim, AnimInstance)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    VeskaAnim();

    // ---- Graph nodes, in their order (a node's position is its link number) ----
    AnimNode_Root AnimGraphNode_Root_0D4059694749518100DC759919C61178;
    AnimNode_ConvertComponentToLocalSpace AnimGraphNode_ComponentToLocalSpace_60CD2E0D46586E0FCF8E85B056D4A38B;
    AnimNode_StateResult AnimGraphNode_StateResult_0EE176B74C526EE7D603B4A4ABA2597F;
    AnimNode_StateMachine AnimGraphNode_StateMachine_CF60CB21447DA0C31148EEB0E6F315FA;
    AnimNode_ConvertLocalToComponentSpace AnimGraphNode_LocalToComponentSpace_06518AEF469200ADBD65759FEEFC0047;
    AnimNode_Fabrik AnimGraphNode_Fabrik_9B84580A4BFCB6461AB3ACB51BAD8C40;

    // ---- Design members ----
    // The FABRIK effector, relative to the head joint; identity puts it on the joint itself.
    Transform TargetHead;
    ObjectRef<Actor> SuggestedTarget;  // nothing reads or writes it

    // The FABRIK node's exposed input: the whole TargetHead into its effector.
    virtual void EvaluateGraphExposedInputs_ExecuteUbergraph_VeskaAnim_AnimGraphNode_Fabrik_9B84580A4BFCB6461AB3ACB51BAD8C40();

    // ---- Engine event ----
    void BlueprintUpdateAnimation(float DeltaTimeX) { eventDeltaTimeX_ = DeltaTimeX; }

private:
    float eventDeltaTimeX_ = 0.f;  // K2Node_Event_DeltaTimeX
};

}  // namespace veska::game

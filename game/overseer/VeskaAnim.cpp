/*
 * Feeds a designer-set head target into the FABRIK solver of an animation graph and describes the
 * class to the engine's reflection. On evaluation the bound handler copies TargetHead into the
 * solver node, which is the one link between the two. Class setup builds the graph by name, while
 * registration exposes the nodes, the design members and the handler under fixed strings.
 */
#include "game/overseer/VeskaAnim.h"

#include "engine/content/AnimGraphFile.h"
#include "game/module/GameTypes.h"

namespace veska::game {

// Root motion in an animation is not applied to the owner, so playing a pose cannot move it.
VeskaAnim::VeskaAnim() { RootMotionMode = ERootMotionMode::IgnoreRootMotion; }

void VeskaAnim::EvaluateGraphExposedInputs_ExecuteUbergraph_VeskaAnim_AnimGraphNode_Fabrik_9B84580A4BFCB6461AB3ACB51BAD8C40() {
    // The solver works from its own EffectorTransform, so a change to TargetHead reaches the chain
    // only when this copy runs.
    AnimGraphNode_Fabrik_9B84580A4BFCB6461AB3ACB51BAD8C40.EffectorTransform = TargetHead;
}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(VeskaAnim, "/Game/Blueprints/VESKA/VeskaAnim")

void VeskaAnim::RegisterReflection(ClassBuilder<VeskaAnim>& b) {
    using T = VeskaAnim;
    const uint64_t node = PropertyFlags::NativePublic;
    // The nodes keep their declaration order, where position serves as link number; one inserted
    // in the middle would shift those after it.
    b.Property("AnimGraphNode_Root_0D4059694749518100DC759919C61178", &T::AnimGraphNode_Root_0D4059694749518100DC759919C61178, node)
        .Property("AnimGraphNode_ComponentToLocalSpace_60CD2E0D46586E0FCF8E85B056D4A38B", &T::AnimGraphNode_ComponentToLocalSpace_60CD2E0D46586E0FCF8E85B056D4A38B, node)
        .Property("AnimGraphNode_StateResult_0EE176B74C526EE7D603B4A4ABA2597F", &T::AnimGraphNode_StateResult_0EE176B74C526EE7D603B4A4ABA2597F, node)
        .Property("AnimGraphNode_StateMachine_CF60CB21447DA0C31148EEB0E6F315FA", &T::AnimGraphNode_StateMachine_CF60CB21447DA0C31148EEB0E6F315FA, node)
        .Property("AnimGraphNode_LocalToComponentSpace_06518AEF469200ADBD65759FEEFC0047", &T::AnimGraphNode_LocalToComponentSpace_06518AEF469200ADBD65759FEEFC0047, node)
        .Property("AnimGraphNode_Fabrik_9B84580A4BFCB6461AB3ACB51BAD8C40", &T::AnimGraphNode_Fabrik_9B84580A4BFCB6461AB3ACB51BAD8C40, node)
        .Property("TargetHead", &T::TargetHead, PropertyFlags::EditDefaultsOnly)
        .Property("SuggestedTarget", &T::SuggestedTarget, PropertyFlags::EditDefaultsOnly)
        .Property("K2Node_Event_DeltaTimeX", &T::eventDeltaTimeX_, PropertyFlags::Temporary);
    b.Function<&T::BlueprintUpdateAnimation>("BlueprintUpdateAnimation", {"DeltaTimeX"}, FunctionFlags::EngineEvent)
        .Function<&T::EvaluateGraphExposedInputs_ExecuteUbergraph_VeskaAnim_AnimGraphNode_Fabrik_9B84580A4BFCB6461AB3ACB51BAD8C40>(
            "EvaluateGraphExposedInputs_ExecuteUbergraph_VeskaAnim_AnimGraphNode_Fabrik_9B84580A4BFCB6461AB3ACB51BAD8C40", {}, FunctionFlags::BoundHandler);
}

void VeskaAnim::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {208}); }

void VeskaAnim::GetDependencyList(std::vector<DependencyRecord>& out) {
    // The used assets go in first, so they need no second entry below.
    GetUsedAssetList(out);
    AppendDependencies(out, {{209, Dep::Type, 0}, {210, Dep::Type, 0}, {211, Dep::Type, 0}, {40, Dep::Type, 0}, {41, Dep::Type, 0},
                             {45, Dep::Type, 0}, {22, Dep::Type, 0}, {29, Dep::Type, 0}});
}

void VeskaAnim::InitializeClass(DynamicClass& cls) { InitializeAnimGraph(cls, "VeskaAnim"); }

}  // namespace veska::game

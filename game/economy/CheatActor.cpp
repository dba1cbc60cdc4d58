/*
 * Turns two input actions into calls on the credit and citizen systems. UserConstructionScript
 * finds both systems, ReceiveBeginPlay switches input on, and InitializeClass ties each action
 * name to a handler. That tie is made by name, so it holds only while RegisterReflection registers
 * the handlers under the same strings.
 */
#include "game/economy/CheatActor.h"

#include "engine/core/ScriptOps.h"
#include "engine/world/DelegateBindings.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/PlayerController.h"
#include "game/economy/CitizenSystem.h"
#include "game/economy/CreditSystem.h"
#include "game/module/GameTypes.h"

namespace veska::game {

CheatActor::CheatActor() {
    DefaultSceneRoot = CreateDefaultSubobject<SceneComponent>("DefaultSceneRoot");
    SetRootComponent(DefaultSceneRoot.Get());
}

// The key is stored before the system is looked up, so it is recorded even when there is no system
// to award to. CP_ToAdd starts at 0, and an award of 0 still raises the count of awards by one.
void CheatActor::OnIncrementCitizenPoints(Key InKey) {
    incrementCPKey_ = InKey;
    if (game::CitizenSystem* citizens = CitizenSystemRef.Get()) citizens->AwardCitizenPoints(CP_ToAdd);
}

// Goes through EarnedCredit rather than ModifyCredit, so the achievement manager is told the new
// balance as it is for credit earned in play.
void CheatActor::OnIncrementCredits(Key InKey) {
    incrementCreditsKey_ = InKey;
    if (game::CreditSystem* credit = CreditManager.Get()) credit->EarnedCredit(CreditToAdd);
}

void CheatActor::ReceiveBeginPlay() { EnableInput(GetPlayerController(this, 0)); }

// Overwrites both references with the first actor of each class that the search finds. Either may
// end up null, which the handlers test before use.
void CheatActor::UserConstructionScript() {
    CreditManager = GetFirstActorOfClass<game::CreditSystem>(this);
    CitizenSystemRef = GetFirstActorOfClass<game::CitizenSystem>(this);
}

namespace {
// The registered names of the input handlers, which the input binding names too.
constexpr const char* IncrementCitizenPointsHandler = "InpActEvt_IncrementCP_K2Node_InputActionEvent_2";
// Used both to register the handler and to bind it. Changing the text in one place only would
// leave the action bound to a name that is not registered.
constexpr const char* IncrementCreditsHandler = "InpActEvt_IncrementCredits_K2Node_InputActionEvent_3";
}  // namespace

VESKA_IMPLEMENT_GAME_CLASS(CheatActor, "/Game/Blueprints/CheatActor")

void CheatActor::RegisterReflection(ClassBuilder<CheatActor>& b) {
    // The registered names are separate from the C++ ones: CitizenSystemRef is "CitizenSystem"
    // here, and the two private keys carry event-graph names.
    b.Property("DefaultSceneRoot", &CheatActor::DefaultSceneRoot, PropertyFlags::Component)
        .Property("CreditManager", &CheatActor::CreditManager, PropertyFlags::EditDefaultsOnly)
        .Property("CitizenSystem", &CheatActor::CitizenSystemRef, PropertyFlags::EditDefaultsOnly)
        .Property("CreditToAdd", &CheatActor::CreditToAdd, PropertyFlags::EditInstanceOnly)
        .Property("CP_ToAdd", &CheatActor::CP_ToAdd, PropertyFlags::EditInstanceOnly)
        .Property("K2Node_InputActionEvent_Key_2", &CheatActor::incrementCPKey_, PropertyFlags::Temporary)
        .Property("K2Node_InputActionEvent_Key_3", &CheatActor::incrementCreditsKey_, PropertyFlags::Temporary);
    const uint32_t handler = FunctionFlags::BoundHandler;
    b.Function<&CheatActor::OnIncrementCitizenPoints>(IncrementCitizenPointsHandler, {"Key"}, handler)
        .Function<&CheatActor::OnIncrementCredits>(IncrementCreditsHandler, {"Key"}, handler)
        .Function<&CheatActor::ReceiveBeginPlay>("ReceiveBeginPlay", {}, FunctionFlags::EngineEvent)
        .Function<&CheatActor::UserConstructionScript>("UserConstructionScript", {},
                  FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
}
void CheatActor::GetDependencyList(std::vector<DependencyRecord>& out) {
    AppendDependencies(out, {{10, Dep::Uses, Dep::Creates},
                             {13, Dep::Type, 0},
                             {183, Dep::Uses, 0},
                             {15, Dep::Uses, 0},
                             {22, Dep::Type, 0},
                             {60, Dep::Uses, 0},
                             {29, Dep::Type, 0},
                             {64, Dep::Uses, 0},
                             {63, Dep::Uses, 0}});
}
void CheatActor::InitializeClass(DynamicClass& cls) {
    cls.ReferencedConvertedFields.push_back(game::CitizenSystem::StaticClass());
    cls.ReferencedConvertedFields.push_back(game::CreditSystem::StaticClass());
    // The binding object is created with the class as its outer, since it describes the class and
    // not one placed actor.
    auto* binding = NewObject<InputActionDelegateBinding>(&cls, "InputActionDelegateBinding_1");
    BlueprintInputActionDelegateBinding credits;
    credits.InputActionName = Name("IncrementCredits");
    credits.FunctionNameToBind = Name(IncrementCreditsHandler);
    BlueprintInputActionDelegateBinding points;
    points.InputActionName = Name("IncrementCP");
    points.FunctionNameToBind = Name(IncrementCitizenPointsHandler);
    binding->InputActionDelegateBindings = {credits, points};
    // Adding the object to the class is the last step, after both action and handler pairs are
    // filled in.
    cls.DynamicBindingObjects.push_back(binding);
}

}  // namespace veska::game

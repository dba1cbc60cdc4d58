/*
 * Holds a balance that changes at once and a displayed figure that follows it over several frames.
 * Spending and earning both pass through ModifyCredit, which also lets the display move again. On
 * each tick ReceiveTick measures the gap, turns it into a step and moves the display by that step,
 * in either direction. The purchase tests read the balance, so the animation never affects what
 * can be bought.
 */
#include "game/economy/CreditSystem.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Math.h"
#include "engine/object/CallByName.h"
#include "engine/core/WrappingInt.h"
#include "game/module/GameTypes.h"
#include "game/progress/AchievementManager.h"

namespace veska::game {

CreditSystem::CreditSystem() {
    DefaultSceneRoot = CreateDefaultSubobject<SceneComponent>("DefaultSceneRoot");
    SetRootComponent(DefaultSceneRoot.Get());
    // The displayed figure moves only in ReceiveTick, so the actor has to tick.
    bCanEverTick = true;
}

// Does not test the balance, which may go below 0. A caller that must not overspend asks
// CanPurchase first. The achievement manager is told of earnings only, not of spending.
void CreditSystem::SpendCredit(int32_t Credit) {
    spentCredit_ = Credit;
    ModifyCredit(WrapSub(0, Credit));
}

void CreditSystem::EarnedCredit(int32_t Credit) {
    earnedCredit_ = Credit;
    ModifyCredit(Credit);
    // Passes the balance after the change and not the amount earned: earning 50 on top of 200
    // sends 250.
    CallByName(AchievementManager.Get(), "HandleCredits", Arg("Credit", AvailableCredit));
}

void CreditSystem::ModifyCredit(int32_t Modifier) {
    AvailableCredit = WrapAdd(AvailableCredit, Modifier);
    ReachedCreditGoal = false;
}

// The exact amount is enough: a balance of 50 meets a cost of 50.
void CreditSystem::EnoughCredit(int32_t RequiredCredits, bool& bEnoughCredit) { bEnoughCredit = AvailableCredit >= RequiredCredits; }

// Writes the balance directly instead of calling ModifyCredit, so ReachedCreditGoal keeps its
// value.
void CreditSystem::DeductCredit(int32_t Modifier, int32_t& RemainingCredit) {
    AvailableCredit = WrapSub(AvailableCredit, Modifier);
    RemainingCredit = AvailableCredit;
}

void CreditSystem::CanPurchase(int32_t Cost, bool& Purchase) {
    bool enough = false;
    // Asks the virtual EnoughCredit, so a subclass that overrides that test changes this answer
    // too.
    EnoughCredit(Cost, enough);
    Purchase = enough;
}

// Gives the distance without its sign: 3 and 10 give -7, returned as 7. ReceiveTick picks the
// direction itself.
void CreditSystem::GetDifference(int32_t Var1, int32_t Var2, int32_t& Difference) {
    const int32_t d = WrapSub(Var1, Var2);
    Difference = d < 0 ? WrapSub(0, d) : d;
}

// The gap is capped first, so large gaps close at a steady rate and small ones ever more slowly.
// At 1/60 second and multiplier 1, a gap of 5000 is cut to 1000 and gives 16.7, rounded up to 17.
// A gap of 30 gives 0.5, rounded up to 1; without rounding up, the display would stop short of the
// balance.
void CreditSystem::GenerateDeduction(int32_t DIfference, float Delta, int32_t& Credit) {
    const int32_t capped = DIfference > MaxChangePerSecond ? MaxChangePerSecond : DIfference;
    const float product = (Delta * CreditSpeedMultiplier) * static_cast<float>(capped);
    Credit = CeilToInt(product);
}

void CreditSystem::ReceiveTick(float DeltaSeconds) {
    tickDeltaSeconds_ = DeltaSeconds;
    if (ReachedCreditGoal) return;
    GetDifference(DisplayedCredit, AvailableCredit, tickDifference_);
    GenerateDeduction(tickDifference_, tickDeltaSeconds_, tickStep_);
    // A long frame or a large multiplier would carry the counter past the balance and back again;
    // the step never goes further than the balance.
    const int32_t step = std::min(tickStep_, tickDifference_);
    // With a gap of 5, half a second and multiplier 4, the computed step is 10 but only 5 is
    // applied, which lands on the balance. When both figures are equal the step is 0, and the
    // second branch changes nothing.
    if (DisplayedCredit < AvailableCredit) DisplayedCredit = WrapAdd(DisplayedCredit, step);
    else DisplayedCredit = WrapSub(DisplayedCredit, step);
}

VESKA_IMPLEMENT_GAME_CLASS(CreditSystem, "/Game/Blueprints/BaseSystems/CreditSystem")

void CreditSystem::RegisterReflection(ClassBuilder<CreditSystem>& b) {
    b.Property("DefaultSceneRoot", &CreditSystem::DefaultSceneRoot, PropertyFlags::Component)
        .Property("AvailableCredit", &CreditSystem::AvailableCredit, PropertyFlags::EditAnywhere)
        .Property("AchievementManager", &CreditSystem::AchievementManager, PropertyFlags::EditInstanceOnly)
        .Property("DisplayedCredit", &CreditSystem::DisplayedCredit, PropertyFlags::EditAnywhere)
        .Property("ReachedCreditGoal", &CreditSystem::ReachedCreditGoal, PropertyFlags::EditDefaultsOnly)
        .Property("MaxChangePerSecond", &CreditSystem::MaxChangePerSecond, PropertyFlags::EditDefaultsOnly)
        .Property("CreditSpeedMultiplier", &CreditSystem::CreditSpeedMultiplier, PropertyFlags::EditAnywhere)
        .Property("K2Node_Event_DeltaSeconds", &CreditSystem::tickDeltaSeconds_, PropertyFlags::Temporary)
        .Property("K2Node_CustomEvent_EarnedCredit", &CreditSystem::earnedCredit_, PropertyFlags::Temporary)
        .Property("K2Node_CustomEvent_SpentCredit", &CreditSystem::spentCredit_, PropertyFlags::Temporary)
        .Property("CallFunc_GetDifference_Difference", &CreditSystem::tickDifference_, PropertyFlags::Temporary)
        .Property("CallFunc_GenerateDeduction_Credit", &CreditSystem::tickStep_, PropertyFlags::Temporary);
    const uint32_t call = FunctionFlags::Callable;
    // The names in braces follow the order of the C++ parameters but may differ from them:
    // bEnoughCredit is registered as "EnoughCredit". "DIfference" keeps its odd capital, which a
    // caller that passes arguments by name has to match.
    b.Function<&CreditSystem::SpendCredit>("SpendCredit", {"Credit"}, call)
        .Function<&CreditSystem::EarnedCredit>("EarnedCredit", {"Credit"}, call)
        .Function<&CreditSystem::ModifyCredit>("ModifyCredit", {"Modifier"}, call)
        .Function<&CreditSystem::EnoughCredit>("EnoughCredit", {"RequiredCredits", "EnoughCredit"}, call)
        .Function<&CreditSystem::DeductCredit>("DeductCredit", {"Modifier", "RemainingCredit"}, call)
        .Function<&CreditSystem::CanPurchase>("CanPurchase", {"Cost", "Purchase"}, call)
        .Function<&CreditSystem::GetDifference>("GetDifference", {"Var1", "Var2", "Difference"}, call)
        .Function<&CreditSystem::GenerateDeduction>("GenerateDeduction", {"DIfference", "Delta", "Credit"}, call)
        .Function<&CreditSystem::ReceiveTick>("ReceiveTick", {"DeltaSeconds"}, FunctionFlags::EngineEvent)
        .Function<&CreditSystem::UserConstructionScript>("UserConstructionScript", {},
                  FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
}
void CreditSystem::GetDependencyList(std::vector<DependencyRecord>& out) {
    AppendDependencies(out, {{10, Dep::Uses, Dep::Creates}, {21, Dep::Uses, 0}, {22, Dep::Type, 0}, {29, Dep::Type, 0}, {67, Dep::Uses, 0}});
}
void CreditSystem::InitializeClass(DynamicClass& cls) { cls.ReferencedConvertedFields.push_back(game::AchievementManager::StaticClass()); }

}  // namespace veska::game

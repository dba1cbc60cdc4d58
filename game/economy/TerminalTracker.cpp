/*
 * Raises the price of the tracked workstations by one step on each call of TerminalCostIncrease.
 * The call moves UnlockIndex forward, reads the price at the new index, writes it into the listed
 * terminals and has them redraw it. UnlockIndex is the state carried between calls, and it is
 * checked against both lists, the terminals and the prices.
 */
#include "game/economy/TerminalTracker.h"

#include "engine/core/ScriptOps.h"
#include "game/module/GameTypes.h"
#include "game/terminals/Terminal.h"

namespace veska::game {

TerminalTracker::TerminalTracker() {
    DefaultSceneRoot = CreateDefaultSubobject<SceneComponent>("DefaultSceneRoot");
    SetRootComponent(DefaultSceneRoot.Get());
}

void TerminalTracker::TerminalCostIncrease() {
    UnlockIndex = static_cast<int32_t>(static_cast<uint32_t>(UnlockIndex) + 1u);
    // The index stays advanced on this return. With two terminals the first call gives index 1 and
    // price 1000; the second gives 2, which is not below 2, so 1000 stays.
    if (UnlockIndex >= ArrayLength(Terminals)) return;
    // A level that tracks more workstations than it has prices gets the engine's array error here
    // and keeps its current prices, rather than having them written as 0.
    const int32_t* price = ArrayGetRef(TerminalUnlockCost, UnlockIndex);
    if (!price) return;
    // A copy is walked, so a change to Terminals during UpdateUnlockCostUI cannot upset the loop.
    const std::vector<ObjectRef<Terminal>> terminals = Terminals;
    for (const ObjectRef<Terminal>& entry : terminals) {
        // The price goes in before the redraw, which would otherwise run with the old one still
        // stored.
        if (Terminal* terminal = entry.Get()) terminal->TerminalUnlockCost = *price;
        if (Terminal* terminal = entry.Get()) terminal->UpdateUnlockCostUI();
    }
}

VESKA_IMPLEMENT_GAME_CLASS(TerminalTracker, "/Game/Blueprints/Terminals/TerminalTracker")

void TerminalTracker::RegisterReflection(ClassBuilder<TerminalTracker>& b) {
    b.Property("DefaultSceneRoot", &TerminalTracker::DefaultSceneRoot, PropertyFlags::Component)
        .Property("TerminalUnlockCost", &TerminalTracker::TerminalUnlockCost, PropertyFlags::EditAnywhere)
        .Property("UnlockIndex", &TerminalTracker::UnlockIndex, PropertyFlags::EditDefaultsOnly)
        .Property("Terminals", &TerminalTracker::Terminals, PropertyFlags::EditInstanceOnly)
        .Property("AllTerminals", &TerminalTracker::AllTerminals, PropertyFlags::EditDefaultsOnly);
    b.Function<&TerminalTracker::TerminalCostIncrease>("TerminalCostIncrease", {}, FunctionFlags::Callable)
        .Function<&TerminalTracker::UserConstructionScript>("UserConstructionScript", {},
                  FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
}
void TerminalTracker::GetDependencyList(std::vector<DependencyRecord>& out) {
    AppendDependencies(out, {{10, Dep::Uses, Dep::Creates}, {22, Dep::Type, 0}, {21, Dep::Uses, 0}, {60, Dep::Uses, 0}, {71, Dep::Uses, 0}});
}
void TerminalTracker::InitializeClass(DynamicClass& cls) { cls.ReferencedConvertedFields.push_back(Terminal::StaticClass()); }

}  // namespace veska::game

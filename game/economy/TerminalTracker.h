#pragma once
// The workstation unlock prices: after each unlock, the next price is written into every tracked
// workstation and each is asked to show it.
#include <vector>

#include "engine/world/Actor.h"

namespace veska::game {

class Terminal;

class TerminalTracker : public Actor {
    VESKA_GAME_CLASS(TerminalTracker, Actor)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    TerminalTracker();

    ObjectRef<SceneComponent> DefaultSceneRoot;
    // Prices in the order of unlocking; entry 0 is never written, the index moves first.
    std::vector<int32_t> TerminalUnlockCost{50, 1000, 5000};
    int32_t UnlockIndex = 0;
    std::vector<ObjectRef<Terminal>> Terminals;
    bool AllTerminals = false;

    virtual void TerminalCostIncrease();
    void UserConstructionScript() {}
};

}  // namespace veska::game

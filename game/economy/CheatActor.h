#pragma once
// The debug actor: from begin play it takes input from player controller 0, and its two actions
// add a fixed amount of credit or award a fixed number of citizen points.
#include "engine/world/Actor.h"

namespace veska::game {

class CreditSystem;
class CitizenSystem;

class CheatActor : public Actor {
    VESKA_GAME_CLASS(CheatActor, Actor)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    CheatActor();

    ObjectRef<SceneComponent> DefaultSceneRoot;
    ObjectRef<veska::game::CreditSystem> CreditManager;
    ObjectRef<veska::game::CitizenSystem> CitizenSystemRef;  // registered "CitizenSystem"
    int32_t CreditToAdd = 0;
    int32_t CP_ToAdd = 0;

    virtual void OnIncrementCitizenPoints(Key InKey);
    virtual void OnIncrementCredits(Key InKey);
    void ReceiveBeginPlay();
    void UserConstructionScript();

private:
    // Event-graph temporaries: the key of the last press of each action.
    Key incrementCPKey_;
    Key incrementCreditsKey_;
};

}  // namespace veska::game

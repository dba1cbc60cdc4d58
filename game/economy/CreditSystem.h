#pragma once
// The credit account: earns and spends credit and animates the displayed credit towards the balance.
#include "engine/world/Actor.h"

namespace veska::game {

class AchievementManager;

class CreditSystem : public Actor {
    VESKA_GAME_CLASS(CreditSystem, Actor)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    CreditSystem();

    ObjectRef<SceneComponent> DefaultSceneRoot;
    // The balance every purchase tests; may become negative.
    int32_t AvailableCredit = 0;
    ObjectRef<veska::game::AchievementManager> AchievementManager;
    // What the player sees; moved a step towards the balance each frame.
    int32_t DisplayedCredit = 0;
    // While set the displayed counter stands still; the next change of the balance clears it.
    bool ReachedCreditGoal = false;
    int32_t MaxChangePerSecond = 1000;
    float CreditSpeedMultiplier = 1.f;

    virtual void SpendCredit(int32_t Credit);
    virtual void EarnedCredit(int32_t Credit);
    virtual void ModifyCredit(int32_t Modifier);
    virtual void EnoughCredit(int32_t RequiredCredits, bool& bEnoughCredit);
    virtual void DeductCredit(int32_t Modifier, int32_t& RemainingCredit);
    virtual void CanPurchase(int32_t Cost, bool& Purchase);
    virtual void GetDifference(int32_t Var1, int32_t Var2, int32_t& Difference);
    virtual void GenerateDeduction(int32_t DIfference, float Delta, int32_t& Credit);

    void ReceiveTick(float DeltaSeconds);
    void UserConstructionScript() {}

private:
    // Event-graph temporaries: the last event parameters and call results.
    float tickDeltaSeconds_ = 0.f;
    int32_t earnedCredit_ = 0;
    int32_t spentCredit_ = 0;
    int32_t tickDifference_ = 0;
    int32_t tickStep_ = 0;
};

}  // namespace veska::game

#pragma once
// The workstation: unlocked for credit, runs a job as a series of timed stages played from level
// sequences, pays credit for each finished job, applies upgrades and works by itself once
// automation is switched on. Its hooks to the screen do nothing here; the variants fill them in.
#include <vector>

#include "engine/ui/WidgetComponent.h"
#include "engine/world/Actor.h"
#include "engine/world/LevelSequence.h"
#include "engine/world/MeshComponent.h"
#include "engine/world/ShapeComponent.h"
#include "game/module/JobType.h"
#include "game/module/UpgradeType.h"

namespace veska::game {

class CreditSystem;
class CitizenSystem;
class UpgradeTerminal;
class AchievementManager;
class TerminalTracker;

class Terminal : public Actor {
    VESKA_GAME_CLASS(Terminal, Actor)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    Terminal();

    // ---- Components (registered under these names: DefaultSceneRoot, Terminal, StaticMesh, Cube,
    // BenchTerminal, LeftDoor, RightDoor, Box) ----
    ObjectRef<SceneComponent> DefaultSceneRoot;
    ObjectRef<WidgetComponent> ScreenWidget;
    ObjectRef<StaticMeshComponent> ScreenMesh;
    ObjectRef<StaticMeshComponent> Cube;
    ObjectRef<StaticMeshComponent> BenchTerminal;
    ObjectRef<StaticMeshComponent> LeftDoor;
    ObjectRef<StaticMeshComponent> RightDoor;
    ObjectRef<BoxComponent> Box;

    // ---- Design members ----
    // One level sequence per stage of the job, in order (level data).
    std::vector<ObjectRef<LevelSequenceActor>> Process;
    ObjectRef<veska::game::CreditSystem> CreditManager;
    int32_t CurrentStep = 0;
    // Length of the current stage and what is left of it; the screens read both.
    float TimeForProcess = 0.f;
    float CurrentDelayTime = 0.f;
    int32_t CreditOutput = 20;
    float CreditMultiplier = 1.f;
    float SpeedMultiplier = 1.f;
    bool Automated = false;
    bool IsTerminalActive = false;
    int32_t TerminalUnlockCost = 40;
    ObjectRef<veska::game::CitizenSystem> CitizenSystem;
    // Per UpgradeType; a path not yet bought is at level 1.
    std::vector<int32_t> UpgradeLevels{1, 1, 1};
    ObjectRef<veska::game::UpgradeTerminal> UpgradeTerminal;
    JobType TerminalType = JobType::Uniform;
    ObjectRef<veska::game::AchievementManager> AchievementManager;
    float AutoJob_BaseSpeed = 0.8f;
    float AutoJob_IncreasePerLevel = 0.f;
    float AutoJobSpeed = 0.f;
    float Cooldown_IncreasePerLevel = 0.f;
    float Cooldown_BaseSpeed = 1.f;
    float Quality_IncreasePerLevel = 0.01f;
    bool CanAutomate = false;
    int32_t LastUpgradeLevel = 0;  // registered "_UpgradeLevel"
    std::vector<bool> AllUpgradesUnlockStatus{false, false, false};
    bool AllUpgradesCalled = false;
    ObjectRef<veska::game::TerminalTracker> TerminalTracker;
    float AdditionalClickAmount = 0.1f;
    bool isProcessingJob = false;
    float StoredTime = 0.f;

    // ---- Events (overridable; the hooks do nothing here) ----
    virtual void MoveToNextArea() {}
    virtual void DisableJobRing() {}
    virtual void NotEnoughCredit() {}
    virtual void HideCursor() {}
    virtual void ShowCursor() {}
    virtual void OnBoxEndOverlap(
        ObjectRef<PrimitiveComponent> OverlappedComponent, ObjectRef<Actor> OtherActor, ObjectRef<PrimitiveComponent> OtherComp,
        int32_t OtherBodyIndex);
    virtual void OnBoxBeginOverlap(
        ObjectRef<PrimitiveComponent> OverlappedComponent, ObjectRef<Actor> OtherActor, ObjectRef<PrimitiveComponent> OtherComp,
        int32_t OtherBodyIndex, bool bFromSweep, const HitResult& SweepResult);
    virtual void EnableJobRing() {}
    virtual void UpdateUnlockCostUI() {}
    virtual void UpgradePurchased(UpgradeType Upgrade);
    virtual void AutoUnlocked() {}
    virtual void ToggleAutomated(bool bAutomated);
    virtual void UpdateUI_JobIndex(int32_t /*CurrentJobIndex*/) {}
    virtual void ShowSmiley(int32_t /*Credits*/) {}
    virtual void TerminalInteract();

    // ---- Functions ----
    virtual void GetCurrentSequence(ObjectRef<LevelSequenceActor>& OutProcess);
    virtual void PlaySequence(float& SequenceDuration);
    virtual void IsProcessCompleted(bool& ProcessCompleted);
    virtual void DriveProcessTimer(float Delta, bool& ProcessFinished);
    virtual void SpeedUpgraded(float IncreasedMultiplier);
    virtual void IsLastStep(bool& LastStep);
    virtual void MoveToNextStep(bool& WasLastStep);
    virtual void PayCredits(int32_t& CreditsEarnt);
    virtual void PerformProcess();
    virtual void SetCreditMultiplier(float Multiplier);
    virtual void PerformUpgrade(UpgradeType UpgradeChoice);
    virtual void HandleUpgrade_Automatic(int32_t& Level);
    virtual void HandleUpgrade_Cooldowns(int32_t& Level);
    virtual void HandleUpgrade_Quality(int32_t& Level);
    virtual void ActivateTerminal(bool& Activated);
    virtual void GetMultiplier(float& Multiplier);
    virtual void GetLevel(UpgradeType UpgradePath, int32_t& Level);
    virtual void CheckAllBranchesUnlocked(bool& AllBranchesUnlocked);
    virtual void PushProgressFaster();
    virtual void HandleNextStep();

    // Marks the eight components as made by the constructor again, after the actor base's step.
    void PostLoadSubobjects() override;
    // The screens have three stage buttons: a longer job could never be worked through.
    std::string CheckPlacedValues() const override;

    // ---- Engine events ----
    void ReceiveTick(float DeltaSeconds);
    void UserConstructionScript();

private:
    // Raises one path's level and returns the new level (the three upgrade paths share this).
    int32_t RaiseLevel(UpgradeType path);

    // Event-graph temporaries: event parameters as last received and results kept between steps.
    float tickDeltaSeconds_ = 0.f;
    ObjectRef<PrimitiveComponent> beginOverlappedComponent_;
    ObjectRef<Actor> beginOtherActor_;
    ObjectRef<PrimitiveComponent> beginOtherComp_;
    int32_t beginOtherBodyIndex_ = 0;
    bool beginFromSweep_ = false;
    HitResult beginSweepResult_;
    ObjectRef<PrimitiveComponent> endOverlappedComponent_;
    ObjectRef<Actor> endOtherActor_;
    ObjectRef<PrimitiveComponent> endOtherComp_;
    int32_t endOtherBodyIndex_ = 0;
    bool toggleAutomated_ = false;
    UpgradeType purchasedUpgrade_ = UpgradeType::Automatic;
    bool tickProcessCompleted_ = false;
    bool tickProcessFinished_ = false;
    bool interactProcessCompleted_ = false;
    bool purchaseAllBranchesUnlocked_ = false;
};

}  // namespace veska::game

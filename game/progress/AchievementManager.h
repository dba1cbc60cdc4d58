#pragma once
// Counts the player's progress against the level's goal lists and shows each goal met as an
// achievement on the HUD, one at a time, while its voice-over plays.
//
// Reports arrive by name from the economy, the workstations, the upgrade console and the exchange
// terminal. Each list goal is met in list order, at most one per report: the list's index is the
// only record of progress. Met goals are copied into a first-in-first-out queue; the goal in front
// is shown at once when nothing is on show, and stays for the length of its voice-over sequence (or
// DefaultBlankAchievmentWaitTime without one), counted down by the tick. The tick that brings the
// time to zero does not end it: the next one does, and shows the next goal in the same tick.
// The last citizen-level goal ends the area: the final door, the overseer's cycle, then every
// terminal's move-on page.
#include <cstdint>
#include <vector>

#include "engine/world/Actor.h"
#include "game/module/Achievement.h"
#include "game/module/Goal.h"
#include "game/module/JobType.h"
#include "game/module/UpgradeType.h"
#include "game/module/VO_Data.h"

namespace veska::game {

class CheatTerminal;
class DialogController;
class HUDWidget;
class LockedDoor;
class Terminal;
class UpgradeTerminal;
class VESKA_AI;

class AchievementManager : public Actor {
    VESKA_GAME_CLASS(AchievementManager, Actor)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    AchievementManager();

    ObjectRef<SceneComponent> DefaultSceneRoot;
    Achievement IncomingAchievement;  // the last record handed to HandleAchievement; nothing reads it
    ObjectRef<veska::game::DialogController> DialogController;
    std::vector<Goal> TerminalUnlockVO;  // one per job type, at the job type's value
    std::vector<Goal> CreditGoals;
    std::vector<Goal> CitizenLevelGoals;
    std::vector<Goal> UniformGoals;
    std::vector<Goal> RationGoals;
    std::vector<Goal> ArtilleryGoals;
    int32_t TotalCreditEarned = 0;  // the balance last reported: overwritten, so it can fall
    int32_t CurrentCreditGoalIndex = 0;
    int32_t TotalUniformsPressed = 0;
    int32_t CurrentUniformGoalIndex = 0;
    int32_t TotalArtilleryManufactured = 0;
    int32_t CurrentArtilleryGoalIndex = 0;
    int32_t TotalRationsPrepared = 0;
    int32_t CurrentRationsIndex = 0;
    int32_t TotalCitizenLevels = 0;
    int32_t CurrentCitizenGoalIndex = 0;
    int32_t TimesCheated = 0;
    // The HUD writes itself in here when it is constructed; through it this manager shows its pop-ups.
    ObjectRef<veska::game::HUDWidget> HUDReference;
    Goal AptRoomOneUnlock;
    Goal AptRoomTwoUnlock;
    Goal FirstCitizenPointGoal;
    Goal CheatTerminalUnlock;
    Goal FirstJob;
    ObjectRef<LockedDoor> FinalLockedDoor;
    std::vector<Goal> UniformUnlock_Cooldown;
    std::vector<Goal> UniformUnlock_Quality;
    std::vector<Goal> UniformUnlock_Automatic;
    std::vector<int32_t> CurrentUniformBranchIndexes{0, 0, 0};  // by UpgradeType
    Goal AllUniformBranchesUnlocked;
    Goal AllRationBranchesUnlocked;
    Goal AllArtilleryBranchesUnlocked;
    std::vector<Goal> RationUnlock_Cooldown;
    std::vector<Goal> RationUnlock_Quality;
    std::vector<Goal> RationUnlock_Automatic;
    std::vector<Goal> ArtilleryUnlock_Cooldown;
    std::vector<Goal> ArtilleryUnlock_Quality;
    std::vector<Goal> ArtilleryUnlock_Automatic;
    Goal Cheated;  // met when TimesCheated reaches CheatsTarget exactly
    std::vector<Goal> AchievementStack;  // first in, first out: index 0 is shown next
    bool isCurrentlyProcessingAchievement = false;
    std::vector<int32_t> CurrentRationBranchIndexes{0, 0, 0};
    std::vector<int32_t> CurrentArtilleryBranchIndexes{0, 0, 0};
    Goal AllBranchesUnlocked;
    Goal FirstUpgradeCompleted;
    float TimeRemaining = 0.f;
    float DefaultBlankAchievmentWaitTime = 4.f;
    int32_t CheatsTarget = 5;
    ObjectRef<veska::game::VESKA_AI> VeskaAI;
    ObjectRef<veska::game::UpgradeTerminal> UpgradeTerminal;
    std::vector<ObjectRef<Terminal>> Terminals;
    ObjectRef<veska::game::CheatTerminal> CheatTerminal;
    bool AcceptAchievements = true;

    // ---- Own operations, in the order of their virtual slots ----
    virtual void HandleAchievement(Achievement AchievementData);
    virtual void HandleCredits(int32_t Credit);
    virtual void HandleCitizenLevels();
    virtual void PlayAchievement();
    virtual void HandleTerminalUnlocks(JobType UnlockType);
    virtual void HandleVoiceOver(VO_Data VOData);
    virtual void HandleArtilleryManufactured();
    virtual void HandleUniformsPressed();
    virtual void HandleRationsPrepared();
    virtual void IsWithinGoalsLength(int32_t Index, std::vector<Goal>& GoalCollection, bool& IsWithin);
    virtual void HasCompletedGoal(int32_t GoalAmount, Goal InGoal, bool& Achieved, Goal& OutGoal);
    virtual void ProcessAchievement(Goal InputGoal);
    virtual void HandleCheating();
    virtual void ChangeGoalToCompleted(const Goal& InGoal, std::vector<Goal>& TargetArray, int32_t Index, Goal& ModifiedGoal);
    virtual void HandleApartmentRoomOneUnlock();
    virtual void HandleApartmentRoomTwoUnlock();
    virtual void HandleFirstCitizenPoint();
    virtual void UnlockedCheatTerminal();
    virtual void HandleFirstJobCompleted();
    virtual void HandleUniformUnlocks(UpgradeType UpgradePath, int32_t Level);
    virtual void HandleRationUnlocks(UpgradeType UpgradePath, int32_t Level);
    virtual void HandleArtilleryUnlocks(UpgradeType UpgradePath, int32_t Level);
    virtual void HandleTerminalUpgrades(JobType Job, UpgradeType Upgrade, int32_t Level);
    virtual void ProcessUpgradeList(std::vector<Goal>& UnlockBranch, int32_t Level, int32_t GoalIndex, int32_t& IncrementedIndex,
                                    bool& GoalAchieved);
    virtual void GetUniformUnlockBranch(UpgradeType SelectedPath, std::vector<Goal>& Path);
    virtual void HandleAllUniformBranchesUnlocked();
    virtual void HandleAllRationBranchesUnlocked();
    virtual void HandleAllArtilleryBranchesUnlocked();
    virtual void ProcessAchievementStack();
    virtual void GetRationUnlockBranch(UpgradeType UnlockPath, std::vector<Goal>& Path);
    virtual void GetArtilleryUnlockBranch(UpgradeType UnlockPath, std::vector<Goal>& Path);
    virtual void HandleAllBranchesUnlocked();
    virtual void HandleFirstUpgradeCompleted();
    virtual void ProcessAchievementTimer(float Delta, bool& Completed);
    virtual void LockAllTerminals_NextArea();
    virtual void ClearAchievementStack();

    // ---- Engine events ----
    void ReceiveTick(float DeltaSeconds);
    void UserConstructionScript() {}
    void PostLoadSubobjects() override;

private:
    using BranchSelector = void (AchievementManager::*)(UpgradeType, std::vector<Goal>&);
    // One report on a counted list: tests the goal at `index` against `counter` and, when met,
    // completes it in the list and queues it. True when a goal was met; the caller moves the index.
    bool MeetNextGoal(std::vector<Goal>& goals, int32_t index, int32_t counter);
    // An item or level report: steps the counter, then meets the next goal and moves the index.
    bool CountAndMeet(int32_t& counter, std::vector<Goal>& goals, int32_t& index);
    // The purchase check shared by the three job types' upgrade handlers.
    void HandleBranchPurchase(std::vector<int32_t>& indexes, BranchSelector selector, UpgradeType path, int32_t level);
    void SetBarksAllowed(bool allowed);
};

}  // namespace veska::game

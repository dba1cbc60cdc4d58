/*
 * Turns reports of game events into achievements that the HUD shows one at a time. Counted reports
 * raise a counter and test one goal, the one at the list's current index; upgrade reports do the
 * same with a level and an index for each branch; single goals skip the test. What is met goes
 * through ProcessAchievement into AchievementStack, whose front entry is shown at once if nothing
 * else is on show. ReceiveTick then runs down TimeRemaining and starts the next entry. The
 * counters, the indexes and the queue are the state the handlers share, and an index must move
 * only after its goal was met.
 */
#include "game/progress/AchievementManager.h"

#include "engine/core/ScriptOps.h"
#include "engine/core/WrappingInt.h"
#include "engine/object/CallByName.h"
#include "game/exchange/CheatTerminal.h"
#include "game/hud/HUDWidget.h"
#include "game/module/GameTypes.h"
#include "game/overseer/VESKA_AI.h"
#include "game/player/LockedDoor.h"
#include "game/progress/DialogController.h"
#include "game/terminals/Terminal.h"
#include "game/upgrades/UpgradeTerminal.h"

namespace veska::game {

namespace {
// Marks a goal without a voice-over. ProcessAchievementStack compares against it to choose between
// the default wait and the length of a sequence, so a goal left at 0 counts as having sequence 0.
constexpr int32_t kNoVoiceOver = -1;
}  // namespace

AchievementManager::AchievementManager() {
    DefaultSceneRoot = CreateDefaultSubobject<SceneComponent>("DefaultSceneRoot");
    SetRootComponent(DefaultSceneRoot.Get());
    // The queue depends on ticking: without ReceiveTick the first achievement would stay on show
    // and all later ones would wait behind it.
    bCanEverTick = true;
    // A single goal without a sequence of its own shows for the default wait.
    for (Goal* single : {&AptRoomOneUnlock, &AptRoomTwoUnlock, &FirstCitizenPointGoal, &CheatTerminalUnlock, &FirstJob,
                         &AllUniformBranchesUnlocked, &AllRationBranchesUnlocked, &AllArtilleryBranchesUnlocked, &Cheated,
                         &AllBranchesUnlocked, &FirstUpgradeCompleted})
        single->VOSequence = kNoVoiceOver;
}

void AchievementManager::PostLoadSubobjects() {
    Actor::PostLoadSubobjects();
    // Done after the base class has handled the loaded subobjects, so that the root is marked as a
    // component made by native code whatever the load left there.
    if (SceneComponent* root = DefaultSceneRoot.Get()) root->CreationMethod = EComponentCreationMethod::Native;
}

// ---- Goal records ----

void AchievementManager::IsWithinGoalsLength(int32_t Index, std::vector<Goal>& GoalCollection, bool& IsWithin) {
    IsWithin = Index < ArrayLength(GoalCollection);
}

void AchievementManager::HasCompletedGoal(int32_t GoalAmount, Goal InGoal, bool& Achieved, Goal& OutGoal) {
    // At least, not equal: a counter that jumps from 8 to 12 still meets a target of 10. The goal
    // is copied out whether or not it was met, so callers must look at Achieved first.
    Achieved = GoalAmount >= InGoal.Target;
    OutGoal = InGoal;
}

void AchievementManager::ChangeGoalToCompleted(const Goal& InGoal, std::vector<Goal>& TargetArray, int32_t Index, Goal& ModifiedGoal) {
    Goal completed = InGoal;  // InGoal may be the very entry that is overwritten
    completed.Achieved = true;
    ArraySet(TargetArray, Index, completed, false);
    // The caller gets the marked copy, not a reference into the array, so it can be queued without
    // depending on the array any longer.
    ModifiedGoal = completed;
}

// The test shared by credits, counted reports and upgrade branches. It looks at one goal only and
// leaves the index to the caller, so one report meets at most one goal: with targets 100 and 500,
// a first total of 600 meets the 100 goal and the 500 goal waits for the next report. An index
// equal to the length means the list is finished and gives false.
bool AchievementManager::MeetNextGoal(std::vector<Goal>& goals, int32_t index, int32_t counter) {
    bool within = false;
    IsWithinGoalsLength(index, goals, within);
    if (!within) return false;
    // A negative index passes the length test; only a call by name can bring one.
    const Goal* entry = ArrayGetRef(goals, index);
    if (!entry) return false;
    bool met = false;
    Goal tested;
    HasCompletedGoal(counter, *entry, met, tested);
    if (!met) return false;
    Goal completed;
    ChangeGoalToCompleted(tested, goals, index, completed);
    ProcessAchievement(completed);
    // True means the goal was met, not that it was queued. While AcceptAchievements is false the
    // goal is still marked and the caller still moves its index, so that achievement is not shown
    // later.
    return true;
}

// ---- Counted reports ----

void AchievementManager::HandleCredits(int32_t Credit) {
    // The report carries the running total, so it replaces the stored value instead of being
    // added. It is stored before the test and stays current after the last goal is met.
    TotalCreditEarned = Credit;
    if (!MeetNextGoal(CreditGoals, CurrentCreditGoalIndex, TotalCreditEarned)) return;
    // The first credit goal opens the shop; the console reports back to HandleAchievement before
    // the index moves on.
    if (CurrentCreditGoalIndex == 0)
        if (veska::game::UpgradeTerminal* console = UpgradeTerminal.Get()) console->UnlockUpgradeTerminal();
    // Moved only now because the test for the first goal above needs the old index; moved earlier,
    // the shop would open on the second goal instead.
    CurrentCreditGoalIndex = WrapAdd(CurrentCreditGoalIndex, 1);
}

// The counter and index are the caller's own fields, changed in place. With targets 1 and 3, the
// first report meets goal 0 and sets the index to 1, the second only counts, and the third meets
// goal 1 and sets the index to 2. Later reports keep counting but return false, as the index has
// reached the length.
bool AchievementManager::CountAndMeet(int32_t& counter, std::vector<Goal>& goals, int32_t& index) {
    counter = WrapAdd(counter, 1);
    if (!MeetNextGoal(goals, index, counter)) return false;
    index = WrapAdd(index, 1);
    return true;
}

void AchievementManager::HandleCitizenLevels() {
    // Continues only on a report that met a goal. Without this return, each report after the last
    // goal would find the index equal to the length and end the area again. An empty list never
    // gets past here.
    if (!CountAndMeet(TotalCitizenLevels, CitizenLevelGoals, CurrentCitizenGoalIndex)) return;
    // The list is finished exactly once, so the area ends at most once per level.
    if (CurrentCitizenGoalIndex != ArrayLength(CitizenLevelGoals)) return;
    if (LockedDoor* door = FinalLockedDoor.Get()) door->UnlockRequirementFulfilled();
    // Called through its name in a string, so renaming the function on the other side must be
    // followed here; the compiler will not notice.
    CallByName(VeskaAI.Get(), "StopDeactivation");
    LockAllTerminals_NextArea();
}

// The result is dropped because finishing this list has no effect beyond the queued achievements;
// rations and artillery work the same way.
void AchievementManager::HandleUniformsPressed() { CountAndMeet(TotalUniformsPressed, UniformGoals, CurrentUniformGoalIndex); }

void AchievementManager::HandleRationsPrepared() { CountAndMeet(TotalRationsPrepared, RationGoals, CurrentRationsIndex); }

void AchievementManager::HandleArtilleryManufactured() {
    CountAndMeet(TotalArtilleryManufactured, ArtilleryGoals, CurrentArtilleryGoalIndex);
}

void AchievementManager::HandleCheating() {
    TimesCheated = WrapAdd(TimesCheated, 1);
    // Equality makes this fire once as the count passes the target: with a target of 3 the third
    // cheat queues the goal and the fourth does not.
    if (TimesCheated != CheatsTarget) return;
    // Set on the field before the call, because the queue takes a copy and would otherwise hold a
    // goal not marked as achieved.
    Cheated.Achieved = true;
    ProcessAchievement(Cheated);
}

void AchievementManager::HandleTerminalUnlocks(JobType UnlockType) {
    // The value of the job type is the position in the list, so the entries must stand in the
    // order of the enum. There is no counter or index here: a second unlock of the same type
    // queues its goal again.
    const auto position = static_cast<int32_t>(UnlockType);
    // A list too short for the job type reports the engine's array error and queues nothing.
    const Goal* entry = ArrayGetRef(TerminalUnlockVO, position);
    if (!entry) return;
    Goal completed;
    ChangeGoalToCompleted(*entry, TerminalUnlockVO, position, completed);
    ProcessAchievement(completed);
}

// ---- Single goals: queued again on every call ----

void AchievementManager::HandleApartmentRoomOneUnlock() { ProcessAchievement(AptRoomOneUnlock); }

void AchievementManager::HandleApartmentRoomTwoUnlock() {
    ProcessAchievement(AptRoomTwoUnlock);
    // Barks stay off from here until HandleFirstUpgradeCompleted allows them again. The switch is
    // made even when the queue does not accept the achievement.
    SetBarksAllowed(false);
}

void AchievementManager::HandleFirstCitizenPoint() { ProcessAchievement(FirstCitizenPointGoal); }

void AchievementManager::UnlockedCheatTerminal() { ProcessAchievement(CheatTerminalUnlock); }

void AchievementManager::HandleFirstJobCompleted() { ProcessAchievement(FirstJob); }

void AchievementManager::SetBarksAllowed(bool allowed) {
    // Nothing is remembered without a dialog controller: a request made then is lost, not applied
    // later.
    if (veska::game::DialogController* dialog = DialogController.Get()) dialog->AllowBarks = allowed;
}

// ---- Upgrade branches ----

void AchievementManager::HandleTerminalUpgrades(JobType Job, UpgradeType Upgrade, int32_t Level) {
    // Only routes by job type. A job other than these three changes no index and queues nothing.
    switch (Job) {
        case JobType::Uniform: HandleUniformUnlocks(Upgrade, Level); break;
        case JobType::Ration: HandleRationUnlocks(Upgrade, Level); break;
        case JobType::Artillery: HandleArtilleryUnlocks(Upgrade, Level); break;
        default: break;
    }
}

void AchievementManager::HandleUniformUnlocks(UpgradeType UpgradePath, int32_t Level) {
    // The three job handlers differ only in the index list and the branch getter they pass; the
    // shared steps are in HandleBranchPurchase, so a change there affects all three jobs.
    HandleBranchPurchase(CurrentUniformBranchIndexes, &AchievementManager::GetUniformUnlockBranch, UpgradePath, Level);
}

void AchievementManager::HandleRationUnlocks(UpgradeType UpgradePath, int32_t Level) {
    HandleBranchPurchase(CurrentRationBranchIndexes, &AchievementManager::GetRationUnlockBranch, UpgradePath, Level);
}

void AchievementManager::HandleArtilleryUnlocks(UpgradeType UpgradePath, int32_t Level) {
    HandleBranchPurchase(CurrentArtilleryBranchIndexes, &AchievementManager::GetArtilleryUnlockBranch, UpgradePath, Level);
}

void AchievementManager::HandleBranchPurchase(std::vector<int32_t>& indexes, BranchSelector selector, UpgradeType path, int32_t level) {
    // Each index list is ordered by the values of UpgradeType, and an entry holds the position of
    // the next open goal in that path's branch. The paths of a job therefore advance
    // independently.
    const auto position = static_cast<int32_t>(path);
    // A path outside the three (only by name) reads the engine's array error and an empty branch.
    const int32_t index = ArrayGet(indexes, position);
    // Starts empty and stays so when the getter does not know the path; an empty branch has no
    // goal to meet, so the index list is left alone.
    std::vector<Goal> branch;
    (this->*selector)(path, branch);
    // Both must be preset because ProcessUpgradeList writes them only on success.
    int32_t next = 0;
    bool achieved = false;
    ProcessUpgradeList(branch, level, index, next, achieved);
    // Stored only on success, since next is still 0 otherwise and would send the branch back to
    // its first goal. Example: index 1, targets 1, 2 and 3, level 2: the goal at 1 is met and 2 is
    // stored.
    if (achieved) ArraySet(indexes, position, next, false);
}

void AchievementManager::ProcessUpgradeList(std::vector<Goal>& UnlockBranch, int32_t Level, int32_t GoalIndex, int32_t& IncrementedIndex,
                                            bool& GoalAchieved) {
    // The branch's goals themselves never change: the index is the only record of progress.
    std::vector<Goal> branch = UnlockBranch;
    // The level is compared with the target as a counter would be, but it is the level reached,
    // not a number of purchases. A level of 3 against index 0 meets only the first goal, even if
    // the second has a lower target than 3. On failure both outputs keep what the caller put in
    // them.
    if (!MeetNextGoal(branch, GoalIndex, Level)) return;
    IncrementedIndex = WrapAdd(GoalIndex, 1);
    GoalAchieved = true;
}

namespace {
// Picks a branch without copying it. The pointer refers to one of the vectors passed in, so it is
// valid as long as they are; null stands for a path with no branch.
const std::vector<Goal>* BranchOf(UpgradeType path, const std::vector<Goal>& automatic, const std::vector<Goal>& cooldown,
                                  const std::vector<Goal>& quality) {
    switch (path) {
        case UpgradeType::Automatic: return &automatic;
        case UpgradeType::FasterCooldown: return &cooldown;
        case UpgradeType::BetterQuality: return &quality;
        default: return nullptr;
    }
}
}  // namespace

void AchievementManager::GetUniformUnlockBranch(UpgradeType SelectedPath, std::vector<Goal>& Path) {
    // Path is overwritten with a copy of the branch, or left untouched for an unknown path, so a
    // caller that reuses a vector would keep its old goals. The other two getters follow the same
    // rule.
    if (const auto* branch = BranchOf(SelectedPath, UniformUnlock_Automatic, UniformUnlock_Cooldown, UniformUnlock_Quality)) Path = *branch;
}

void AchievementManager::GetRationUnlockBranch(UpgradeType UnlockPath, std::vector<Goal>& Path) {
    if (const auto* branch = BranchOf(UnlockPath, RationUnlock_Automatic, RationUnlock_Cooldown, RationUnlock_Quality)) Path = *branch;
}

void AchievementManager::GetArtilleryUnlockBranch(UpgradeType UnlockPath, std::vector<Goal>& Path) {
    if (const auto* branch = BranchOf(UnlockPath, ArtilleryUnlock_Automatic, ArtilleryUnlock_Cooldown, ArtilleryUnlock_Quality)) Path = *branch;
}

// The branch indexes are not consulted: whoever calls decides that the branches are finished, and
// a repeated call queues the goal again. The same holds for the next three handlers.
void AchievementManager::HandleAllUniformBranchesUnlocked() { ProcessAchievement(AllUniformBranchesUnlocked); }

void AchievementManager::HandleAllRationBranchesUnlocked() { ProcessAchievement(AllRationBranchesUnlocked); }

void AchievementManager::HandleAllArtilleryBranchesUnlocked() { ProcessAchievement(AllArtilleryBranchesUnlocked); }

void AchievementManager::HandleAllBranchesUnlocked() { ProcessAchievement(AllBranchesUnlocked); }

void AchievementManager::HandleFirstUpgradeCompleted() {
    ProcessAchievement(FirstUpgradeCompleted);
    // Ends the silence that HandleApartmentRoomTwoUnlock began.
    SetBarksAllowed(true);
}

// ---- The queue ----

void AchievementManager::ProcessAchievement(Goal InputGoal) {
    // The gate stands only at the entry. Goals refused here are dropped, not held back, while
    // those already queued are still shown after the flag goes false.
    if (!AcceptAchievements) return;
    AchievementStack.push_back(std::move(InputGoal));
    // Starts the goal within this call when nothing is on show; otherwise the call returns at once
    // and the goal waits its turn.
    ProcessAchievementStack();
}

// Takes the front entry from idle to on show. It may be called at any time: with an achievement on
// show or an empty queue it does nothing, which keeps two from overlapping.
void AchievementManager::ProcessAchievementStack() {
    if (isCurrentlyProcessingAchievement || AchievementStack.empty()) return;
    // A copy, because a reference into the vector would not survive an entry being added or
    // erased.
    const Goal next = AchievementStack.front();
    // A missing HUD skips only the display; the voice-over and the wait go on, so the queue keeps
    // its pace.
    if (HUDWidget* hud = HUDReference.Get()) hud->ShowAchievement(next.AchievementText);
    float wait = DefaultBlankAchievmentWaitTime;
    if (next.VOSequence != kNoVoiceOver) {
        // The wait is the length reported now; the playback itself is not watched.
        wait = 0.f;
        if (veska::game::DialogController* dialog = DialogController.Get()) {
            dialog->PlayVoiceOver(next.VOSequence);
            dialog->GetSequenceLength(next.VOSequence, wait);
        }
    }
    // Erased as soon as it starts, so AchievementStack holds only waiting goals and never the one
    // on show.
    AchievementStack.erase(AchievementStack.begin());
    // The flag and the time belong together: the flag makes ReceiveTick count and holds back the
    // next goal until ProcessAchievementTimer clears it. A wait of 0, as for a voice-over without
    // a dialog controller, ends on the next tick.
    isCurrentlyProcessingAchievement = true;
    TimeRemaining = wait;
}

void AchievementManager::ProcessAchievementTimer(float Delta, bool& Completed) {
    // The test comes before the subtraction: the tick that reaches zero leaves the achievement on show.
    if (TimeRemaining > 0.f) {
        // With 1.0 left and ticks of 0.4, three ticks bring it to 0.6, 0.2 and -0.2, and the
        // fourth reports completion.
        TimeRemaining -= Delta;
        return;
    }
    // Resets the small negative rest, so the overshoot is not taken off the next achievement's
    // time.
    TimeRemaining = 0.f;
    isCurrentlyProcessingAchievement = false;
    // Written only on completion; the caller must set it to false beforehand to tell the two cases
    // apart.
    Completed = true;
}

void AchievementManager::ReceiveTick(float DeltaSeconds) {
    // An idle manager does no work here, since a goal that arrives while idle is started by
    // ProcessAchievement itself.
    if (!isCurrentlyProcessingAchievement) return;
    bool completed = false;
    ProcessAchievementTimer(DeltaSeconds, completed);
    // The next goal starts in the same tick that ended the last one, and its time begins to run on
    // the following tick. With an empty queue the manager just stays idle.
    if (completed) ProcessAchievementStack();
}

// Drops the waiting goals only. The one on show has already left the vector and runs out its time
// as usual.
void AchievementManager::ClearAchievementStack() { AchievementStack.clear(); }

// ---- End of the area ----

void AchievementManager::LockAllTerminals_NextArea() {
    // The length is read again at every step.
    for (int32_t i = 0; i < ArrayLength(Terminals); ++i)
        if (Terminal* workstation = Terminals[static_cast<size_t>(i)].Get()) workstation->MoveToNextArea();
    // The upgrade console and the cheat terminal are held apart from the Terminals list, so each
    // needs its own call. Empty entries in the list and a missing console are skipped.
    if (veska::game::UpgradeTerminal* console = UpgradeTerminal.Get()) console->MoveToNextArea();
    CallByName(CheatTerminal.Get(), "MoveToNextArea");
}

// ---- Minor entry points ----

void AchievementManager::HandleAchievement(Achievement AchievementData) { IncomingAchievement = std::move(AchievementData); }

// Plays at once and goes round the queue: neither AcceptAchievements nor the time of the current
// achievement matters here. The second argument of PlayVOData must be supplied, but its value is
// dropped.
void AchievementManager::HandleVoiceOver(VO_Data VOData) {
    veska::game::DialogController* dialog = DialogController.Get();
    if (!dialog) return;
    float unused = 0.f;
    dialog->PlayVOData(VOData, unused);
}

void AchievementManager::PlayAchievement() {}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(AchievementManager, "/Game/Blueprints/Achievements/AchievementManager")

// The parent, the root component, the array library, the structs and enums of the goals, and the
// game classes the manager refers to.
void AchievementManager::GetDependencyList(std::vector<DependencyRecord>& out) {
    AppendDependencies(out, {{22, Dep::Type, 0}, {10, Dep::Uses, Dep::Creates}, {60, Dep::Uses, 0}, {68, Dep::Type, 0}, {69, Dep::Type, 0},
                             {70, Dep::Type, 0},  {75, Dep::Type, 0},             {76, Dep::Type, 0},  {32, Dep::Uses, 0}, {65, Dep::Uses, 0},
                             {66, Dep::Uses, 0},  {71, Dep::Uses, 0},             {72, Dep::Uses, 0},  {73, Dep::Uses, 0}, {74, Dep::Uses, 0}});
}

// The strings are the names used by content and by calls by name, and some differ from the C++
// names: HUDReference is registered with a space, and the VOData parameter as "VO Data". A C++
// member can be renamed freely as long as its string stays.
void AchievementManager::RegisterReflection(ClassBuilder<AchievementManager>& b) {
    using T = AchievementManager;
    const uint64_t placed = PropertyFlags::EditAnywhere;
    const uint64_t level = PropertyFlags::EditInstanceOnly;  // object references the level fills
    const uint64_t fixed = PropertyFlags::EditDefaultsOnly;  // not settable on a placed manager
    // Goals and their texts can be set on a placed manager, while the counters, the indexes and
    // the queue cannot, so every placed manager starts its progress from the class defaults.
    b.Property("DefaultSceneRoot", &T::DefaultSceneRoot, PropertyFlags::Component)
        .Property("IncomingAchievement", &T::IncomingAchievement, fixed)
        .Property("DialogController", &T::DialogController, level)
        .Property("TerminalUnlockVO", &T::TerminalUnlockVO, placed)
        .Property("CreditGoals", &T::CreditGoals, placed)
        .Property("CitizenLevelGoals", &T::CitizenLevelGoals, placed)
        .Property("UniformGoals", &T::UniformGoals, placed)
        .Property("RationGoals", &T::RationGoals, placed)
        .Property("ArtilleryGoals", &T::ArtilleryGoals, placed)
        .Property("TotalCreditEarned", &T::TotalCreditEarned, fixed)
        .Property("CurrentCreditGoalIndex", &T::CurrentCreditGoalIndex, fixed)
        .Property("TotalUniformsPressed", &T::TotalUniformsPressed, fixed)
        .Property("CurrentUniformGoalIndex", &T::CurrentUniformGoalIndex, fixed)
        .Property("TotalArtilleryManufactured", &T::TotalArtilleryManufactured, fixed)
        .Property("CurrentArtilleryGoalIndex", &T::CurrentArtilleryGoalIndex, fixed)
        .Property("TotalRationsPrepared", &T::TotalRationsPrepared, fixed)
        .Property("CurrentRationsIndex", &T::CurrentRationsIndex, fixed)
        .Property("TotalCitizenLevels", &T::TotalCitizenLevels, fixed)
        .Property("CurrentCitizenGoalIndex", &T::CurrentCitizenGoalIndex, fixed)
        .Property("TimesCheated", &T::TimesCheated, fixed)
        .Property("HUD Reference", &T::HUDReference, PropertyFlags::EditAnywhere | PropertyFlags::ExportObject | PropertyFlags::InstancedReference)
        .Property("AptRoomOneUnlock", &T::AptRoomOneUnlock, placed)
        .Property("AptRoomTwoUnlock", &T::AptRoomTwoUnlock, placed)
        .Property("FirstCitizenPointGoal", &T::FirstCitizenPointGoal, placed)
        .Property("CheatTerminalUnlock", &T::CheatTerminalUnlock, placed)
        .Property("FirstJob", &T::FirstJob, placed)
        .Property("FinalLockedDoor", &T::FinalLockedDoor, level)
        .Property("UniformUnlock_Cooldown", &T::UniformUnlock_Cooldown, placed)
        .Property("UniformUnlock_Quality", &T::UniformUnlock_Quality, placed)
        .Property("UniformUnlock_Automatic", &T::UniformUnlock_Automatic, placed)
        .Property("CurrentUniformBranchIndexes", &T::CurrentUniformBranchIndexes, fixed)
        .Property("AllUniformBranchesUnlocked", &T::AllUniformBranchesUnlocked, placed)
        .Property("AllRationBranchesUnlocked", &T::AllRationBranchesUnlocked, placed)
        .Property("AllArtilleryBranchesUnlocked", &T::AllArtilleryBranchesUnlocked, placed)
        .Property("RationUnlock_Cooldown", &T::RationUnlock_Cooldown, placed)
        .Property("RationUnlock_Quality", &T::RationUnlock_Quality, placed)
        .Property("RationUnlock_Automatic", &T::RationUnlock_Automatic, placed)
        .Property("ArtilleryUnlock_Cooldown", &T::ArtilleryUnlock_Cooldown, placed)
        .Property("ArtilleryUnlock_Quality", &T::ArtilleryUnlock_Quality, placed)
        .Property("ArtilleryUnlock_Automatic", &T::ArtilleryUnlock_Automatic, placed)
        .Property("Cheated", &T::Cheated, placed)
        .Property("AchievementStack", &T::AchievementStack, fixed)
        .Property("isCurrentlyProcessingAchievement", &T::isCurrentlyProcessingAchievement, fixed)
        .Property("CurrentRationBranchIndexes", &T::CurrentRationBranchIndexes, fixed)
        .Property("CurrentArtilleryBranchIndexes", &T::CurrentArtilleryBranchIndexes, fixed)
        .Property("AllBranchesUnlocked", &T::AllBranchesUnlocked, placed)
        .Property("FirstUpgradeCompleted", &T::FirstUpgradeCompleted, placed)
        .Property("TimeRemaining", &T::TimeRemaining, fixed)
        .Property("DefaultBlankAchievmentWaitTime", &T::DefaultBlankAchievmentWaitTime, fixed)
        .Property("CheatsTarget", &T::CheatsTarget, fixed)
        .Property("VeskaAI", &T::VeskaAI, level)
        .Property("UpgradeTerminal", &T::UpgradeTerminal, level)
        .Property("Terminals", &T::Terminals, level)
        .Property("CheatTerminal", &T::CheatTerminal, level)
        .Property("AcceptAchievements", &T::AcceptAchievements, placed);

    // In the order of the virtual slots, the two engine events last.
    const uint32_t call = FunctionFlags::Callable;
    // Parameter names are given in the order of the C++ parameters, outputs included. The helpers
    // MeetNextGoal, CountAndMeet, HandleBranchPurchase and SetBarksAllowed are not registered, so
    // they cannot be called by name.
    b.Function<&T::HandleAchievement>("HandleAchievement", {"AchievementData"}, call)
        .Function<&T::HandleCredits>("HandleCredits", {"Credit"}, call)
        .Function<&T::HandleCitizenLevels>("HandleCitizenLevels", {}, call)
        .Function<&T::PlayAchievement>("PlayAchievement", {}, call)
        .Function<&T::HandleTerminalUnlocks>("HandleTerminalUnlocks", {"UnlockType"}, call)
        .Function<&T::HandleVoiceOver>("HandleVoiceOver", {"VO Data"}, call)
        .Function<&T::HandleArtilleryManufactured>("HandleArtilleryManufactured", {}, call)
        .Function<&T::HandleUniformsPressed>("HandleUniformsPressed", {}, call)
        .Function<&T::HandleRationsPrepared>("HandleRationsPrepared", {}, call)
        .Function<&T::IsWithinGoalsLength>("IsWithinGoalsLength", {"Index", "GoalCollection", "IsWithin"}, call)
        .Function<&T::HasCompletedGoal>("HasCompletedGoal", {"GoalAmount", "Goal", "Achieved", "_Goal"}, call)
        .Function<&T::ProcessAchievement>("ProcessAchievement", {"InputGoal"}, call)
        .Function<&T::HandleCheating>("HandleCheating", {}, call)
        .Function<&T::ChangeGoalToCompleted>("ChangeGoalToCompleted", {"Goal", "TargetArray", "Index", "ModifiedGoal"}, call)
        .Function<&T::HandleApartmentRoomOneUnlock>("HandleApartmentRoomOneUnlock", {}, call)
        .Function<&T::HandleApartmentRoomTwoUnlock>("HandleApartmentRoomTwoUnlock", {}, call)
        .Function<&T::HandleFirstCitizenPoint>("HandleFirstCitizenPoint", {}, call)
        .Function<&T::UnlockedCheatTerminal>("UnlockedCheatTerminal", {}, call)
        .Function<&T::HandleFirstJobCompleted>("HandleFirstJobCompleted", {}, call)
        .Function<&T::HandleUniformUnlocks>("HandleUniformUnlocks", {"UpgradePath", "Level"}, call)
        .Function<&T::HandleRationUnlocks>("HandleRationUnlocks", {"UpgradePath", "Level"}, call)
        .Function<&T::HandleArtilleryUnlocks>("HandleArtilleryUnlocks", {"UpgradePath", "Level"}, call)
        .Function<&T::HandleTerminalUpgrades>("HandleTerminalUpgrades", {"JobType", "Upgrade", "Level"}, call)
        .Function<&T::ProcessUpgradeList>("ProcessUpgradeList", {"Unlock Branch", "Level", "GoalIndex", "IncrementedIndex", "GoalAchieved"}, call)
        .Function<&T::GetUniformUnlockBranch>("GetUniformUnlockBranch", {"SelectedPath", "Path"}, call)
        .Function<&T::HandleAllUniformBranchesUnlocked>("HandleAllUniformBranchesUnlocked", {}, call)
        .Function<&T::HandleAllRationBranchesUnlocked>("HandleAllRationBranchesUnlocked", {}, call)
        .Function<&T::HandleAllArtilleryBranchesUnlocked>("HandleAllArtilleryBranchesUnlocked", {}, call)
        .Function<&T::ProcessAchievementStack>("ProcessAchievementStack", {}, call)
        .Function<&T::GetRationUnlockBranch>("GetRationUnlockBranch", {"UnlockPath", "Path"}, call)
        .Function<&T::GetArtilleryUnlockBranch>("GetArtilleryUnlockBranch", {"UnlockPath", "Path"}, call)
        .Function<&T::HandleAllBranchesUnlocked>("HandleAllBranchesUnlocked", {}, call)
        .Function<&T::HandleFirstUpgradeCompleted>("HandleFirstUpgradeCompleted", {}, call)
        .Function<&T::ProcessAchievementTimer>("ProcessAchievementTimer", {"Delta", "Completed"}, call)
        .Function<&T::LockAllTerminals_NextArea>("LockAllTerminals_NextArea", {}, call)
        .Function<&T::ClearAchievementStack>("ClearAchievementStack", {}, call)
        .Function<&T::ReceiveTick>("ReceiveTick", {"DeltaSeconds"}, FunctionFlags::EngineEvent)
        .Function<&T::UserConstructionScript>("UserConstructionScript", {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
}

void AchievementManager::InitializeClass(DynamicClass& cls) {
    // The structs and enums are looked up by asset path, so moving or renaming one of them must be
    // followed in these strings.
    for (const char* type : {"/Game/Blueprints/Achievements/Goal.Goal", "/Game/Blueprints/Achievements/Achievement.Achievement",
                             "/Game/Blueprints/AudioSystem/VO_Data.VO_Data", "/Game/Blueprints/Upgrades/JobType.JobType",
                             "/Game/Blueprints/Upgrades/UpgradeType.UpgradeType"})
        cls.ReferencedConvertedFields.push_back(FindDeferredObjectByPath(type));
    // Three of these classes carry the namespace because the manager has fields with the same
    // names, which hide the classes inside its methods; the same reason holds wherever the long
    // form appears above.
    for (Class* referenced : {HUDWidget::StaticClass(), veska::game::CheatTerminal::StaticClass(), veska::game::DialogController::StaticClass(),
                              Terminal::StaticClass(), veska::game::UpgradeTerminal::StaticClass(), VESKA_AI::StaticClass(),
                              LockedDoor::StaticClass()})
        cls.ReferencedConvertedFields.push_back(referenced);
}

}  // namespace veska::game

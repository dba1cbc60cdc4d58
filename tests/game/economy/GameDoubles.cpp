/*
 * Implements the doubles that write the calls they receive into one shared log, and the fixture
 * that gives each test a running world. The manager, console and screen doubles stop at logging,
 * so a test sees the calls without their usual effects. The credit, citizen and tracker doubles
 * log first and then run the real behaviour. The classes are registered for reflection, and the
 * fixture completes those registrations before it creates a world.
 */
#include "tests/game/economy/GameDoubles.h"

#include "engine/core/Format.h"
#include "engine/core/ScriptMessages.h"
#include "engine/object/Registration.h"

namespace veska::test {

// The list is created on first use and outlives single tests, so the fixture empties it before and
// after each one. It is returned by reference so that a test can also clear it midway.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Finds the text anywhere in a line, not just in the function name: "active 0" picks both "spend
// 50 active 0" and "tracker active 0". The result is a copy and does not grow with later calls.
std::vector<std::string> CallsWith(const std::string& part) {
    std::vector<std::string> out;
    for (const std::string& c : Calls())
        if (c.find(part) != std::string::npos) out.push_back(c);
    return out;
}

namespace {
void Log(const std::string& what) { Calls().push_back(what); }
// Log lines carry enum values as numbers, so renumbering an enum changes the texts that tests
// compare with.
int AsInt(game::JobType t) { return static_cast<int>(t); }
const uint32_t kCall = FunctionFlags::Callable;
}  // namespace

void RecordingAchievementManager::HandleCredits(int32_t Credit) { Log(Printf("HandleCredits %d", Credit)); }
void RecordingAchievementManager::HandleCitizenLevels() { Log("HandleCitizenLevels"); }
void RecordingAchievementManager::HandleTerminalUnlocks(game::JobType UnlockType) { Log(Printf("HandleTerminalUnlocks %d", AsInt(UnlockType))); }
void RecordingAchievementManager::HandleTerminalUpgrades(game::JobType JobType, game::UpgradeType Upgrade, int32_t Level) {
    Log(Printf("HandleTerminalUpgrades %d %d %d", AsInt(JobType), static_cast<int>(Upgrade), Level));
}
void RecordingAchievementManager::HandleAllUniformBranchesUnlocked() { Log("HandleAllUniformBranchesUnlocked"); }
void RecordingAchievementManager::HandleAllRationBranchesUnlocked() { Log("HandleAllRationBranchesUnlocked"); }
void RecordingAchievementManager::HandleAllArtilleryBranchesUnlocked() { Log("HandleAllArtilleryBranchesUnlocked"); }
void RecordingAchievementManager::HandleUniformsPressed() { Log("HandleUniformsPressed"); }
void RecordingAchievementManager::HandleRationsPrepared() { Log("HandleRationsPrepared"); }
void RecordingAchievementManager::HandleArtilleryManufactured() { Log("HandleArtilleryManufactured"); }

VESKA_IMPLEMENT_CLASS(RecordingAchievementManager, "/Script/VeskaGameTests", "RecordingAchievementManager", "Engine", 0)
void RecordingAchievementManager::RegisterReflection(ClassBuilder<RecordingAchievementManager>& b) {
    using T = RecordingAchievementManager;
    // The handlers are declared without override, so this registration is what lets a call by name
    // find them. A handler added to the class needs an entry here too.
    b.Function<&T::HandleCredits>("HandleCredits", {"Credit"}, kCall)
        .Function<&T::HandleCitizenLevels>("HandleCitizenLevels", {}, kCall)
        .Function<&T::HandleTerminalUnlocks>("HandleTerminalUnlocks", {"UnlockType"}, kCall)
        .Function<&T::HandleTerminalUpgrades>("HandleTerminalUpgrades", {"JobType", "Upgrade", "Level"}, kCall)
        .Function<&T::HandleAllUniformBranchesUnlocked>("HandleAllUniformBranchesUnlocked", {}, kCall)
        .Function<&T::HandleAllRationBranchesUnlocked>("HandleAllRationBranchesUnlocked", {}, kCall)
        .Function<&T::HandleAllArtilleryBranchesUnlocked>("HandleAllArtilleryBranchesUnlocked", {}, kCall)
        .Function<&T::HandleUniformsPressed>("HandleUniformsPressed", {}, kCall)
        .Function<&T::HandleRationsPrepared>("HandleRationsPrepared", {}, kCall)
        .Function<&T::HandleArtilleryManufactured>("HandleArtilleryManufactured", {}, kCall);
}

// The prefix "console" keeps these lines apart from those of the other doubles in the common log.
void RecordingUpgradeTerminal::ActivateTerminal(game::JobType Terminal_Activated) { Log(Printf("console ActivateTerminal %d", AsInt(Terminal_Activated))); }
void RecordingUpgradeTerminal::UnlockRations() { Log("console UnlockRations"); }
void RecordingUpgradeTerminal::UnlockArtillery() { Log("console UnlockArtillery"); }

VESKA_IMPLEMENT_CLASS(RecordingUpgradeTerminal, "/Script/VeskaGameTests", "RecordingUpgradeTerminal", "Engine", 0)
void RecordingUpgradeTerminal::RegisterReflection(ClassBuilder<RecordingUpgradeTerminal>& b) {
    using T = RecordingUpgradeTerminal;
    b.Function<&T::ActivateTerminal>("ActivateTerminal", {"Terminal_Activated"}, kCall)
        .Function<&T::UnlockRations>("UnlockRations", {}, kCall)
        .Function<&T::UnlockArtillery>("UnlockArtillery", {}, kCall);
}

// Logs before forwarding, so the line shows the workstation's state before the balance changes.
// With nothing watched the state reads -1, which cannot be confused with 0 or 1.
void RecordingCreditSystem::SpendCredit(int32_t Credit) {
    Log(Printf("spend %d active %d", Credit, Watched ? int(Watched->IsTerminalActive) : -1));
    game::CreditSystem::SpendCredit(Credit);
}
VESKA_IMPLEMENT_CLASS(RecordingCreditSystem, "/Script/VeskaGameTests", "RecordingCreditSystem", "Engine", 0)
void RecordingCreditSystem::RegisterReflection(ClassBuilder<RecordingCreditSystem>&) {}

// The real activation still runs after the log line, so its points are awarded as usual.
void RecordingCitizenSystem::TerminalActivated() {
    Log("citizen TerminalActivated");
    game::CitizenSystem::TerminalActivated();
}
VESKA_IMPLEMENT_CLASS(RecordingCitizenSystem, "/Script/VeskaGameTests", "RecordingCitizenSystem", "Engine", 0)
void RecordingCitizenSystem::RegisterReflection(ClassBuilder<RecordingCitizenSystem>&) {}

// Notes the active state before the prices are raised. Together with the spend line this shows
// whether a workstation was already unlocked at each of the two calls.
void RecordingTerminalTracker::TerminalCostIncrease() {
    Log(Printf("tracker active %d", Watched ? int(Watched->IsTerminalActive) : -1));
    game::TerminalTracker::TerminalCostIncrease();
}
VESKA_IMPLEMENT_CLASS(RecordingTerminalTracker, "/Script/VeskaGameTests", "RecordingTerminalTracker", "Engine", 0)
void RecordingTerminalTracker::RegisterReflection(ClassBuilder<RecordingTerminalTracker>&) {}

// Writes the seven logging overrides of one screen class. #T puts the class name at the start of
// each line, as in "RecordingScreenA ShowSmiley 20", so two kinds of screen in one world can be
// told apart. The last two arguments only name parameters and do not change the text.
#define VESKA_SCREEN_METHODS(T, RingParam, CreditParam)                                                        \
    void T::MoveToNextArea() { Log(#T " MoveToNextArea"); }                                                    \
    void T::NotEnoughCredit() { Log(#T " NotEnoughCredit"); }                                                  \
    void T::ShowUnlock() { Log(#T " ShowUnlock"); }                                                            \
    void T::AutoJob_Unlocked() { Log(#T " AutoJob_Unlocked"); }                                                \
    void T::ToggleRingVisibility(bool RingParam) { Log(Printf(#T " ToggleRingVisibility %d", int(RingParam))); } \
    void T::UpdateNextJob(int32_t NextJobIndex) { Log(Printf(#T " UpdateNextJob %d", NextJobIndex)); }         \
    void T::ShowSmiley(int32_t CreditParam) { Log(Printf(#T " ShowSmiley %d", CreditParam)); }

VESKA_SCREEN_METHODS(RecordingScreenA, Enable, CreditAmount)
VESKA_SCREEN_METHODS(RecordingScreenB, Enabled, Credits)

// The screens' own registration serves: the workstations' calls by name reach these overrides.
VESKA_IMPLEMENT_CLASS(RecordingScreenA, "/Script/VeskaGameTests", "RecordingScreenA", "Engine", 0)
void RecordingScreenA::RegisterReflection(ClassBuilder<RecordingScreenA>&) {}
VESKA_IMPLEMENT_CLASS(RecordingScreenB, "/Script/VeskaGameTests", "RecordingScreenB", "Engine", 0)
void RecordingScreenB::RegisterReflection(ClassBuilder<RecordingScreenB>&) {}

// The sequence gets the stage's name plus "Sequence", so stages with different names have
// different sequences. Its length is set before the actor receives it.
LevelSequenceActor* GameWorldTest::Stage(const std::string& name, float length) {
    auto* sequence = NewObject<LevelSequence>(world, (name + "Sequence").c_str());
    sequence->Length = length;
    auto* actor = Spawn<LevelSequenceActor>(name.c_str());
    actor->SetSequence(sequence);
    return actor;
}

// Registrations come first because the world and its actors are built from registered classes.
// Captured messages and the log are cleared before the world is made, so whatever its start
// reports stays visible to the test. A derived fixture has to call this before it spawns anything.
void GameWorldTest::SetUp() {
    ProcessDeferredRegistrations();
    ClearCapturedScriptMessages();
    Calls().clear();
    world = World::CreateWorld("GameTestWorld");
    world->BeginPlay();
}

// The log is cleared last, so calls made while the world goes down do not reach the next test.
void GameWorldTest::TearDown() {
    World::DestroyWorld(world);
    Calls().clear();
}

}  // namespace veska::test

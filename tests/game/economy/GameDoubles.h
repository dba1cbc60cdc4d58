#pragma once
// Recording stand-ins for the neighbours of the economy and the workstations: the achievement
// manager, the upgrade console and the workstation screens answer the calls made on them by name
// and log them; the economy actors log the calls a workstation makes on them and pass them on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/SlateTypes.h"
#include "engine/world/LevelSequence.h"
#include "engine/world/World.h"
#include "game/economy/CitizenSystem.h"
#include "game/economy/CreditSystem.h"
#include "game/economy/TerminalTracker.h"
#include "game/module/GameTypes.h"
#include "game/progress/AchievementManager.h"
#include "game/terminal_screens/TerminalA_UI.h"
#include "game/terminal_screens/TerminalB_UI.h"
#include "game/terminals/TerminalA.h"
#include "game/terminals/TerminalB.h"
#include "game/upgrades/UpgradeTerminal.h"

namespace veska::test {

// Every call the doubles saw, in order ("HandleCredits 20", "spend 50", ...).
std::vector<std::string>& Calls();
std::vector<std::string> CallsWith(const std::string& part);

class RecordingAchievementManager : public game::AchievementManager {
    VESKA_CLASS(RecordingAchievementManager, game::AchievementManager)

public:
    void HandleCredits(int32_t Credit);
    void HandleCitizenLevels();
    void HandleTerminalUnlocks(game::JobType UnlockType);
    void HandleTerminalUpgrades(game::JobType JobType, game::UpgradeType Upgrade, int32_t Level);
    void HandleAllUniformBranchesUnlocked();
    void HandleAllRationBranchesUnlocked();
    void HandleAllArtilleryBranchesUnlocked();
    void HandleUniformsPressed();
    void HandleRationsPrepared();
    void HandleArtilleryManufactured();
};

class RecordingUpgradeTerminal : public game::UpgradeTerminal {
    VESKA_CLASS(RecordingUpgradeTerminal, game::UpgradeTerminal)

public:
    void ActivateTerminal(game::JobType Terminal_Activated);
    void UnlockRations();
    void UnlockArtillery();
};

// Logs the spend with the workstation's unlocked state at that moment.
class RecordingCreditSystem : public game::CreditSystem {
    VESKA_CLASS(RecordingCreditSystem, game::CreditSystem)

public:
    void SpendCredit(int32_t Credit) override;
    ObjectRef<game::Terminal> Watched;
};

class RecordingCitizenSystem : public game::CitizenSystem {
    VESKA_CLASS(RecordingCitizenSystem, game::CitizenSystem)

public:
    void TerminalActivated() override;
};

class RecordingTerminalTracker : public game::TerminalTracker {
    VESKA_CLASS(RecordingTerminalTracker, game::TerminalTracker)

public:
    void TerminalCostIncrease() override;
    ObjectRef<game::Terminal> Watched;
};

// Screens that log the events the workstation variants raise on them (A's and B's parameter names
// come from the screens' own registration).
class RecordingScreenA : public game::TerminalA_UI {
    VESKA_CLASS(RecordingScreenA, game::TerminalA_UI)

public:
    void MoveToNextArea() override;
    void NotEnoughCredit() override;
    void ShowUnlock() override;
    void AutoJob_Unlocked() override;
    void ToggleRingVisibility(bool Enable) override;
    void UpdateNextJob(int32_t NextJobIndex) override;
    void ShowSmiley(int32_t CreditAmount) override;
};

class RecordingScreenB : public game::TerminalB_UI {
    VESKA_CLASS(RecordingScreenB, game::TerminalB_UI)

public:
    void MoveToNextArea() override;
    void NotEnoughCredit() override;
    void ShowUnlock() override;
    void AutoJob_Unlocked() override;
    void ToggleRingVisibility(bool Enabled) override;
    void UpdateNextJob(int32_t NextJobIndex) override;
    void ShowSmiley(int32_t Credits) override;
};

// A world that has begun play, with the registrations done and the call log cleared.
class GameWorldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    template <class T>
    T* Spawn(const char* name, Vector location = {}) {
        Transform t;
        t.Location = location;
        return world->SpawnActor<T>(name, t);
    }
    // A job stage: a placed sequence actor playing a sequence of the given length.
    LevelSequenceActor* Stage(const std::string& name, float length);
    World* world = nullptr;
};

}  // namespace veska::test

#pragma once
// A play world with the economy actors, the recording neighbours and one workstation B with its
// screen linked, as the play level places them.
#include <string>

#include "engine/core/ScriptMessages.h"
#include "engine/world/LevelSequence.h"
#include "tests/game/economy/GameDoubles.h"

namespace veska::test {

class TerminalWorldTest : public GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        credit = Spawn<RecordingCreditSystem>("Credit");
        citizens = Spawn<RecordingCitizenSystem>("Citizens");
        achievements = Spawn<RecordingAchievementManager>("Achievements");
        console = Spawn<RecordingUpgradeTerminal>("Console");
        tracker = Spawn<RecordingTerminalTracker>("Tracker");
        terminal = Spawn<game::TerminalB>("Workstation");
        screen = NewObject<RecordingScreenB>(world, "Screen");
        terminal->SaveTerminalUI(screen);
        terminal->AchievementManager = achievements;
        terminal->UpgradeTerminal = console;
        terminal->TerminalTracker = tracker;
        tracker->Terminals.push_back(terminal);
        credit->Watched = terminal;
        tracker->Watched = terminal;
        ClearCapturedScriptMessages();
        Calls().clear();
    }
    // The screen's button, as it calls the workstation.
    void Click() { terminal->CallFunctionByName("TerminalInteract"); }

    RecordingCreditSystem* credit = nullptr;
    RecordingCitizenSystem* citizens = nullptr;
    RecordingAchievementManager* achievements = nullptr;
    RecordingUpgradeTerminal* console = nullptr;
    RecordingTerminalTracker* tracker = nullptr;
    game::TerminalB* terminal = nullptr;
    RecordingScreenB* screen = nullptr;
};

}  // namespace veska::test

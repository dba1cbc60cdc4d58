#pragma once
// A play world with the upgrade console, its screen, the three workstations of the branches, the
// economy and the recording achievement manager, linked as the apartment level links them.
#include <string>
#include <vector>

#include "engine/core/ScriptMessages.h"
#include "engine/ui/UserWidget.h"
#include "game/player/FirstPersonCharacter.h"
#include "game/terminals/Terminal.h"
#include "game/upgrades/UpgradeTerminal.h"
#include "game/upgrades/UpgradeTerminal_UI.h"
#include "tests/game/economy/GameDoubles.h"
#include "tests/game/player/LevelObjectFixture.h"

namespace veska::test {

using game::JobType;
using game::UpgradeType;
using Strings = std::vector<std::string>;

// Away from the workstations, whose boxes would overlap its trigger.
inline constexpr Vector kConsoleLocation{0.f, -3000.f, 0.f};
inline constexpr UpgradeType kPaths[] = {UpgradeType::Automatic, UpgradeType::FasterCooldown, UpgradeType::BetterQuality};

// Logs each award the console makes ("citizen AwardCitizenPoints 1") and passes it on.
class AwardRecordingCitizenSystem : public game::CitizenSystem {
    VESKA_CLASS(AwardRecordingCitizenSystem, game::CitizenSystem)

public:
    void AwardCitizenPoints(int32_t Points) override;
};

// Logs each cue it is asked to play ("cue VE_SFX_UserInterface_Select_Cue") and plays it.
class CueRecordingConsole : public game::UpgradeTerminal {
    VESKA_CLASS(CueRecordingConsole, game::UpgradeTerminal)

public:
    void PlayTerminalSounds(ObjectRef<SoundCue> Sound) override;
};

class UpgradeWorldTest : public LevelObjectTest {
protected:
    void SetUp() override {
        LevelObjectTest::SetUp();
        credit = Spawn<RecordingCreditSystem>("Credit");
        citizens = Spawn<AwardRecordingCitizenSystem>("Citizens");
        achievements = Spawn<RecordingAchievementManager>("Achievements");
        uniform = Workstation("Uniform", JobType::Uniform);
        rations = Workstation("Rations", JobType::Ration);
        artillery = Workstation("Artillery", JobType::Artillery);
        console = Spawn<CueRecordingConsole>("Console", kConsoleLocation);
        console->UniformTerminal = uniform;
        console->RationTerminal = rations;
        console->ArtilleryTerminal = artillery;
        console->CitizenSystem = citizens;
        console->AchievementManager = achievements;
        ClearCapturedScriptMessages();
        Calls().clear();
    }
    game::Terminal* Workstation(const char* name, JobType job) {
        auto* t = Spawn<game::Terminal>(name);
        t->TerminalType = job;
        t->UpgradeTerminal = nullptr;  // set where a test needs the unlock calls
        return t;
    }
    // A screen made and constructed as the console's widget component does it.
    game::UpgradeTerminal_UI* MakeScreen() {
        auto* screen = CreateWidget<game::UpgradeTerminal_UI>(world);
        screen->ConstructForDisplay();
        return screen;
    }
    // The console's price of the path, through its registered function.
    int32_t Cost(UpgradeType path, game::Terminal* passed = nullptr) {
        ParamBlock block(*console->FindFunction("CalculateUpgradeCost"));
        block.Set("Terminal", ObjectRef<game::Terminal>(passed));
        block.Set("UpgradePath", path);
        console->CallFunctionByName("CalculateUpgradeCost", block);
        return block.Get<int32_t>("Cost");
    }
    game::Terminal* WorkstationOf(JobType job) {
        switch (job) {
            case JobType::Ration: return rations;
            case JobType::Artillery: return artillery;
            default: return uniform;
        }
    }

    RecordingCreditSystem* credit = nullptr;
    AwardRecordingCitizenSystem* citizens = nullptr;
    RecordingAchievementManager* achievements = nullptr;
    game::Terminal* uniform = nullptr;
    game::Terminal* rations = nullptr;
    game::Terminal* artillery = nullptr;
    game::UpgradeTerminal* console = nullptr;
};

}  // namespace veska::test

#pragma once
// A play world with the exchange terminal and its screen, the economy, the door, the HUD and the
// three neighbours the terminal reaches by name (the overseer, whose cycle no test enables,
// the achievement manager and the dialogue controller), linked as the apartment level links them. Frames() runs the engine loop's order.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ScriptMessages.h"
#include "engine/world/TestEngineServices.h"
#include "game/economy/CitizenSystem.h"
#include "game/economy/CreditSystem.h"
#include "game/exchange/CheatTerminal.h"
#include "game/exchange/CheatTerminal_UI.h"
#include "game/hud/HUDWidget.h"
#include "game/overseer/VESKA_AI.h"
#include "game/player/LockedDoor.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/DialogController.h"
#include "tests/game/player/LevelObjectFixture.h"

namespace veska::test {

using Strings = std::vector<std::string>;

// Stand-ins with the registered names the terminal calls, until the real neighbours are built.
class StandInAchievementManager : public game::AchievementManager {
    VESKA_CLASS(StandInAchievementManager, game::AchievementManager)

public:
    int32_t TimesCheated = 0;
    int32_t CheatsTarget = 5;
    void HandleCheating();
};

class StandInDialogController : public game::DialogController {
    VESKA_CLASS(StandInDialogController, game::DialogController)

public:
    void PlayVOData(game::VO_Data VOData, float& PostDelay);  // logs "PlayVOData <text>"
};

class ExchangeWorldTest : public LevelObjectTest {
protected:
    void SetUp() override;
    // A screen made and constructed as the terminal's widget component does it; it links itself.
    game::CheatTerminal_UI* MakeScreen();
    // Frames as the engine loop runs them: the world, the widget delays, the screen's tick.
    void Frames(int count, float step = 1.f / 64.f);
    // The sounds the audio device was asked to play whose path contains `part`.
    int Played(const std::string& part) const;
    // What `calls` wrote to the log (a call by name that cannot match warns there).
    template <class F>
    static std::string Logged(F calls) {
        testing::internal::CaptureStderr();
        calls();
        log::Flush();
        return testing::internal::GetCapturedStderr();
    }
    static void Click(const ObjectRef<Button>& button) { button->OnClicked.Broadcast(); }
    game::ExchangePage Page() const { return screen->GetPage(); }

    TestEngineServices services;  // the audio device
    game::CreditSystem* credit = nullptr;
    game::CitizenSystem* citizens = nullptr;
    game::LockedDoor* door = nullptr;
    game::VESKA_AI* overseer = nullptr;  // active until a test says otherwise
    StandInAchievementManager* manager = nullptr;
    StandInDialogController* dialog = nullptr;
    game::CheatTerminal* terminal = nullptr;
    game::CheatTerminal_UI* screen = nullptr;
};

}  // namespace veska::test

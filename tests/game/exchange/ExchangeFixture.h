#pragma once
// A play world with the exchange terminal and its screen, the economy, the door and the three
// neighbours the terminal reaches by name (the overseer, whose cycle no test enables, the
// achievement manager and the dialogue controller), linked as the apartment level links them. Frames() runs the engine loop's order.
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

class ExchangeWorldTest : public LevelObjectTest {
protected:
    void SetUp() override;
    // A screen made and constructed as the terminal's widget component does it; it links itself.
    game::CheatTerminal_UI* MakeScreen();
    // Frames as the engine loop runs them: the world, the widget delays, the screen's tick.
    void Frames(int count, float step = 1.f / 64.f);
    // The sounds the audio device was asked to play whose path contains `part`.
    int Played(const std::string& part) const;
    // The punishment line's plays (its sound is a stand-in cue of the manifest).
    int LinesPlayed() const { return Played(kPunishmentSound); }
    static constexpr const char* kPunishmentSound = "/Game/Assets/Audio/SFX/VE_SFX_Hover_Cue.VE_SFX_Hover_Cue";
    // What `calls` wrote to the log (a call by name that cannot match warns there).
    template <class F>
    static std::string Logged(F calls) {
        log::Flush();  // what earlier calls left folded belongs to them, not to `calls`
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
    game::AchievementManager* manager = nullptr;
    game::DialogController* dialog = nullptr;
    game::CheatTerminal* terminal = nullptr;
    game::CheatTerminal_UI* screen = nullptr;
};

}  // namespace veska::test

/*
 * Builds the small world the exchange tests share and moves it forward in time. The actors are
 * spawned first, then linked to the terminal by hand, and the screen is made last because it finds
 * the terminal by itself. Frames() then steps the world and the screen together, and Played()
 * reads the results back from the audio log.
 */
#include "tests/game/exchange/ExchangeFixture.h"

#include "engine/audio/SoundBase.h"
#include "tests/game/module/ContentAssets.h"

namespace veska::test {

void ExchangeWorldTest::SetUp() {
    LevelObjectTest::SetUp();
    services.Attach(world);
    credit = Spawn<game::CreditSystem>("Credit");
    credit->AvailableCredit = 1000;
    citizens = Spawn<game::CitizenSystem>("Citizens");
    door = Spawn<game::LockedDoor>("Door", {500.f, 0.f, 0.f});
    overseer = Spawn<game::VESKA_AI>("VESKA");
    manager = Spawn<game::AchievementManager>("Achievements");
    dialog = Spawn<game::DialogController>("Dialog");
    terminal = Spawn<game::CheatTerminal>("Exchange", {0.f, -3000.f, 0.f});
    terminal->CreditSystem = credit;
    terminal->CitizenSystem = citizens;
    terminal->LockedDoor = door;
    terminal->VESKA = overseer;
    terminal->AchievementManager = manager;
    terminal->DialogueController = dialog;
    terminal->ExchangeRates = {100, 200, 300};
    terminal->PunishmentVO.VOText = "Citizen, stop.";
    // Both ways of playing a line sound it.
    auto* line = Cast<SoundCue>(InstallContentAssets().Find(kPunishmentSound)->object.Get());
    terminal->PunishmentVO.VOAudio = line;
    terminal->PunishmentVO.VOAudioData.Echo = line;
    screen = MakeScreen();
    // Drops whatever the set-up reported, so a test that expects no messages sees only its own.
    ClearCapturedScriptMessages();
}

game::CheatTerminal_UI* ExchangeWorldTest::MakeScreen() {
    auto* made = CreateWidget<game::CheatTerminal_UI>(world);
    made->ConstructForDisplay();
    return made;
}

void ExchangeWorldTest::Frames(int count, float step) {
    for (int i = 0; i < count; ++i) {
        world->Tick(step);
        world->TickWidgetLatentActions(step);
        screen->TickWidget(screen->GetCachedGeometry(), step);
    }
}

int ExchangeWorldTest::Played(const std::string& part) const {
    int n = 0;
    // Each comparison adds 1 or 0, so a sound played twice counts twice.
    for (const std::string& s : services.audio.PlayedSounds()) n += s.find(part) != std::string::npos;
    return n;
}

}  // namespace veska::test

#include "tests/game/exchange/ExchangeFixture.h"

#include "engine/object/Registration.h"

namespace veska::test {

void StandInAchievementManager::HandleCheating() { ++TimesCheated; }
VESKA_IMPLEMENT_CLASS(StandInAchievementManager, "/Script/VeskaGameTests", "StandInAchievementManager", "Engine", 0)
void StandInAchievementManager::RegisterReflection(ClassBuilder<StandInAchievementManager>& b) {
    using T = StandInAchievementManager;
    b.Property("TimesCheated", &T::TimesCheated, PropertyFlags::EditDefaultsOnly)
        .Property("CheatsTarget", &T::CheatsTarget, PropertyFlags::EditDefaultsOnly)
        .Function<&T::HandleCheating>("HandleCheating", {}, FunctionFlags::Callable);
}

void StandInDialogController::PlayVOData(game::VO_Data VOData, float& PostDelay) {
    Calls().push_back("PlayVOData " + VOData.VOText);
    PostDelay = VOData.DelayTillNext;
}
VESKA_IMPLEMENT_CLASS(StandInDialogController, "/Script/VeskaGameTests", "StandInDialogController", "Engine", 0)
void StandInDialogController::RegisterReflection(ClassBuilder<StandInDialogController>& b) {
    b.Function<&StandInDialogController::PlayVOData>("PlayVOData", {"VO Data", "Post Delay"}, FunctionFlags::Callable);
}

void ExchangeWorldTest::SetUp() {
    LevelObjectTest::SetUp();
    services.Attach(world);
    credit = Spawn<game::CreditSystem>("Credit");
    credit->AvailableCredit = 1000;
    citizens = Spawn<game::CitizenSystem>("Citizens");
    door = Spawn<game::LockedDoor>("Door", {500.f, 0.f, 0.f});
    overseer = Spawn<game::VESKA_AI>("VESKA");
    manager = Spawn<StandInAchievementManager>("Achievements");
    dialog = Spawn<StandInDialogController>("Dialog");
    terminal = Spawn<game::CheatTerminal>("Exchange", {0.f, -3000.f, 0.f});
    terminal->CreditSystem = credit;
    terminal->CitizenSystem = citizens;
    terminal->LockedDoor = door;
    terminal->VESKA = overseer;
    terminal->AchievementManager = manager;
    terminal->DialogueController = dialog;
    terminal->ExchangeRates = {100, 200, 300};
    terminal->PunishmentVO.VOText = "Citizen, stop.";
    screen = MakeScreen();
    ClearCapturedScriptMessages();
    Calls().clear();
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
    for (const std::string& s : services.audio.PlayedSounds()) n += s.find(part) != std::string::npos;
    return n;
}

}  // namespace veska::test

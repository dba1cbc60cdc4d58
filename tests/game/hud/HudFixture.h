#pragma once
// A play world with the systems the HUD links to, the game instance of the game, and a HUD made and
// shown as the player character makes it; the HUD's textures come from the content manifest.
// Step() runs frames in the engine loop's order.
#include <gtest/gtest.h>

#include "engine/core/ScriptMessages.h"
#include "engine/ui/GameViewport.h"
#include "engine/world/GameInstance.h"
#include "engine/world/World.h"
#include "game/economy/CitizenSystem.h"
#include "game/economy/CreditSystem.h"
#include "game/economy/VESKA_GameInstance.h"
#include "game/exchange/CheatTerminal.h"
#include "game/hud/HUDWidget.h"
#include "game/progress/AchievementManager.h"
#include "game/module/ContentAssets.h"
#include "game/progress/DialogController.h"
#include "tests/engine/world/TestEngineServices.h"

namespace veska::test {

class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessDeferredRegistrations();
        const AssetRegistry& registry = InstallContentAssets();
        ASSERT_TRUE(registry.Errors().empty()) << registry.Errors().front();
        ClearCapturedScriptMessages();
        world = World::CreateWorld("HudTestWorld");
        instance = Cast<game::VESKA_GameInstance>(CreateGameInstance(game::VESKA_GameInstance::StaticClass()));
        instance->SetEngine(&services);
        instance->SetCurrentWorld(world);
        world->BeginPlay();
    }
    void TearDown() override {
        services.Viewport().Reset();
        World::DestroyWorld(world);
        DestroyGameInstance(instance);
    }
    // The world is led to the engine through a game instance of the engine's own class.
    void UseEngineGameInstance() { services.Attach(world); }
    // Places the five systems the HUD links to.
    void PlaceSystems() {
        credit = world->SpawnActor<game::CreditSystem>("Credit");
        citizen = world->SpawnActor<game::CitizenSystem>("Citizen");
        achievements = world->SpawnActor<game::AchievementManager>("Achievements");
        dialog = world->SpawnActor<game::DialogController>("Dialog");
        exchange = world->SpawnActor<game::CheatTerminal>("Exchange");
    }
    // Made in the world without an owning player and added at Z-order 0, which constructs it.
    game::HUDWidget* ShowHud() {
        hud = CreateWidget<game::HUDWidget>(world);
        hud->AddToViewport(0);
        return hud;
    }
    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world->Tick(seconds);
            world->TickWidgetLatentActions(seconds);
            services.Viewport().Tick(seconds);
        }
    }

    TestEngineServices services;
    World* world = nullptr;
    game::VESKA_GameInstance* instance = nullptr;
    game::CreditSystem* credit = nullptr;
    game::CitizenSystem* citizen = nullptr;
    game::AchievementManager* achievements = nullptr;
    game::DialogController* dialog = nullptr;
    game::CheatTerminal* exchange = nullptr;
    game::HUDWidget* hud = nullptr;
};

}  // namespace veska::test

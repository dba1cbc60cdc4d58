#pragma once
// A world led to test engine services (viewport, sounds, console and travel requests, game user
// settings) through the game's own game instance, for the menu screens; optionally the player
// character possessed by player 0 with its HUD. Step() runs frames in the engine loop's order and
// paints, so that property bindings are read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/GameViewport.h"
#include "engine/ui/TextBlock.h"
#include "engine/world/GameInstance.h"
#include "engine/world/PlayerController.h"
#include "engine/world/World.h"
#include "game/economy/VESKA_GameInstance.h"
#include "game/module/ContentAssets.h"
#include "game/player/FirstPersonCharacter.h"
#include "tests/engine/world/TestEngineServices.h"

namespace veska::test {

class MenuWorldTest : public ::testing::Test {
protected:
    static constexpr const char* kClick = "/Game/Assets/Audio/SFX/VE_SFX_ButtonPress_Cue.VE_SFX_ButtonPress_Cue";
    static constexpr const char* kHover = "/Game/Assets/Audio/SFX/VE_SFX_Hover_Cue.VE_SFX_Hover_Cue";

    void SetUp() override {
        ProcessDeferredRegistrations();
        const AssetRegistry& registry = InstallContentAssets();
        ASSERT_TRUE(registry.Errors().empty()) << registry.Errors().front();
        world = World::CreateWorld("MenuTestWorld");
        instance = Cast<game::VESKA_GameInstance>(CreateGameInstance(game::VESKA_GameInstance::StaticClass()));
        instance->SetEngine(&services);
        instance->SetCurrentWorld(world);
    }
    void TearDown() override {
        services.Viewport().Reset();
        World::DestroyWorld(world);
        DestroyGameInstance(instance);
    }
    // The world is led to the engine through a game instance of the engine's own class instead.
    void UseEngineGameInstance() { services.Attach(world); }
    // The player character, possessed, with or without its HUD; then play begins.
    game::FirstPersonCharacter* PlacePlayer(bool withHud) {
        player = world->SpawnActor<game::FirstPersonCharacter>("Player", Transform{{0.f, 0.f, 97.f}, {}, {1.f, 1.f, 1.f}});
        controller = world->PossessPlayer();
        world->BeginPlay();
        if (withHud) player->ConstructHUD();
        return player;
    }
    template <class T>
    T* Show() {
        T* screen = CreateWidget<T>(world);
        screen->AddToViewport(0);
        return screen;
    }
    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world->Tick(seconds);
            world->TickWidgetLatentActions(seconds);
            services.Viewport().Tick(seconds);
            DrawList list;
            services.Viewport().Paint(list);
        }
    }
    std::vector<std::string> Sounds() const { return services.audio.PlayedSounds(); }
    void ForgetSounds() { services.audio.ClearLog(); }
    static std::string Label(const ObjectRef<TextBlock>& text) { return text ? text->Text.ToString() : "(none)"; }

    TestEngineServices services;
    World* world = nullptr;
    game::VESKA_GameInstance* instance = nullptr;
    game::FirstPersonCharacter* player = nullptr;
    PlayerController* controller = nullptr;
};

}  // namespace veska::test

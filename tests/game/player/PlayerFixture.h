#pragma once
// A world with the game instance, a floor and the player character possessed by player 0, driven
// through the world's input like the front-end drives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundBase.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/core/ScriptMessages.h"
#include "engine/world/Assets.h"
#include "engine/world/PlayerController.h"
#include "engine/world/StaticMeshActor.h"
#include "engine/world/TestEngineServices.h"
#include "engine/world/World.h"
#include "game/economy/VESKA_GameInstance.h"
#include "game/module/GameTypes.h"
#include "game/player/FirstPersonCharacter.h"

namespace veska::test {

class PlayerWorldTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.05f;

    void SetUp() override {
        ProcessDeferredRegistrations();
        // The stand-in assets: the arms' animations have their lengths.
        if (!assets.Find("/Game/Assets/Audio/SFX/Footsteps_SFX/VE_SFX_Footstep_random_Cue.VE_SFX_Footstep_random_Cue")) {
            ASSERT_TRUE(assets.Load(ContentDir() + "/assets.json"));
            assets.Install();
        }
        ClearCapturedScriptMessages();
        gameInstance = NewObject<game::VESKA_GameInstance>(nullptr, "PlayerTestInstance");
        gameInstance->SetEngine(&services);  // the audio device and the viewport
        world = World::CreateWorld("PlayerWorld");
        world->SetGameInstance(gameInstance);
        gameInstance->SetCurrentWorld(world);
        cube = NewObject<StaticMesh>(world, "Cube");
        cube->BoundsExtent = {50.f, 50.f, 50.f};
        // The floor's top at height 0.
        auto* floor = world->SpawnActor<StaticMeshActor>("Floor", Transform{{0.f, 0.f, -50.f}, {}, {100.f, 100.f, 1.f}});
        floor->StaticMeshComponent->SetStaticMesh(cube);
        footstep = NewObject<SoundCue>(world, "Footstep");
    }
    void TearDown() override {
        World::DestroyWorld(world);
        DestroyObject(gameInstance);
    }
    // Places the character standing on the floor, possesses it and begins play.
    game::FirstPersonCharacter* Begin(Vector at = {0.f, 0.f, 97.f}) {
        player = world->SpawnActor<game::FirstPersonCharacter>("Player", Transform{at, {}, {1.f, 1.f, 1.f}});
        player->Step0 = footstep;
        controller = world->PossessPlayer();
        world->BeginPlay();
        services.audio.ClearLog();
        return player;
    }
    void Frame() { world->Tick(kStep); }
    void Frames(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5f); i < n; ++i) Frame();
    }
    // Game times at which a footstep started.
    std::vector<float> StepTimes() const {
        std::vector<float> times;
        for (const AudioEvent& e : services.audio.Log())
            if (e.kind == AudioEvent::Kind::Play && e.sound == footstep->GetPathName()) times.push_back(e.worldTime);
        return times;
    }

    static inline AssetRegistry assets;
    TestEngineServices services;
    World* world = nullptr;
    game::VESKA_GameInstance* gameInstance = nullptr;
    StaticMesh* cube = nullptr;
    SoundCue* footstep = nullptr;
    game::FirstPersonCharacter* player = nullptr;
    PlayerController* controller = nullptr;
};

}  // namespace veska::test

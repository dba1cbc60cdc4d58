#pragma once
// What an engine loop gives its worlds, for worlds that tests make: a recording audio device, an
// input map, game user settings and a viewport of its own, with travel, quit and console requests recorded. Attach
// hands a world a game instance that leads here, as the engine's worlds are led to the engine.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/GameUserSettings.h"
#include "engine/audio/AudioDevice.h"
#include "engine/world/EngineServices.h"
#include "engine/world/GameInstance.h"
#include "engine/world/InputComponent.h"

namespace veska::test {

class TestEngineServices final : public EngineServices {
public:
    TestEngineServices();
    ~TestEngineServices() override;
    TestEngineServices(const TestEngineServices&) = delete;
    TestEngineServices& operator=(const TestEngineServices&) = delete;

    void Attach(World* world);

    void OpenLevel(World* world, const std::string& levelName, bool absolute, const std::string& options) override;
    void QuitGame(World* world, PlayerController* specificPlayer) override;
    void ExecuteConsoleCommand(World* world, PlayerController* player, const std::string& command) override;
    GameViewport* GetGameViewport() override;
    AudioDevice* GetAudioDevice() override { return &audio; }
    const InputSettings* GetInputSettings() const override { return input.Get(); }
    GameUserSettings* GetGameUserSettings() override { return settings.Get(); }

    GameViewport& Viewport() { return *GetGameViewport(); }

    RecordingAudioDevice audio;
    ObjectRef<InputSettings> input;
    ObjectRef<GameUserSettings> settings;
    ObjectRef<GameInstance> instance;
    // "open <level>", "quit", "console <command>", in order.
    std::vector<std::string> requests;

private:
    std::unique_ptr<GameViewport> viewport_;
};

}  // namespace veska::test

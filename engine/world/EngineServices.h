#pragma once
// What a world reaches of the engine loop that runs it, through its game instance (world -> game
// instance -> engine): level travel, quit and the console, the viewport, the audio device, the
// input map and the game user settings. Nothing of it is process-wide, so that several engines can run in one process. A world
// without an engine (a test's, a preview's) has none: travel, quit and console commands are
// ignored with a warning, sounds play nowhere, widgets cannot go on screen, and input uses the
// input settings' class defaults.
#include <string>

namespace veska {

class AudioDevice;
class GameUserSettings;  // the app layer's; the world only hands it on
class GameViewport;  // the ui layer's; the world only hands it on
class InputSettings;
class PlayerController;
class World;

class EngineServices {
public:
    virtual ~EngineServices() = default;
    // Requests carried out at the end of the frame.
    virtual void OpenLevel(World* world, const std::string& levelName, bool absolute, const std::string& options) = 0;
    virtual void QuitGame(World* world, PlayerController* specificPlayer) = 0;
    virtual void ExecuteConsoleCommand(World* world, PlayerController* player, const std::string& command) = 0;
    virtual GameViewport* GetGameViewport() = 0;
    virtual AudioDevice* GetAudioDevice() = 0;
    virtual const InputSettings* GetInputSettings() const = 0;
    virtual GameUserSettings* GetGameUserSettings() = 0;
};

}  // namespace veska

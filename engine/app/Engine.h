#pragma once
// The engine loop: pre-initialisation (content folder, log), initialisation (registrations, the
// asset registry, the configuration, the game instance made once from the configured class, the
// game user settings and console variables, the start level), then one Tick per frame until quit.
// OpenLevel and QuitGame are requests carried out at the end of the frame, so that a handler may
// ask for them and go on; an unknown level keeps the current one and logs why. The engine
// library's console commands (ExecuteConsoleCommand) reach Console(). The engine is its worlds'
// EngineServices (through the game instance) and owns everything a run changes, so that several
// engines may run, one after another or side by side, in one process.
#include <memory>
#include <string>

#include "engine/app/ConsoleVariables.h"
#include "engine/app/FramePaint.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/EngineConfig.h"
#include "engine/content/LevelLoader.h"
#include "engine/world/EngineServices.h"

namespace veska {

class GameInstance;
class GameUserSettings;
class GameViewport;
class InputSettings;
class RecordingAudioDevice;
class World;

struct EngineOptions {
    std::string contentDir;  // empty: the build's content folder
    std::string startLevel;  // a level name or a level file; empty: the configured start level
};

class Engine final : public LevelScriptHost, public EngineServices {
public:
    Engine();
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void PreInit(const EngineOptions& options);
    // False with a one-line error when the content or the start level cannot be loaded.
    bool Init(std::string& error);
    // One frame: level-script input, the world, widgets and their latent actions, the paint (bindings,
    // layout, draw lists; see FramePaint), then the requests of the frame (travel, quit).
    void Tick(float deltaSeconds);
    bool IsQuitRequested() const { return quit_; }
    // Ends the current level and frees what the run made.
    void Exit();

    // ---- Levels ----
    // Loads a level by name at once, replacing the current level; false (current level kept) with
    // the error. Names come from content (travel, the configured start level) and resolve only
    // inside <content>/levels: a name with a separator or ".." is an unknown level.
    bool LoadLevelNow(const std::string& levelName, std::string& error);
    // The same for a level already read (tests and fuzzing read levels from memory).
    bool LoadLevelNow(const LevelFile& level, std::string& error);
    // The file of a level name ("MainMenu" -> <content>/levels/MainMenu.json); empty when the
    // name is no level name.
    std::string LevelFilePath(const std::string& levelName) const;
    const std::string& CurrentLevelName() const;
    World* GetWorld() const;
    LevelScript* GetLevelScript() const;

    // ---- Input from the front-end (applied in the next Tick) ----
    void InputAction(Name action, bool pressed);
    // A key: its actions from the input map, and the key itself for key bindings.
    void InputKey(Name key, bool pressed);
    void InputAxis(Name axis, float value);

    // ---- Services ----
    GameInstance* GetGameInstance() const;
    ConsoleVariables& Console() { return console_; }
    bool ExecuteConsoleCommand(const std::string& command);
    GameViewport& Viewport() { return *viewport_; }
    // Records what its worlds play (headless runs have no output device).
    RecordingAudioDevice& AudioRecording() { return *audio_; }
    // Plays through the named output device (empty: the system's default) from now on, the
    // recording going on beneath it; false with the error when there is none (the run stays silent).
    bool OpenAudioOutput(const std::string& deviceName, std::string& error);
    const std::string& ContentFolder() const { return contentDir_; }
    AssetRegistry& Assets() { return assets_; }
    const EngineConfig& Config() const { return config_; }
    double TimeSeconds() const { return time_; }
    // The draw lists of the last frame.
    const FramePaint& LastPaint() const { return paint_; }

    // ---- LevelScriptHost; also what the engine's library calls use ----
    Object* CreateWidget(Class* widgetClass) override;
    void AddToViewport(Object* widget, int zOrder) override;
    void RemoveFromParent(Object* widget) override;
    void RemoveAllWidgets() override;
    void SetInputMode(InputMode mode, Object* focusWidget) override;
    void ShowMouseCursor(bool show) override;
    void SetGamePaused(bool paused) override;
    void OpenLevel(const std::string& levelName) override;  // at the end of the frame
    void QuitGame() override;                              // at the end of the frame
    Object* FindTarget(const std::string& name) override;

    // ---- EngineServices: what its worlds reach through the game instance ----
    void OpenLevel(World* world, const std::string& levelName, bool absolute, const std::string& options) override;
    // A quit without a player goes through the first player controller as the console command
    // "quit"; with no controller it does nothing.
    void QuitGame(World* world, PlayerController* specificPlayer) override;
    // The player a library command names only decides who types it; the console is one.
    void ExecuteConsoleCommand(World* world, PlayerController* player, const std::string& command) override;
    GameViewport* GetGameViewport() override { return viewport_.get(); }
    AudioDevice* GetAudioDevice() override;
    const InputSettings* GetInputSettings() const override;
    GameUserSettings* GetGameUserSettings() override;

private:
    void InstallInputMap();
    // The viewport follows the first player controller of the running world.
    void AttachPlayer();
    void ScriptInput(Name action, bool pressed);
    void EndFrame();
    void PlaceListener(World& world);
    void UnloadCurrent();
    // `levelName` is how an unknown file is named in the error.
    bool LoadLevelFromFile(const std::string& path, const std::string& levelName, std::string& error);

    EngineOptions options_;
    std::string contentDir_;
    EngineConfig config_;
    AssetRegistry assets_;
    ConsoleVariables console_;
    std::unique_ptr<GameViewport> viewport_;
    std::unique_ptr<RecordingAudioDevice> audio_;
    std::unique_ptr<AudioDevice> output_;  // a real output over audio_, or none
    ObjectRef<InputSettings> input_;
    FramePaint paint_;
    std::unique_ptr<LoadedLevel> level_;
    ObjectRef<GameInstance> gameInstance_;
    ObjectRef<Class> hudClass_;  // the configured HUD actor class, or none
    ObjectRef<GameUserSettings> settings_;
    std::string pendingLevel_;
    bool travelPending_ = false;
    bool quit_ = false;
    double time_ = 0.0;
};

}  // namespace veska

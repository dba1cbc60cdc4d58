#include "engine/app/Engine.h"

#include <algorithm>

#include <filesystem>

#include "engine/app/GameUserSettings.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/OpenAlAudioDevice.h"
#include "engine/audio/SoundBase.h"
#include "engine/content/SoundFiles.h"
#include "engine/content/ContentError.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/object/Class.h"
#include "engine/ui/GameViewport.h"
#include "engine/ui/UserWidget.h"
#include "engine/world/GameInstance.h"
#include "engine/world/HUD.h"
#include "engine/world/InputComponent.h"
#include "engine/world/LevelSequence.h"
#include "engine/world/PlayerController.h"
#include "engine/world/World.h"

namespace veska {

Engine::Engine() : contentDir_(ContentDir()), viewport_(std::make_unique<GameViewport>()), audio_(std::make_unique<RecordingAudioDevice>()) {}

Engine::~Engine() { Exit(); }

void Engine::PreInit(const EngineOptions& options) {
    options_ = options;
    if (!options.contentDir.empty()) contentDir_ = options.contentDir;
}

bool Engine::Init(std::string& error) {
    ProcessDeferredRegistrations();
    const std::filesystem::path content(contentDir_);
    // A bad manifest entry is a content error at start-up: the game would meet the missing or
    // mistyped asset later, where it can no longer say which file is wrong.
    if (!assets_.Load((content / "assets.json").string()) || !assets_.Errors().empty()) {
        error = assets_.Errors().empty() ? "assets.json: cannot be loaded" : assets_.Errors().front();
        if (assets_.Errors().size() > 1) error += " (and " + std::to_string(assets_.Errors().size() - 1) + " more)";
        return false;
    }
    assets_.Install();
    if (!LoadEngineConfig((content / "config.json").string(), config_, error)) return false;
    InstallInputMap();

    // The game instance lives for the whole run, outside every world.
    Class* instanceClass = FindClassByPath(config_.gameInstanceClass);
    if (!instanceClass || !instanceClass->IsChildOf(GameInstance::StaticClass())) {
        error = DisplayPath((content / "config.json").string()) + ": \"gameInstanceClass\": no game instance class \"" +
                config_.gameInstanceClass + "\"";
        return false;
    }
    if (!config_.hudClass.empty()) {
        hudClass_ = FindClassByPath(config_.hudClass);
        if (!hudClass_ || !hudClass_->IsChildOf(HUD::StaticClass())) {
            error = DisplayPath((content / "config.json").string()) + ": \"hudClass\": no HUD class \"" + config_.hudClass + "\"";
            return false;
        }
    }
    Package* transient = FindOrCreatePackage("/Engine/Transient");
    gameInstance_ = static_cast<GameInstance*>(NewObjectOfClass(instanceClass, transient, Name("GameInstance")));
    gameInstance_->SetEngine(this);
    settings_ = NewObject<GameUserSettings>(transient, Name("GameUserSettings"));

    console_.Register("r.DefaultFeature.MotionBlur", "1", "Motion blur of the default post-process settings (0 off, 1 on)");
    console_.RegisterCommand("quit", [this](const std::string&) { QuitGame(); });
    console_.RegisterCommand("exit", [this](const std::string&) { QuitGame(); });
    // The configuration starts variables where the game's own defaults expect them.
    for (const auto& [name, value] : config_.console) {
        if (!console_.Set(name, value)) {
            error = DisplayPath((content / "config.json").string()) + ": \"console\"." + Quote(name) + ": no such console variable";
            return false;
        }
    }

    if (options_.startLevel.empty()) return LoadLevelNow(config_.startLevel, error);
    // Only the command line may name a level file outside the content folder.
    const std::string& start = options_.startLevel;
    if (start.find('/') != std::string::npos || start.ends_with(".json")) return LoadLevelFromFile(start, start, error);
    return LoadLevelNow(start, error);
}

void Engine::InstallInputMap() {
    // The worlds' input settings are what bindings and key-driven axes read.
    if (!input_) input_ = NewObject<InputSettings>(FindOrCreatePackage("/Engine/Transient"), Name("InputSettings"));
    InputSettings* settings = input_.Get();
    settings->ActionMappings.clear();
    settings->AxisMappings.clear();
    for (const InputActionMapping& a : config_.input.actions)
        for (Name key : a.keys) settings->AddActionMapping(a.action, Key(key));
    for (const InputAxisMapping& a : config_.input.axes)
        for (const InputAxisKey& k : a.keys) settings->AddAxisMapping(a.axis, Key(k.key), k.scale);
}

namespace {
// A level name is one plain file name: no separator, no "..", nothing absolute.
bool IsLevelName(const std::string& name) {
    constexpr size_t kLongestName = 200;  // well below any file system's limit for a file name
    if (name.empty() || name.size() > kLongestName || name == "." || name.find("..") != std::string::npos) return false;
    for (const char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}
}  // namespace

std::string Engine::LevelFilePath(const std::string& levelName) const {
    if (!IsLevelName(levelName)) return {};
    return (std::filesystem::path(contentDir_) / "levels" / (levelName + ".json")).string();
}

namespace {
// A level file named from content must be a regular file whose real path, links followed, lies
// inside the real levels folder: a link placed there cannot lend content a file from elsewhere.
bool LiesInsideLevels(const std::string& contentDir, const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path levels = fs::canonical(fs::path(contentDir) / "levels", ec);
    if (ec) return false;
    const fs::path real = fs::canonical(path, ec);
    if (ec || !fs::is_regular_file(real, ec)) return false;
    const auto [inLevels, inReal] = std::mismatch(levels.begin(), levels.end(), real.begin(), real.end());
    return inLevels == levels.end() && inReal != real.end();
}
}  // namespace

bool Engine::LoadLevelNow(const std::string& levelName, std::string& error) {
    const std::string path = LevelFilePath(levelName);
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec) || !LiesInsideLevels(contentDir_, path)) {
        // Named as content names it, not where a link would lead.
        const std::string levels = DisplayPath((std::filesystem::path(contentDir_) / "levels").string());
        error = (path.empty() ? levels : levels + "/" + levelName + ".json") + ": unknown level " + Quote(levelName);
        return false;
    }
    return LoadLevelFromFile(path, levelName, error);
}

bool Engine::LoadLevelFromFile(const std::string& path, const std::string& levelName, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        error = DisplayPath(path) + ": unknown level " + Quote(levelName);
        return false;
    }
    LevelFile file;
    if (!ReadLevelFile(path, file, error)) return false;
    return LoadLevelNow(file, error);
}

bool Engine::LoadLevelNow(const LevelFile& file, std::string& error) {
    // The new level is built beside the old one, so that a bad file leaves the old one standing.
    std::unique_ptr<LoadedLevel> next = LoadLevel(file, gameInstance_.Get(), error);
    if (!next) return false;
    next->world->SetHUDClass(hudClass_.Get());
    UnloadCurrent();
    level_ = std::move(next);
    events::Record("level", "opened " + level_->name);
    BeginLevel(*level_, *this);
    return true;
}

void Engine::UnloadCurrent() {
    if (!level_) return;
    viewport_->Reset();
    UnloadLevel(*level_);
    level_.reset();
}

const std::string& Engine::CurrentLevelName() const {
    static const std::string none;
    return level_ ? level_->name : none;
}
World* Engine::GetWorld() const { return level_ ? level_->world : nullptr; }
LevelScript* Engine::GetLevelScript() const { return level_ ? &level_->script : nullptr; }
GameInstance* Engine::GetGameInstance() const { return gameInstance_.Get(); }
GameUserSettings* Engine::GetGameUserSettings() { return settings_.Get(); }

void Engine::Tick(float deltaSeconds) {
    // Events of a frame carry the time at its end: a 1 s wait started at 0 ends at 1.000.
    time_ += deltaSeconds;
    events::SetTime(time_);
    World* world = GetWorld();
    // The player's cursor flag and input mode are the viewport's for the whole frame.
    AttachPlayer();
    if (world) {
        world->Tick(deltaSeconds);
        world->TickWidgetLatentActions(deltaSeconds);
        world->TickWidgetComponents(deltaSeconds);
        if (!world->IsPaused() && level_) level_->script.Tick(deltaSeconds, *this);
        PlaceListener(*world);
    }
    viewport_->Tick(deltaSeconds);
    paint_.Paint(*viewport_, world);
    EndFrame();
}

void Engine::PlaceListener(World& world) {
    PlayerController* player = output_ ? world.GetFirstPlayerController() : nullptr;
    Vector location;
    Rotator rotation;
    if (player && player->GetPlayerViewPoint(location, rotation))
        output_->SetListener(location, rotation.GetForwardVector(), rotation.GetUpVector());
}

bool Engine::OpenAudioOutput(const std::string& deviceName, std::string& error) {
    std::unique_ptr<OpenAlAudioDevice> device = OpenAlAudioDevice::Open(*audio_, SoundFileLoader(BuildSoundDir()), deviceName, error);
    if (!device) return false;
    output_ = std::move(device);
    return true;
}

void Engine::EndFrame() {
    if (travelPending_) {
        travelPending_ = false;
        const std::string level = pendingLevel_;
        std::string error;
        if (!LoadLevelNow(level, error)) {
            log::Write(log::Level::Error, "LogEngine", "OpenLevel failed: " + error);
            events::Record("level", "could not open " + level + ": " + error);
        }
    }
    if (quit_) events::Record("engine", "quit");
}

void Engine::Exit() {
    UnloadCurrent();
    if (gameInstance_) DestroyObject(gameInstance_.Get());
    if (settings_) DestroyObject(settings_.Get());
    if (input_) DestroyObject(input_.Get());
}

void Engine::InputAction(Name action, bool pressed) {
    if (World* world = GetWorld()) world->InjectAction(action, pressed);
    ScriptInput(action, pressed);
}

void Engine::InputKey(Name key, bool pressed) {
    World* world = GetWorld();
    if (!world) return;
    // The world maps the key to its actions and axes through the input settings; the level script
    // hears the same actions, once per press.
    const bool wasDown = world->IsKeyDown(Key(key));
    world->InjectKey(Key(key), pressed);
    if (pressed != wasDown)
        for (Name action : config_.input.ActionsOfKey(key)) ScriptInput(action, pressed);
}

void Engine::ScriptInput(Name action, bool pressed) {
    // Like the game's own input bindings, the level's input steps do not run while paused.
    World* world = GetWorld();
    if (pressed && level_ && world && !world->IsPaused()) level_->script.OnAction(action.str(), *this);
}

void Engine::InputAxis(Name axis, float value) {
    if (World* world = GetWorld()) world->SetAxis(axis, value);
}

bool Engine::ExecuteConsoleCommand(const std::string& command) { return console_.Execute(command); }

Object* Engine::CreateWidget(Class* widgetClass) {
    World* world = GetWorld();
    return world ? veska::CreateWidget(world, widgetClass) : nullptr;
}

void Engine::AddToViewport(Object* widget, int zOrder) {
    if (auto* w = Cast<UserWidget>(widget)) w->AddToViewport(zOrder);
}

void Engine::RemoveFromParent(Object* widget) {
    if (auto* w = Cast<UserWidget>(widget)) w->RemoveFromParent();
}

void Engine::RemoveAllWidgets() { viewport_->RemoveAllWidgets(); }

void Engine::AttachPlayer() {
    World* world = GetWorld();
    viewport_->SetPlayer(world ? world->GetFirstPlayerController() : nullptr);
}

void Engine::SetInputMode(InputMode mode, Object* /*focusWidget: keyboard focus is not modelled*/) {
    const auto m = mode == InputMode::GameOnly ? veska::EInputMode::GameOnly
                   : mode == InputMode::UIOnly ? veska::EInputMode::UIOnly
                                               : veska::EInputMode::GameAndUI;
    AttachPlayer();
    viewport_->SetInputMode(m);
}

void Engine::ShowMouseCursor(bool show) {
    AttachPlayer();
    viewport_->SetShowMouseCursor(show);
}

void Engine::SetGamePaused(bool paused) {
    if (World* world = GetWorld()) world->SetGamePaused(paused);
}

void Engine::OpenLevel(const std::string& levelName) {
    pendingLevel_ = levelName;
    travelPending_ = true;
}

void Engine::QuitGame() { quit_ = true; }

void Engine::OpenLevel(World*, const std::string& levelName, bool, const std::string&) { OpenLevel(levelName); }

void Engine::QuitGame(World* world, PlayerController* player) {
    if (!player && world) player = world->GetFirstPlayerController();
    if (!player) {
        log::Info("LogEngine", "QuitGame: no player controller, nothing to quit through");
        return;
    }
    ExecuteConsoleCommand("quit");
}

void Engine::ExecuteConsoleCommand(World*, PlayerController*, const std::string& command) { ExecuteConsoleCommand(command); }

AudioDevice* Engine::GetAudioDevice() { return output_ ? output_.get() : static_cast<AudioDevice*>(audio_.get()); }

const InputSettings* Engine::GetInputSettings() const { return input_.Get(); }

Object* Engine::FindTarget(const std::string& name) {
    World* world = GetWorld();
    if (name == "$GameInstance") return gameInstance_.Get();
    if (name == "$GameUserSettings") return settings_.Get();
    if (!world) return nullptr;
    if (name == "$PlayerController") return world->GetFirstPlayerController();
    if (name == "$PlayerCharacter") {
        PlayerController* pc = world->GetFirstPlayerController();
        return pc ? static_cast<Object*>(pc->GetPawn()) : nullptr;
    }
    for (const ObjectRef<Actor>& a : world->GetActors())
        if (a && a->GetName() == name) return a.Get();
    // The level's own sequences and sounds, as its values name them.
    Object* own = FindObjectIn(world, Name(name));
    return own && (own->IsA(LevelSequence::StaticClass()) || own->IsA(SoundBase::StaticClass())) ? own : nullptr;
}

}  // namespace veska

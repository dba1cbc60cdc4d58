// The engine loop: start-up from the content folder, travel and quit at the end of the frame, the
// game instance kept across levels, console variables and game user settings; and the headless
// front-end as a process.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../content/LevelFixtures.h"
#include "TestFolder.h"
#include "game/module/RunVeska.h"
#include "engine/app/Engine.h"
#include "engine/app/GameUserSettings.h"
#include "engine/content/ContentError.h"
#include "engine/core/EventLog.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundBase.h"
#include "engine/ui/GameViewport.h"
#include "engine/world/GameInstance.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/InputComponent.h"
#include "engine/world/SystemLibrary.h"
#include "engine/ui/UiTestWidgets.h"
#include "engine/world/World.h"

namespace veska::test {
namespace {

namespace fs = std::filesystem;

// A content folder of its own: an empty manifest, a configuration and the two fixture levels.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        dir = TestFolder("engine") / "content";
        fs::create_directories(dir / "levels");
        std::ofstream(dir / "assets.json") << R"({"assets": []})";
        std::ofstream(dir / "config.json") << R"({"gameInstanceClass": "/Script/Engine.GameInstance", "startLevel": "Fixture",
            "input": {"actions": {"Pause": ["P"]}, "axes": {"MoveForward": [{"key": "W"}, {"key": "S", "scale": -1}]}}})";
        for (const char* level : {"Fixture.json", "Second.json"})
            fs::copy_file(fs::path(VESKA_TEST_DATA_DIR) / "levels" / level, dir / "levels" / level, fs::copy_options::overwrite_existing);
        MakeFixturePicture();
        engine.PreInit({dir.string(), ""});
    }
    fs::path dir;
    events::Capture log;
    Engine engine;
};

TEST_F(EngineTest, TravelAndQuitHappenAtTheEndOfTheFrame) {
    std::string error;
    ASSERT_TRUE(engine.Init(error)) << error;
    EXPECT_EQ(engine.CurrentLevelName(), "Fixture");
    GameInstance* instance = engine.GetGameInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(engine.GetWorld()->GetGameInstance(), instance);

    engine.OpenLevel("Second");
    EXPECT_EQ(engine.CurrentLevelName(), "Fixture");  // only a request so far
    engine.Tick(1.f / 60.f);
    EXPECT_EQ(engine.CurrentLevelName(), "Second");
    EXPECT_EQ(Journal().back(), "poke Gamma 2");
    EXPECT_EQ(engine.GetGameInstance(), instance);  // kept across levels
    EXPECT_EQ(engine.GetWorld()->GetGameInstance(), instance);
    EXPECT_TRUE(log.Contains("level", "opened Second"));

    // An unknown level keeps the current one.
    engine.OpenLevel("Nowhere");
    engine.Tick(1.f / 60.f);
    EXPECT_EQ(engine.CurrentLevelName(), "Second");

    // The engine library's console command (as the menus call it: a widget as world context, no player).
    EXPECT_EQ(engine.Console().GetInt("r.DefaultFeature.MotionBlur"), 1);
    Object* widget = engine.CreateWidget(LevelScreen::StaticClass());
    ExecuteConsoleCommand(widget, "r.DefaultFeature.MotionBlur 0");
    EXPECT_EQ(engine.Console().GetInt("r.DefaultFeature.MotionBlur"), 0);
    EXPECT_TRUE(log.Contains("console", "r.DefaultFeature.MotionBlur 0"));
    EXPECT_FALSE(engine.ExecuteConsoleCommand("r.NoSuchThing 1"));
    EXPECT_FALSE(engine.IsQuitRequested());
    ExecuteConsoleCommand(widget, "quit");
    EXPECT_TRUE(engine.IsQuitRequested());
}

// Each world reaches its own engine (through its game instance): two engines side by side in one
// process share no travel, quit, console, viewport, sound or input map.
TEST_F(EngineTest, TwoEnginesInOneProcessKeepTheirServicesApart) {
    std::ofstream(dir / "config.json") << R"({"gameInstanceClass": "/Script/Engine.GameInstance", "startLevel": "Fixture",
        "input": {"actions": {"Pause": ["Q"]}}})";
    Engine other;
    other.PreInit({dir.string(), ""});
    std::string error;
    ASSERT_TRUE(other.Init(error)) << error;
    std::ofstream(dir / "config.json") << R"({"gameInstanceClass": "/Script/Engine.GameInstance", "startLevel": "Fixture",
        "input": {"actions": {"Pause": ["P"]}}})";
    ASSERT_TRUE(engine.Init(error)) << error;
    World* mine = engine.GetWorld();
    World* theirs = other.GetWorld();
    ASSERT_NE(mine->GetGameInstance(), theirs->GetGameInstance());

    OpenLevel(theirs, "Second");
    ExecuteConsoleCommand(mine, "r.DefaultFeature.MotionBlur 0");
    PlaySound2D(mine, NewObject<SoundCue>(mine, "Cue"));
    engine.Tick(1.f / 60.f);
    other.Tick(1.f / 60.f);
    EXPECT_EQ(engine.CurrentLevelName(), "Fixture");
    EXPECT_EQ(other.CurrentLevelName(), "Second");
    EXPECT_EQ(engine.Console().GetInt("r.DefaultFeature.MotionBlur"), 0);
    EXPECT_EQ(other.Console().GetInt("r.DefaultFeature.MotionBlur"), 1);
    const std::vector<UserWidget*> onMyScreen = engine.Viewport().Widgets();
    auto* screen = Cast<UserWidget>(other.CreateWidget(LevelScreen::StaticClass()));
    screen->AddToViewport(0);
    EXPECT_EQ(engine.Viewport().Widgets(), onMyScreen);
    EXPECT_EQ(other.Viewport().Widgets().back(), screen);
    EXPECT_EQ(engine.AudioRecording().PlayedSounds().size(), 1u);
    EXPECT_TRUE(other.AudioRecording().PlayedSounds().empty());
    EXPECT_EQ(mine->GetInputSettings()->ActionsForKey(Key("P")), std::vector<Name>{Name("Pause")});
    EXPECT_TRUE(mine->GetInputSettings()->ActionsForKey(Key("Q")).empty());
    EXPECT_EQ(other.GetWorld()->GetInputSettings()->ActionsForKey(Key("Q")), std::vector<Name>{Name("Pause")});

    QuitGame(other.GetWorld());
    EXPECT_TRUE(other.IsQuitRequested());
    EXPECT_FALSE(engine.IsQuitRequested());
}

TEST_F(EngineTest, KeysGoThroughTheInputMapOnce) {
    std::string error;
    ASSERT_TRUE(engine.Init(error)) << error;
    World* world = engine.GetWorld();
    engine.InputKey("W", true);
    EXPECT_FLOAT_EQ(world->GetAxisValue("MoveForward"), 1.f);
    engine.InputKey("W", false);
    engine.InputKey("S", true);
    EXPECT_FLOAT_EQ(world->GetAxisValue("MoveForward"), -1.f);

    // The level script's Pause steps run once per press (pause, and fire Alpha's dispatcher), and
    // like other game input not while paused.
    engine.InputKey("P", true);
    engine.InputKey("P", true);  // held: no second press
    engine.Tick(1.f / 60.f);
    EXPECT_TRUE(world->IsPaused());
    engine.InputKey("P", false);
    engine.InputKey("P", true);
    engine.Tick(1.f / 60.f);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "fired at Beta"), 1);
}

TEST_F(EngineTest, WidgetDelaysRunWhilePaused) {
    std::string error;
    ASSERT_TRUE(engine.Init(error)) << error;
    engine.SetGamePaused(true);
    Object* widget = engine.CreateWidget(LevelScreen::StaticClass());
    LatentActionInfo info;
    info.Linkage = 4;
    info.UUID = 1;
    info.ExecutionFunction = Name("Resume");
    info.CallbackTarget = widget;
    Delay(widget, 0.1f, info);
    for (int frame = 0; frame < 10; ++frame) engine.Tick(1.f / 60.f);
    EXPECT_TRUE(engine.GetWorld()->IsPaused());
    EXPECT_EQ(Journal().back(), "widget resumed 4");
}

// The fixture's begin-play script waits 0.5 s of world time before it pokes Beta: no time passes while paused.
TEST_F(EngineTest, ALevelScriptWaitStandsStillWhilePaused) {
    std::string error;
    ASSERT_TRUE(engine.Init(error)) << error;
    const auto pokedBeta = [] { return std::count(Journal().begin(), Journal().end(), "poke Beta 1"); };
    engine.Tick(0.25f);
    engine.SetGamePaused(true);
    for (int frame = 0; frame < 60; ++frame) engine.Tick(1.f / 60.f);
    EXPECT_EQ(pokedBeta(), 0) << "a paused second ended the wait";
    engine.SetGamePaused(false);
    engine.Tick(0.2f);
    EXPECT_EQ(pokedBeta(), 0);
    engine.Tick(0.1f);
    EXPECT_EQ(pokedBeta(), 1);
}

TEST_F(EngineTest, EveryFramePaintsAndReReadsBindingsWithoutAScreenshot) {
    std::string error;
    ASSERT_TRUE(engine.Init(error)) << error;
    auto* screen = Cast<TestScreen>(engine.CreateWidget(TestScreen::StaticClass()));
    ASSERT_NE(screen, nullptr);
    engine.AddToViewport(screen, 0);
    engine.SetGamePaused(true);  // the paint goes on while paused
    for (int frame = 0; frame < 5; ++frame) engine.Tick(1.f / 60.f);
    EXPECT_EQ(screen->GetterCalls, 5);
    screen->MessageString = "changed";
    engine.Tick(1.f / 60.f);
    EXPECT_EQ(screen->Message->Text.ToString(), "changed");
    EXPECT_FALSE(engine.LastPaint().Viewport().Elements().empty());
}

TEST_F(EngineTest, LevelsThatCannotBeLoadedKeepTheCurrentOne) {
    struct Case {
        const char* level;
        const char* json;   // written to content/levels/<level>.json; null: no file
        const char* error;  // after "content/levels/<level>.json: "
    };
    const Case cases[] = {
        {"Nowhere", nullptr, R"(unknown level "Nowhere")"},
        {"Torn", R"({"actors": [)", nullptr},  // not valid JSON: the parser's words follow
        {"Alien", R"({"actors": [{"name": "A", "class": "/Script/Nowhere.Thing"}]})", R"(actor "A": "class": no class "/Script/Nowhere.Thing")"},
        {"Typo", R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox", "values": {"Cash": 1}}]})",
         R"(actor "A": member "Cash": LevelBox has no such member)"},
        {"Wrong", R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox", "values": {"Credit": "lots"}}]})",
         R"(actor "A": member "Credit": expected an integer, got "lots")"},
        {"Lonely", R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox", "values": {"Partner": "Ghost"}}]})",
         R"(actor "A": member "Partner": no actor "Ghost" in the level)"},
        {"Bare", R"({"actors": [{"name": "A", "class": "/Script/LevelTests.LevelBox", "values": {"Picture": "/Game/None/Pic.Pic"}}]})",
         R"(actor "A": member "Picture": no asset "/Game/None/Pic.Pic")"},
    };
    std::string error;
    ASSERT_TRUE(engine.Init(error)) << error;
    World* fixture = engine.GetWorld();
    const int objectsBefore = LiveObjectCount();
    for (const Case& c : cases) {
        if (c.json) std::ofstream(dir / "levels" / (std::string(c.level) + ".json")) << c.json;
        const std::string file = "content/levels/" + std::string(c.level) + ".json: ";
        EXPECT_FALSE(engine.LoadLevelNow(c.level, error)) << c.level;
        if (c.error) EXPECT_EQ(error, file + c.error);
        else EXPECT_EQ(error.rfind(file + "not valid JSON: ", 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // Travel to it at the end of a frame fails the same way.
        engine.OpenLevel(c.level);
        engine.Tick(1.f / 60.f);
        EXPECT_TRUE(log.Contains("level", "could not open " + std::string(c.level) + ": " + error)) << c.level;
        EXPECT_EQ(engine.GetWorld(), fixture) << c.level;
        EXPECT_EQ(engine.CurrentLevelName(), "Fixture");
        EXPECT_EQ(LiveObjectCount(), objectsBefore) << "left behind by " << c.level;
    }
}

TEST_F(EngineTest, LevelNamesFromContentStayInsideTheLevelsFolder) {
    // A valid level beside the levels folder, and a file that is no content at all.
    fs::copy_file(dir / "levels" / "Second.json", dir / "Outside.json", fs::copy_options::overwrite_existing);
    std::string error;
    ASSERT_TRUE(engine.Init(error)) << error;
    const std::string names[] = {"../Outside", "/etc/passwd", "levels/Second", "..", "Sec\\ond", "/" + (dir / "Outside").string(),
                                 std::string(300, 'x')};
    for (const std::string& name : names) {
        EXPECT_FALSE(engine.LoadLevelNow(name, error)) << name;
        EXPECT_EQ(error, "content/levels: unknown level " + Quote(name));
        // The same through a level script's travel, which never reads the file either.
        engine.OpenLevel(name);
        engine.Tick(1.f / 60.f);
        EXPECT_EQ(engine.CurrentLevelName(), "Fixture") << name;
        EXPECT_TRUE(log.Contains("level", "could not open " + name + ": " + error)) << name;
    }
    for (const events::Event& e : log.Events()) EXPECT_EQ(e.text.find("root:"), std::string::npos) << e.text;
    EXPECT_FALSE(engine.LoadLevelNow("Second.json", error));
    EXPECT_EQ(error, R"(content/levels/Second.json.json: unknown level "Second.json")");
    EXPECT_TRUE(engine.LoadLevelNow("Second", error)) << error;

    // Links inside the levels folder resolve only to regular files inside it.
    for (const char* link : {"Escape.json", "Relative.json", "Up", "Alias.json", "Folder.json"}) fs::remove(dir / "levels" / link);  // an earlier run's
    fs::create_symlink(dir / "Outside.json", dir / "levels" / "Escape.json");
    fs::create_symlink(fs::path("..") / "Outside.json", dir / "levels" / "Relative.json");
    fs::create_directory_symlink(dir, dir / "levels" / "Up");
    fs::create_symlink("Second.json", dir / "levels" / "Alias.json");
    fs::create_symlink(dir / "levels", dir / "levels" / "Folder.json");
    for (const char* name : {"Escape", "Relative", "Folder"}) {
        EXPECT_FALSE(engine.LoadLevelNow(name, error)) << name;
        EXPECT_EQ(error, "content/levels/" + std::string(name) + ".json: unknown level " + Quote(name)) << name;
    }
    EXPECT_FALSE(engine.LoadLevelNow("Up/Outside", error)) << "a name with a separator is no level name";
    EXPECT_EQ(engine.CurrentLevelName(), "Second");
    EXPECT_TRUE(engine.LoadLevelNow("Alias", error)) << error;
    EXPECT_EQ(engine.CurrentLevelName(), "Alias");
}

// Found by fuzzing: the old world's package was the new one's, and freeing it freed the new world.
TEST_F(EngineTest, ALevelThatOpensItselfKeepsItsNewWorld) {
    std::string error;
    ASSERT_TRUE(engine.Init(error)) << error;
    const ObjectRef<World> first(engine.GetWorld());
    const size_t actors = engine.GetWorld()->GetActors().size();
    for (int i = 0; i < 3; ++i) {
        engine.OpenLevel("Fixture");
        engine.Tick(1.f / 60.f);
        ASSERT_TRUE(IsValid(engine.GetWorld())) << i;
        EXPECT_EQ(engine.CurrentLevelName(), "Fixture");
        engine.Tick(1.f / 60.f);
    }
    EXPECT_EQ(first.Get(), nullptr);  // the old world is gone
    EXPECT_EQ(engine.GetWorld()->GetActors().size(), actors);
}

TEST_F(EngineTest, TheConfiguredStartLevelIsALevelName) {
    std::ofstream(dir / "config.json") << R"({"gameInstanceClass": "/Script/Engine.GameInstance", "startLevel": "../levels/Fixture"})";
    std::string error;
    EXPECT_FALSE(engine.Init(error));
    EXPECT_EQ(error, R"(content/levels: unknown level "../levels/Fixture")");
}

TEST_F(EngineTest, ConsoleVariablesStartAtTheConfiguredValues) {
    std::ofstream(dir / "config.json") << R"({"gameInstanceClass": "/Script/Engine.GameInstance", "startLevel": "Fixture",
        "console": {"r.DefaultFeature.MotionBlur": "0"}})";
    std::string error;
    ASSERT_TRUE(engine.Init(error)) << error;
    EXPECT_EQ(engine.Console().GetInt("r.DefaultFeature.MotionBlur"), 0);
    EXPECT_FALSE(log.Contains("console", "r.DefaultFeature.MotionBlur 0"));  // a start value, not a command

    Engine other;
    other.PreInit({dir.string(), ""});
    std::ofstream(dir / "config.json") << R"({"gameInstanceClass": "/Script/Engine.GameInstance", "startLevel": "Fixture",
        "console": {"r.NoSuchThing": "1"}})";
    EXPECT_FALSE(other.Init(error));
    EXPECT_EQ(error, R"(content/config.json: "console"."r.NoSuchThing": no such console variable)");
}

// The settings object belongs to the engine: a world reaches its own engine's, a world without an
// engine none.
TEST_F(EngineTest, GameUserSettingsApplyWhatWasStored) {
    std::string error;
    ASSERT_TRUE(engine.Init(error)) << error;
    GameUserSettings* settings = GameUserSettings::GetGameUserSettings(engine.GetWorld());
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings, engine.GetGameUserSettings());
    Engine other;
    other.PreInit({dir.string(), ""});
    ASSERT_TRUE(other.Init(error)) << error;
    EXPECT_NE(GameUserSettings::GetGameUserSettings(other.GetWorld()), settings);
    EXPECT_EQ(GameUserSettings::GetGameUserSettings(nullptr), nullptr);
    World* alone = World::CreateWorld("NoEngine");
    EXPECT_EQ(GameUserSettings::GetGameUserSettings(alone), nullptr);
    World::DestroyWorld(alone);
    settings->SetFullscreenMode(EWindowMode::Fullscreen);
    settings->SetScreenResolution({1920, 1080});
    EXPECT_EQ(settings->GetApplied().resolution, (IntPoint{1280, 720}));  // stored, not applied
    settings->ApplyResolutionSettings(false);
    EXPECT_EQ(settings->GetApplied().resolution, (IntPoint{1920, 1080}));
    EXPECT_EQ(settings->GetApplied().windowMode, EWindowMode::Fullscreen);
    settings->SetShadowQuality(0);
    settings->SetTextureQuality(1);
    EXPECT_EQ(settings->GetApplied().shadow, 3);
    settings->ApplyNonResolutionSettings();
    EXPECT_EQ(settings->GetApplied().shadow, 0);
    EXPECT_EQ(settings->GetApplied().texture, 1);
    EXPECT_EQ(settings->GetApplied().viewDistance, 3);
}

TEST_F(EngineTest, StartUpErrorsNameTheFile) {
    std::ofstream(dir / "config.json") << R"({"gameInstanceClass": "/Script/Engine.Actor", "startLevel": "Fixture"})";
    std::string error;
    EXPECT_FALSE(engine.Init(error));
    EXPECT_EQ(error, "content/config.json: \"gameInstanceClass\": no game instance class \"/Script/Engine.Actor\"");
}

// Runs the game; `streams` picks what comes back ("2>/dev/null" for stdout, "2>&1 >/dev/null" for
// stderr); `prefix` comes before the binary (a shell limit, a timeout).
std::string RunGame(const std::string& arguments, const char* streams, int& exitCode, const std::string& prefix = "") {
    return RunVeska("--headless " + arguments + " " + streams, &exitCode, prefix);
}

TEST(HeadlessTest, PrintsTheEventLogAndFailsOnABadLevel) {
    int code = 0;
    // The configured start: the start screen, then the main menu, which waits for the player.
    const std::string start = RunGame("--until 5", "2>/dev/null", code);
    EXPECT_EQ(code, 0) << start;
    EXPECT_NE(start.find("level: opened Start"), std::string::npos) << start;
    EXPECT_NE(start.find("widget: shown MainMenu_C"), std::string::npos) << start;
    EXPECT_NE(start.find("engine: run ended in level Start"), std::string::npos) << start;
    const std::string demo = RunGame("--level Demo --until 30", "2>/dev/null", code);
    EXPECT_EQ(code, 0) << demo;
    EXPECT_NE(demo.find("level: opened Demo"), std::string::npos) << demo;
    EXPECT_NE(demo.find("engine: quit"), std::string::npos) << demo;

    const std::string bad = (TestFolder("bad-level") / "BadLevel.json").string();
    std::ofstream(bad) << R"({"actors": [{"name": "A", "class": "/Script/Engine.Nothing"}]})";
    const struct {
        std::string arguments, line;
    } failures[] = {
        {"--level " + bad, bad + ": actor \"A\": \"class\": no class \"/Script/Engine.Nothing\"\n"},
        {"--level Nowhere", "content/levels/Nowhere.json: unknown level \"Nowhere\"\n"},
    };
    for (const auto& f : failures) {
        const std::string err = RunGame(f.arguments, "2>&1 >/dev/null", code);
        EXPECT_EQ(code, 1) << f.arguments;
        ASSERT_GE(err.size(), f.line.size()) << err;
        EXPECT_EQ(err.substr(err.size() - f.line.size()), f.line) << err;
    }
}

// Every value of the command line is checked: a usage error (exit 2) rather than a run that ends
// at once, never ends, or cannot allocate its picture.
TEST(HeadlessTest, AbsurdTimesAndSizesAreUsageErrors) {
    const struct {
        std::string arguments, line;
    } cases[] = {
        {"--until nan", R"(veska --headless: --until: expected seconds from 0 to 86400, got "nan")"},
        {"--until inf", R"(veska --headless: --until: expected seconds from 0 to 86400, got "inf")"},
        {"--until -1", R"(veska --headless: --until: expected seconds from 0 to 86400, got "-1")"},
        {"--until 1e9", R"(veska --headless: --until: expected seconds from 0 to 86400, got "1e9")"},
        {"--until 0x10", R"(veska --headless: --until: expected seconds from 0 to 86400, got "0x10")"},
        {"--window-size 100000x100000 --screenshot 0:never.png",
         R"(veska --headless: --window-size: expected WIDTHxHEIGHT of 1 to 8192 pixels each, got "100000x100000")"},
        {"--window-size 99999999999x1", R"(veska --headless: --window-size: expected WIDTHxHEIGHT of 1 to 8192 pixels each, got "99999999999x1")"},
        {"--screenshot nan:never.png", R"(veska --headless: --screenshot: expected TIME:FILE with TIME in seconds, got "nan:never.png")"},
    };
    for (const auto& c : cases) {
        int code = 0;
        const std::string err = RunGame(c.arguments, "2>&1 >/dev/null", code);
        EXPECT_EQ(code, 2) << c.arguments;
        EXPECT_EQ(err.substr(0, err.find('\n')), c.line);
    }
}

// The promise of the README for files no level could be: one line naming the file, exit 1.
TEST(HeadlessTest, ALevelFileThatCannotBeALevelGivesOneLine) {
    const fs::path dir = TestFolder("headless");
    fs::create_directories(dir / "Folder.json");
    std::ofstream(dir / "Empty.json").flush();
    std::ofstream(dir / "Deep.json") << std::string(100000, '[') << std::string(100000, ']');
    std::ofstream(dir / "Huge.json") << R"({"actors": [{"name": "W", "class": "/Game/Blueprints/Terminals/TerminalA.TerminalA_C",
        "values": {"TerminalUnlockCost": 1e12}}]})";
    const struct {
        std::string file, error;
    } cases[] = {
        {"Folder.json", ": not a regular file"},
        {"Empty.json", ": not valid JSON: "},
        {"Deep.json", ": not valid JSON: nested deeper than 64 levels"},
        {"Huge.json", R"(: actor "W": member "TerminalUnlockCost": expected an integer, got 1000000000000.0)"},
    };
    for (const auto& c : cases) {
        const std::string path = (dir / c.file).string();
        int code = 0;
        const std::string err = RunGame("--level " + path, "2>&1 >/dev/null", code);
        EXPECT_EQ(code, 1) << c.file;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(err.rfind(path + c.error, 0), 0u) << err;
    }
}

TEST(HeadlessTest, PlaysTimedInputsIntoTheLogFileAndStopsAtALevel) {
    const fs::path dir = TestFolder("timed-inputs");
    const std::string play = (dir / "pause.play").string();
    const std::string log = (dir / "run.log").string();
    std::ofstream(play) << "# pause the room before its own script does\n0.5 tap Pause\n";
    int code = 0;
    const std::string out = RunGame("--level DemoRoom --until 0.9 --play " + play + " --log " + log, "2>/dev/null", code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, "");  // everything went to the log file
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("] call: SetGamePaused true"), std::string::npos) << text;
    EXPECT_EQ(text.find("engine: quit"), std::string::npos) << text;  // the room's own quit comes at 1 s
    EXPECT_NE(text.find("engine: run ended in level DemoRoom"), std::string::npos) << text;

    // --until-level ends the run in the frame that opens the level.
    const std::string menu = RunGame("--level Demo --until-level DemoRoom", "2>/dev/null", code);
    EXPECT_EQ(code, 0);
    EXPECT_NE(menu.find("[   2.000] level: opened DemoRoom"), std::string::npos) << menu;
    EXPECT_NE(menu.find("[   2.000] engine: run ended in level DemoRoom"), std::string::npos) << menu;
    EXPECT_EQ(menu.find("SetGamePaused"), std::string::npos) << menu;
}

// An output that cannot be written fails the run with one line naming it: a log cut by a full
// disk, a log on a full standard output, a log or picture that would go to a FIFO (which would
// block the run) or a device. Nothing here may wait: each run has a time limit.
TEST(HeadlessTest, OutputsThatCannotBeWrittenFailTheRunWithOneLine) {
    const fs::path dir = TestFolder("outputs");
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string log = (dir / "cut.log").string();
    const std::string limit = "timeout 30 ";
    // A file-size limit of one block stands for a full disk; the signal it raises is ignored so
    // that the write fails instead.
    const std::string fullDisk = "ulimit -f 1; trap '' XFSZ; " + limit;
    const struct {
        std::string prefix, arguments, streams, line;
    } cases[] = {
        {fullDisk, "--until 30 --log " + log, "2>&1 >/dev/null", log + ": cannot be written: File too large"},
        {limit, "--until 3 --log -", "2>&1 >/dev/full", "standard output: cannot be written: No space left on device"},
        {limit, "--until 3", "2>&1 >/dev/full", "standard output: cannot be written: No space left on device"},
        {limit, "--until 1 --log " + fifo, "2>&1 >/dev/null", fifo + ": not a regular file"},
        {limit, "--until 1 --log /dev/full", "2>&1 >/dev/null", "/dev/full: not a regular file"},
        {limit, "--until 1 --screenshot 0.5:" + fifo, "2>&1 >/dev/null", fifo + ": not a regular file"},
        {limit, "--level Screens --until 1 --screenshot-widget Uniforms:0.5:" + fifo, "2>&1 >/dev/null", fifo + ": not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments + " " + c.streams);
        int code = 0;
        const std::string err = RunGame(c.arguments, c.streams.c_str(), code, c.prefix);
        EXPECT_EQ(code, 1) << err;
        // The engine log's own lines ("LogScript: ...") aside, the error is the one line.
        std::vector<std::string> lines;
        std::istringstream in(err);
        for (std::string line; std::getline(in, line);)
            if (!line.starts_with("Log")) lines.push_back(line);
        EXPECT_EQ(lines, std::vector<std::string>{c.line}) << err;
    }
    ASSERT_TRUE(fs::exists(fifo)) << "an output that failed is removed only when it is a regular file";
    int code = 0;
    RunGame("--until 2 --log " + log, "2>/dev/null", code, limit);
    EXPECT_EQ(code, 0) << "the same log, with room";
}

}  // namespace
}  // namespace veska::test

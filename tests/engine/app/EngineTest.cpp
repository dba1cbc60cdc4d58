// The engine loop: start-up from the content folder, travel and quit at the end of the frame, the
// game instance kept across levels, console variables and game user settings; and the headless
// front-end as a process.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "../content/LevelFixtures.h"
#include "engine/app/Engine.h"
#include "engine/app/GameUserSettings.h"
#include "engine/core/EventLog.h"
#include "engine/world/GameInstance.h"
#include "engine/world/World.h"

namespace veska::test {
namespace {

namespace fs = std::filesystem;

// A content folder of its own: an empty manifest, a configuration and the two fixture levels.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        dir = fs::path(::testing::TempDir()) / ("engine-" + std::to_string(::getpid())) / "content";
        fs::create_directories(dir / "levels");
        std::ofstream(dir / "assets.json") << R"({"assets": []})";
        std::ofstream(dir / "config.json") << R"({"gameInstanceClass": "/Script/Engine.GameInstance", "startLevel": "Fixture",
            "input": {"actions": {"Pause": ["P"]}}})";
        for (const char* level : {"Fixture.json", "Second.json"})
            fs::copy_file(fs::path(VESKA_TEST_DATA_DIR) / "levels" / level, dir / "levels" / level, fs::copy_options::overwrite_existing);
        MakeFixturePicture();
        engine.PreInit({dir.string(), ""});
    }
    fs::path dir;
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
    EXPECT_TRUE(events::WasRecorded("level", "opened Second"));

    // An unknown level keeps the current one.
    engine.OpenLevel("Nowhere");
    engine.Tick(1.f / 60.f);
    EXPECT_EQ(engine.CurrentLevelName(), "Second");

    EXPECT_TRUE(engine.ExecuteConsoleCommand("r.DefaultFeature.MotionBlur 0"));
    EXPECT_EQ(engine.Console().GetInt("r.DefaultFeature.MotionBlur"), 0);
    EXPECT_FALSE(engine.ExecuteConsoleCommand("r.NoSuchThing 1"));
    EXPECT_TRUE(engine.ExecuteConsoleCommand("quit"));
    EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(EngineTest, LevelScriptInputPausesTheWorld) {
    std::string error;
    ASSERT_TRUE(engine.Init(error)) << error;
    engine.InputKey("P", true);
    EXPECT_TRUE(engine.GetWorld()->IsPaused());
    EXPECT_EQ(Journal().back(), "fired at Beta");
}

TEST_F(EngineTest, GameUserSettingsApplyWhatWasStored) {
    std::string error;
    ASSERT_TRUE(engine.Init(error)) << error;
    GameUserSettings* settings = GameUserSettings::GetGameUserSettings();
    ASSERT_EQ(settings, engine.GetGameUserSettings());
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

// Runs the game; `streams` picks what comes back ("2>/dev/null" for stdout, "2>&1 >/dev/null" for stderr).
std::string RunGame(const std::string& arguments, const char* streams, int& exitCode) {
    const std::string command = std::string(VESKA_BINARY) + " --headless " + arguments + " " + streams;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    exitCode = WEXITSTATUS(::pclose(pipe));
    return out;
}

TEST(HeadlessTest, PrintsTheEventLogAndFailsOnABadLevel) {
    int code = 0;
    const std::string demo = RunGame("--until 30", "2>/dev/null", code);
    EXPECT_EQ(code, 0) << demo;
    EXPECT_NE(demo.find("level: opened Demo"), std::string::npos) << demo;
    EXPECT_NE(demo.find("engine: quit"), std::string::npos) << demo;

    const std::string bad = ::testing::TempDir() + "/BadLevel.json";
    std::ofstream(bad) << R"({"actors": [{"name": "A", "class": "/Script/Engine.Nothing"}]})";
    const std::string err = RunGame("--level " + bad, "2>&1 >/dev/null", code);
    EXPECT_EQ(code, 1);
    const std::string line = bad + ": actor \"A\": \"class\": no class \"/Script/Engine.Nothing\"\n";
    ASSERT_GE(err.size(), line.size());
    EXPECT_EQ(err.substr(err.size() - line.size()), line) << err;
}

}  // namespace
}  // namespace veska::test

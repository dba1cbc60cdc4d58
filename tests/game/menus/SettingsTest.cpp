// The settings screen through its buttons' events, as the tree binds them: each choice applied at
// once with what the engine holds for the other setting, the sounds of each button, the player
// options, "Main Menu", and what happens without a settings object or with another game instance.
#include <gtest/gtest.h>

#include "engine/app/GameUserSettings.h"
#include "game/menus/MainMenu.h"
#include "game/menus/Settings.h"
#include "tests/game/menus/MenuWorldFixture.h"

namespace veska::test {
namespace {

// Each test starts with one settings screen shown over a world that has no player yet. Clicks and
// hovers broadcast the button's event directly, with no Step() in between, so whatever a test
// checks must have happened inside the broadcast itself. Results are read from three places: the
// applied values and counters of the engine's settings object, the screen's own members, and the
// sound and request logs.
class SettingsTest : public MenuWorldTest {
protected:
    // The base SetUp has to run first, because Show() creates the widget in the world made there
    // and adds it to the viewport of its services.
    void SetUp() override {
        MenuWorldTest::SetUp();
        settings = Show<game::Settings>();
        ASSERT_NE(settings, nullptr);
    }
    Button* ButtonNamed(const std::string& name) const { return Cast<Button>(settings->GetWidgetFromName(Name(name))); }
    // The assertion guards the dereference. Being fatal, it returns from this helper but not from
    // the calling test, which carries on with a failure recorded under the button's name.
    void Click(const std::string& name) {
        Button* b = ButtonNamed(name);
        ASSERT_NE(b, nullptr) << name;
        b->OnClicked.Broadcast();
    }
    void Hover(const std::string& name) {
        Button* b = ButtonNamed(name);
        ASSERT_NE(b, nullptr) << name;
        b->OnHovered.Broadcast();
    }
    // Reads a member through reflection, so the table below can give members as text. An unknown
    // name yields -1 in all three fields, which matches no row and so fails the comparison instead
    // of crashing.
    IntVector Member(const std::string& name) const {
        const Property* p = settings->FindProperty(Name(name));
        return p ? *p->ValuePtrAs<IntVector>(settings) : IntVector{-1, -1, -1};
    }
    // Dereferences the services' current settings object, so it must not be called while that
    // reference is null.
    GameUserSettings& Engine() { return *services.settings; }

    game::Settings* settings = nullptr;
};

TEST_F(SettingsTest, EachResolutionButtonAppliesItsSizeSilentlyWithTheHeldWindowMode) {
    struct Row {
        const char* button;
        int32_t width, height;
        const char* member;
    };
    // One row per button: its name, the size it must apply, and the screen member that must hold
    // that size after the click.
    const Row rows[] = {
        {"Button_0", 1024, 768, "K2Node_MakeStruct_IntVector17"},  {"Button_1", 1280, 720, "K2Node_MakeStruct_IntVector16"},
        {"Button_2", 1280, 768, "K2Node_MakeStruct_IntVector14"},  {"Button_3", 1280, 800, "K2Node_MakeStruct_IntVector15"},
        {"Button_4", 1280, 1024, "K2Node_MakeStruct_IntVector"},   {"Button_5", 1360, 768, "K2Node_MakeStruct_IntVector2"},
        {"Button_6", 1366, 768, "K2Node_MakeStruct_IntVector3"},   {"Button_7", 1440, 900, "K2Node_MakeStruct_IntVector4"},
        {"Button_8", 1536, 864, "K2Node_MakeStruct_IntVector5"},   {"Button_9", 1600, 900, "K2Node_MakeStruct_IntVector6"},
        {"Button_10", 1680, 1050, "K2Node_MakeStruct_IntVector7"}, {"Button_11", 1920, 1080, "K2Node_MakeStruct_IntVector8"},
        {"Button_12", 1920, 1200, "K2Node_MakeStruct_IntVector9"}, {"Button_13", 2560, 1080, "K2Node_MakeStruct_IntVector10"},
        {"Button_14", 2560, 1440, "K2Node_MakeStruct_IntVector11"}, {"Button_15", 3440, 1440, "K2Node_MakeStruct_IntVector12"},
        {"Button_16", 3840, 2160, "K2Node_MakeStruct_IntVector13"},
    };
    // This mode differs from the screen's own FullScreenMode, which stays Fullscreen. A click that
    // applied the screen's member in place of the engine's held mode would therefore fail in the
    // first row.
    Engine().SetFullscreenMode(EWindowMode::WindowedFullscreen);  // held, never chosen by this screen
    // Counting from the value before the loop and raising it by one per row proves that each click
    // applies exactly once, neither skipping nor repeating.
    int applications = Engine().GetApplied().resolutionApplications;
    for (const Row& row : rows) {
        Click(row.button);
        EXPECT_EQ(Engine().GetApplied().resolution, (IntPoint{row.width, row.height})) << row.button;
        EXPECT_EQ(Engine().GetApplied().windowMode, EWindowMode::WindowedFullscreen) << row.button;
        EXPECT_EQ(Engine().GetApplied().resolutionApplications, ++applications) << row.button;
        // The size goes into X and Y with Z left at 0, so Button_11 gives {1920, 1080, 0} both in
        // its own member and in ScreenRes.
        EXPECT_EQ(Member(row.member), (IntVector{row.width, row.height, 0})) << row.button;
        EXPECT_EQ(settings->ScreenRes, (IntVector{row.width, row.height, 0})) << row.button;
    }
    EXPECT_EQ(settings->FullScreenMode, EWindowMode::Fullscreen);  // untouched
    EXPECT_TRUE(Sounds().empty());
}

// The example of the screen: each click applies at once, with whatever the engine holds for the other setting.
TEST_F(SettingsTest, WindowModeAndResolutionApplyInEitherOrder) {
    Click("Screen-Full");
    EXPECT_EQ(Engine().GetApplied().resolution, (IntPoint{1280, 720}));  // the size the engine held
    EXPECT_EQ(Engine().GetApplied().windowMode, EWindowMode::Fullscreen);
    Click("Button_11");
    EXPECT_EQ(Engine().GetApplied().resolution, (IntPoint{1920, 1080}));
    EXPECT_EQ(Engine().GetApplied().windowMode, EWindowMode::Fullscreen);

    // Choosing another size before going windowed shows that the window button takes the latest
    // held size: 1600x900 is expected below, not the earlier 1920x1080.
    Click("Button_9");
    EXPECT_EQ(Engine().GetApplied().windowMode, EWindowMode::Fullscreen);
    Click("Screen-Window");
    EXPECT_EQ(Engine().GetApplied().resolution, (IntPoint{1600, 900}));
    EXPECT_EQ(Engine().GetApplied().windowMode, EWindowMode::Windowed);
    EXPECT_EQ(settings->FullScreenMode, EWindowMode::Windowed);
    // A second click applies the same again, with its sound again.
    Click("Screen-Window");
    // Five clicks, five applications: Screen-Full, Button_11, Button_9 and Screen-Window twice.
    // Just three sounds follow, since the two size buttons are silent.
    EXPECT_EQ(Engine().GetApplied().resolutionApplications, 5);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{kClick, kClick, kClick}));
}

TEST_F(SettingsTest, APresetSetsAllSixQualitiesAndLeavesTheViewDistance) {
    // Level 1 equals the Medium preset, so the Low, High and Ultra passes are the ones that would
    // expose a preset overwriting the view distance.
    Engine().SetViewDistanceQuality(1);
    for (int32_t level : {0, 1, 2, 3}) {
        // Indexed by level, so the order of the names is the mapping: Quality_Low is 0 and
        // Quality_Ultra is 3.
        const char* button[] = {"Quality_Low", "Quality_Medium", "Quality_High", "Quality_Ultra"};
        ForgetSounds();
        Click(button[level]);
        const GameUserSettings::Applied& applied = Engine().GetApplied();
        for (int32_t quality : {applied.antiAliasing, applied.foliage, applied.postProcess, applied.shadow, applied.texture, applied.effects})
            EXPECT_EQ(quality, level) << button[level];
        EXPECT_EQ(applied.viewDistance, 1) << "the held view distance, not the preset's level";
        EXPECT_EQ(Sounds(), std::vector<std::string>{kClick}) << button[level];
    }
    // One application per preset click, and none of them touches the resolution counter.
    EXPECT_EQ(Engine().GetApplied().nonResolutionApplications, 4);
    EXPECT_EQ(Engine().GetApplied().resolutionApplications, 0);
}

TEST_F(SettingsTest, SeventeenButtonsSoundOnHoverTheOthersAreSilent) {
    const std::vector<std::string> sounding = {"Back", "Quality_Low", "Quality_Medium", "Quality_High", "Quality_Ultra", "Screen-Window",
                                               "Screen-Full", "Button_0", "Button_1", "Button_2", "Button_3", "Button_4", "Button_5",
                                               "Button_6", "Button_7", "Button_8", "Button_9"};
    const std::vector<std::string> silent = {"Button_10", "Button_11", "Button_12", "Button_13", "Button_14", "Button_15", "Button_16",
                                             "MotionBlur_On", "MotionBlur_Off", "InvertMouseOn", "InvertMouseOff"};
    for (const std::string& name : sounding) {
        ForgetSounds();
        Hover(name);
        EXPECT_EQ(Sounds(), std::vector<std::string>{kHover}) << name;
    }
    // A misspelt name cannot pass here as silence, because Hover() fails when the button is not
    // found.
    for (const std::string& name : silent) {
        ForgetSounds();
        Hover(name);
        EXPECT_TRUE(Sounds().empty()) << name;
    }
}

TEST_F(SettingsTest, MotionBlurRunsItsCommandAndWritesTheOption) {
    Click("MotionBlur_On");
    EXPECT_TRUE(instance->MotionBlur);
    Click("MotionBlur_Off");
    EXPECT_FALSE(instance->MotionBlur);
    EXPECT_EQ(services.requests, (std::vector<std::string>{"console r.DefaultFeature.MotionBlur 1", "console r.DefaultFeature.MotionBlur 0"}));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{kClick, kClick}));
}

TEST_F(SettingsTest, InvertMouseWritesTheOptionOnlyAndLeavesThePlayer) {
    // Play begins inside PlacePlayer(), before the click, so the player has already read the
    // option by the time it changes.
    PlacePlayer(false);
    Click("InvertMouseOn");
    EXPECT_TRUE(instance->InvertMouse);
    EXPECT_FALSE(player->isInverted);  // the player reads the option when play begins
    Click("InvertMouseOff");
    EXPECT_FALSE(instance->InvertMouse);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{kClick, kClick}));
    EXPECT_TRUE(services.requests.empty());
}

// With another game instance the blur command still runs (it comes before the test), silently; the
// inversion does nothing at all.
TEST_F(SettingsTest, AnotherGameInstanceKeepsOnlyTheConsoleCommand) {
    // The screen already exists when the world changes to the other instance. The fixture's own
    // instance stays alive as a bystander, and its MotionBlur is set to true so that a stray write
    // by the Off button would show.
    UseEngineGameInstance();
    instance->MotionBlur = true;
    Click("MotionBlur_Off");
    Click("InvertMouseOn");
    EXPECT_EQ(services.requests, std::vector<std::string>{"console r.DefaultFeature.MotionBlur 0"});
    EXPECT_TRUE(instance->MotionBlur);
    EXPECT_FALSE(instance->InvertMouse);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(SettingsTest, WithoutASettingsObjectOnlyTheClickSoundsRemain) {
    // Keeps a reference to the settings object while the services have none, so the same object
    // can be put back and inspected.
    ObjectRef<GameUserSettings> held = services.settings;
    services.settings = nullptr;
    Click("Button_11");
    // The choice is still stored in the screen's member although there is nothing to apply it to.
    EXPECT_EQ(settings->ScreenRes, (IntVector{1920, 1080, 0}));
    Click("Screen-Full");
    EXPECT_EQ(settings->FullScreenMode, EWindowMode::Fullscreen);
    Click("Quality_Low");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{kClick, kClick}));
    // Must come before the Engine() calls below. The zero counters then show that the earlier
    // clicks neither reached this object nor were saved up for its return.
    services.settings = held;
    EXPECT_EQ(Engine().GetApplied().resolutionApplications, 0);
    EXPECT_EQ(Engine().GetApplied().nonResolutionApplications, 0);
    EXPECT_EQ(Engine().GetFullscreenMode(), EWindowMode::Windowed);
}

TEST_F(SettingsTest, MainMenuLeavesExactlyOneNewMainMenu) {
    // A second settings screen on top shows that Back clears the whole viewport, not just the
    // screen it belongs to.
    auto* other = Show<game::Settings>();
    ASSERT_EQ(services.Viewport().Widgets().size(), 2u);
    Click("Back");
    const std::vector<UserWidget*> shown = services.Viewport().Widgets();
    // Fatal because front() on an empty list would be undefined.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(Cast<game::MainMenu>(shown.front()), nullptr);
    EXPECT_FALSE(settings->IsInViewport());
    EXPECT_FALSE(other->IsInViewport());
    // Checked before the clicks below, as Screen-Window would add another click sound.
    EXPECT_EQ(Sounds(), std::vector<std::string>{kClick});
    // A second settings screen starts from the defaults, whatever the first chose.
    Click("Button_16");
    Click("Screen-Window");
    auto* again = Show<game::Settings>();
    // The first screen now holds 3840x2160 and Windowed, yet the new one has a zero size and
    // Fullscreen, so these choices belong to each widget object and are not shared.
    EXPECT_EQ(again->ScreenRes, IntVector{});
    EXPECT_EQ(again->FullScreenMode, EWindowMode::Fullscreen);
    // The trailing space matters: the value is appended to this text, giving
    // "r.DefaultFeature.MotionBlur 1" or the same ending in 0.
    EXPECT_EQ(again->MotionBlurString, "r.DefaultFeature.MotionBlur ");
    EXPECT_FALSE(again->bCanEverTick);
    EXPECT_FALSE(again->bCanEverPaint);
}

}  // namespace
}  // namespace veska::test

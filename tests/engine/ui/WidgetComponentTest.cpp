// In-world screens: when a widget component makes its widget, where the interaction ray lands in
// widget units, clicks through the pointer of a widget-interaction component, and screenshots of
// an in-world screen through the headless front-end.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>

#include "UiTestWidgets.h"
#include "game/module/RunVeska.h"
#include "engine/app/Headless.h"
#include "engine/content/LevelLoader.h"
#include "engine/content/NullLevelScriptHost.h"
#include "engine/object/Class.h"
#include "engine/render/CpuCanvas.h"
#include "engine/ui/WidgetComponent.h"
#include "engine/ui/WidgetInteractionComponent.h"
#include "engine/world/ShapeComponent.h"
#include "engine/world/World.h"

namespace veska::test {

// A pawn whose widget interaction points along the pawn's forward axis.
class AimPawn : public Pawn {
    VESKA_CLASS(AimPawn, Pawn)

public:
    AimPawn() {
        SetRootComponent(CreateDefaultSubobject<SphereComponent>("Body"));  // the ray must not stop at its own owner
        auto* interaction = CreateDefaultSubobject<WidgetInteractionComponent>("WidgetInteraction");
        interaction->SetupAttachment(GetRootComponent());
        Interaction = interaction;
    }
    ObjectRef<WidgetInteractionComponent> Interaction;
};

VESKA_IMPLEMENT_CLASS(AimPawn, "/Script/VeskaScreenTests", "AimPawn", "Engine", 0)
void AimPawn::RegisterReflection(ClassBuilder<AimPawn>&) {}

class Wall : public Actor {
    VESKA_CLASS(Wall, Actor)

public:
    Wall() {
        auto* box = CreateDefaultSubobject<BoxComponent>("Box");
        box->BoxExtent = {1.f, 200.f, 200.f};
        box->SetCollisionProfileName("BlockAll");
        SetRootComponent(box);
    }
};

VESKA_IMPLEMENT_CLASS(Wall, "/Script/VeskaScreenTests", "Wall", "Engine", 0)
void Wall::RegisterReflection(ClassBuilder<Wall>&) {}

namespace {

namespace fs = std::filesystem;

const char* kLevel = R"({
  "actors": [
    {"name": "Stand", "class": "/Script/VeskaScreenTests.ScreenStand", "location": [0, 0, 0]},
    {"name": "Player", "class": "/Script/VeskaScreenTests.AimPawn", "location": [100, 0, 50], "rotation": [0, 180, 0]}
  ],
  "player": "Player"
})";

// The same level with the test screen in the viewport as well.
const char* kViewportLevel = R"({
  "actors": [
    {"name": "Stand", "class": "/Script/VeskaScreenTests.ScreenStand", "location": [0, 0, 0]},
    {"name": "Player", "class": "/Script/VeskaScreenTests.AimPawn", "location": [100, 0, 50], "rotation": [0, 180, 0]}
  ],
  "player": "Player",
  "script": {"beginPlay": [
    {"do": "createWidget", "class": "/Game/Tests/UI/TestScreen.TestScreen_C", "as": "menu"},
    {"do": "addToViewport", "widget": "$menu"}
  ]}
})";

// The level above, loaded in the engine's order; the pawn stands 100 units in front of the screen.
class WidgetComponentTest : public ::testing::Test {
public:
    void SetUp() override {
        ProcessDeferredRegistrations();
        LevelFile file;
        std::string error;
        ASSERT_TRUE(ReadLevelJson(nlohmann::json::parse(kLevel), "ScreenLevel.json", file, error)) << error;
        level = LoadLevel(file, nullptr, error);
        ASSERT_TRUE(level) << error;
        BeginLevel(*level, host);
        world = level->world;
        stand = Cast<ScreenStand>(FindObjectIn(world, Name("Stand")));
        pawn = Cast<AimPawn>(FindObjectIn(world, Name("Player")));
        ASSERT_TRUE(stand && pawn);
        screen = Cast<TestScreen>(stand->Screen->GetUserWidgetObject().Get());
        ASSERT_NE(screen, nullptr);
        pointer = pawn->Interaction.Get();
    }
    void TearDown() override {
        if (level) UnloadLevel(*level);
    }
    // Stands the pawn 100 units in front of the upright screen, aiming square at a widget point.
    // Computed by hand: widget x runs along world -Y, widget y down world Z, 0.1 units each.
    void AimAt(Vector2D widgetPoint) {
        pawn->SetActorLocation({100.f, (500.f - widgetPoint.X) * 0.1f, 50.f + (250.f - widgetPoint.Y) * 0.1f});
        Frame();
    }
    void Frame() { world->Tick(1.f / 60.f); }
    void Click() {
        pointer->PressPointerKey(Key(Name("LeftMouseButton")));
        pointer->ReleasePointerKey(Key(Name("LeftMouseButton")));
    }

    NullLevelScriptHost host;
    std::unique_ptr<LoadedLevel> level;
    World* world = nullptr;
    ScreenStand* stand = nullptr;
    AimPawn* pawn = nullptr;
    TestScreen* screen = nullptr;
    WidgetInteractionComponent* pointer = nullptr;
};

TEST_F(WidgetComponentTest, WidgetIsMadeAfterConstructionScriptsAndBeforeBeginPlay) {
    EXPECT_FALSE(stand->WidgetAtConstruction);
    EXPECT_EQ(stand->ConstructsAtBeginPlay, 1);
    EXPECT_EQ(screen->PreConstructs, 1);
    EXPECT_EQ(screen->GetOuter(), world);  // freed with the level
    // A second pass (a re-run of the phase) neither replaces nor reconstructs it.
    world->InitializeWidgetComponents();
    EXPECT_EQ(stand->Screen->GetUserWidgetObject().Get(), screen);
    EXPECT_EQ(screen->Constructs, 1);

    // Reachable by name, as the game's scripts call it.
    ParamBlock block(*stand->Screen->FindFunction("GetUserWidgetObject"));
    stand->Screen->CallFunctionByName("GetUserWidgetObject", block);
    EXPECT_EQ(block.Get<ObjectRef<UserWidget>>("ReturnValue").Get(), screen);

    // A screen spawned into a running world gets its widget before its begin play as well.
    auto* late = world->SpawnActor<ScreenStand>("Late");
    EXPECT_FALSE(late->WidgetAtConstruction);
    EXPECT_EQ(late->ConstructsAtBeginPlay, 1);
}

TEST_F(WidgetComponentTest, WidgetTicksEveryFrameAlsoWhilePaused) {
    world->TickWidgetComponents(0.25f);
    EXPECT_FLOAT_EQ(screen->TickedTime, 0.25f);
    world->SetGamePaused(true);
    world->TickWidgetComponents(0.25f);
    EXPECT_FLOAT_EQ(screen->TickedTime, 0.5f);  // real-time policy
    stand->Screen->TimingPolicy = EWidgetTimingPolicy::GameTime;
    world->TickWidgetComponents(0.25f);
    EXPECT_FLOAT_EQ(screen->TickedTime, 0.5f);
    world->SetGamePaused(false);
    stand->Screen->SetHiddenInGame(true, false);
    world->TickWidgetComponents(0.25f);
    EXPECT_FLOAT_EQ(screen->TickedTime, 0.5f);  // not drawn, not ticked
}

TEST_F(WidgetComponentTest, HitLocationIsInWidgetUnits) {
    struct Case {
        const char* what;
        Rotator standRotation;
        Vector screenScale;
        Vector2D pivot;
        Vector pawnLocation;
        float pawnYaw;
        Vector2D expected;
    };
    const Case cases[] = {
        {"centre", {}, {0.1f, 0.1f, 0.1f}, {0.5f, 0.5f}, {100.f, 0.f, 50.f}, 180.f, {500.f, 250.f}},
        // 20 units to the viewer's right (world -Y) and 10 up: 200 and -100 widget units.
        {"offset", {}, {0.1f, 0.1f, 0.1f}, {0.5f, 0.5f}, {100.f, -20.f, 60.f}, 180.f, {700.f, 150.f}},
        {"scale", {}, {0.2f, 0.2f, 0.2f}, {0.5f, 0.5f}, {100.f, -20.f, 60.f}, 180.f, {600.f, 200.f}},
        // Turned like the workstations' screens: facing +Y, so the viewer's right is +X.
        {"turned", {0.f, 90.f, 0.f}, {0.11875f, 0.11875f, 0.11875f}, {0.5f, 0.5f}, {11.875f, 100.f, 44.0625f}, -90.f, {600.f, 300.f}},
        {"pivot at the corner", {}, {0.1f, 0.1f, 0.1f}, {0.f, 0.f}, {100.f, -3.f, 46.f}, 180.f, {30.f, 40.f}},
        // From behind the quad (it is hit from both sides): the same point of the widget.
        {"behind", {}, {0.1f, 0.1f, 0.1f}, {0.5f, 0.5f}, {-100.f, -20.f, 60.f}, 0.f, {700.f, 150.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stand->K2_SetActorRotation(c.standRotation, false);
        stand->Screen->SetRelativeScale3D(c.screenScale);
        stand->Screen->Pivot = c.pivot;
        pawn->SetActorLocation(c.pawnLocation);
        pawn->K2_SetActorRotation({0.f, c.pawnYaw, 0.f}, false);
        Frame();
        EXPECT_EQ(pointer->GetHoveredWidgetComponent().Get(), stand->Screen.Get());
        EXPECT_NEAR(pointer->Get2DHitLocation().X, c.expected.X, 0.05f);
        EXPECT_NEAR(pointer->Get2DHitLocation().Y, c.expected.Y, 0.05f);
        // Through call by name, as the screens read it.
        ParamBlock block(*pointer->FindFunction("Get2DHitLocation"));
        pointer->CallFunctionByName("Get2DHitLocation", block);
        EXPECT_NEAR(block.Get<Vector2D>("ReturnValue").X, c.expected.X, 0.05f);
    }
}

TEST_F(WidgetComponentTest, ClickGoesThroughTheHitTestInvisibleCursor) {
    AimAt({160.f, 120.f});  // under the cursor image and the button beneath it
    EXPECT_TRUE(pointer->IsOverHitTestVisibleWidget());
    EXPECT_EQ(screen->Hovers, 1);
    Click();
    EXPECT_EQ(screen->Clicks, 1);

    // A key already held is not pressed again; keys other than the left button click nothing.
    pointer->PressPointerKey(Key(Name("LeftMouseButton")));
    pointer->PressPointerKey(Key(Name("LeftMouseButton")));
    pointer->ReleasePointerKey(Key(Name("LeftMouseButton")));
    pointer->ReleasePointerKey(Key(Name("LeftMouseButton")));
    EXPECT_EQ(screen->Clicks, 2);
    pointer->PressPointerKey(Key(Name("RightMouseButton")));
    pointer->ReleasePointerKey(Key(Name("RightMouseButton")));
    EXPECT_EQ(screen->Clicks, 2);

    // A visible image on top takes the press instead.
    screen->CursorVisibility = ESlateVisibility::Visible;
    Click();
    EXPECT_EQ(screen->Clicks, 2);
}

TEST_F(WidgetComponentTest, ClickNeedsPressAndReleaseOverTheSameButton) {
    AimAt({120.f, 105.f});
    pointer->PressPointerKey(Key(Name("LeftMouseButton")));
    EXPECT_TRUE(screen->OkButton->IsPressed());
    AimAt({700.f, 300.f});  // still on the screen, off the button
    EXPECT_FALSE(screen->OkButton->IsHovered());
    pointer->ReleasePointerKey(Key(Name("LeftMouseButton")));
    EXPECT_EQ(screen->Clicks, 0);
    EXPECT_FALSE(screen->OkButton->IsPressed());

    pointer->PressPointerKey(Key(Name("LeftMouseButton")));
    AimAt({120.f, 105.f});
    pointer->ReleasePointerKey(Key(Name("LeftMouseButton")));
    EXPECT_EQ(screen->Clicks, 0);

    // Pressed on the button, then the aim leaves the screen altogether before the release.
    pointer->PressPointerKey(Key(Name("LeftMouseButton")));
    pawn->K2_SetActorRotation({0.f, 0.f, 0.f}, false);
    Frame();
    pointer->ReleasePointerKey(Key(Name("LeftMouseButton")));
    EXPECT_EQ(screen->Clicks, 0);
}

TEST_F(WidgetComponentTest, NothingIsHitAimingAwayOutOfRangeOrBehindAWall) {
    struct Case {
        const char* what;
        std::function<void(WidgetComponentTest&)> arrange;
    };
    const Case cases[] = {
        {"aiming away", [](WidgetComponentTest& t) { t.pawn->K2_SetActorRotation({0.f, 0.f, 0.f}, false); }},
        {"out of range", [](WidgetComponentTest& t) { t.pointer->InteractionDistance = 99.f; }},
        {"past the edge", [](WidgetComponentTest& t) { t.pawn->SetActorLocation({100.f, 0.f, 76.f}); }},
        {"hidden", [](WidgetComponentTest& t) { t.stand->Screen->SetVisibility(false, false); }},
        {"hit testing off", [](WidgetComponentTest& t) { t.pointer->bEnableHitTesting = false; }},
        {"behind a wall", [](WidgetComponentTest& t) { 
             Transform at;
             at.Location = {50.f, 0.f, 50.f};
             t.world->SpawnActor<Wall>("Wall", at);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();  // a fresh level for each case
        level.reset();
        SetUp();
        AimAt({160.f, 120.f});
        const Vector2D before = pointer->Get2DHitLocation();
        ASSERT_EQ(pointer->GetHoveredWidgetComponent().Get(), stand->Screen.Get());
        c.arrange(*this);
        Frame();
        EXPECT_EQ(pointer->GetHoveredWidgetComponent().Get(), nullptr);
        EXPECT_FALSE(pointer->IsOverHitTestVisibleWidget());
        EXPECT_FALSE(screen->OkButton->IsHovered());
        Click();
        EXPECT_EQ(screen->Clicks, 0);
        // The last hit location stays for the screens that read it.
        EXPECT_EQ(pointer->Get2DHitLocation(), before);
    }
}

TEST(WidgetScreenshotTest, HeadlessPaintsTheScreenAtItsDrawSizeAndTheViewport) {
    ProcessDeferredRegistrations();
    const fs::path dir = fs::path(::testing::TempDir()) / ("screens-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string levelFile = (dir / "ScreenLevel.json").string();
    std::ofstream(levelFile) << kViewportLevel;
    const std::string screenPng = (dir / "screen.png").string();
    const std::string viewportPng = (dir / "viewport.png").string();
    const std::string widgetArg = "Stand:0.5:" + screenPng;
    const std::string viewportArg = "0.5:" + viewportPng;
    const std::string log = (dir / "run.log").string();
    const char* argv[] = {"veska", "--headless", "--level", levelFile.c_str(), "--until", "1", "--window-size", "960x540",
                          "--screenshot-widget", widgetArg.c_str(), "--screenshot", viewportArg.c_str(), "--log", log.c_str()};
    ASSERT_EQ(RunHeadless(static_cast<int>(std::size(argv)), const_cast<char**>(argv)), 0);

    int w = 0, h = 0;
    std::vector<Color> pixels;
    ASSERT_TRUE(ReadPng(screenPng, w, h, pixels));
    EXPECT_EQ(w, 1000);
    EXPECT_EQ(h, 500);
    // The button (100..300 x 100..150) is drawn; the canvas around it is bare.
    const Color button = pixels[static_cast<size_t>(105 * w + 110)];
    const Color bare = pixels[static_cast<size_t>(300 * w + 50)];
    EXPECT_NE(button, bare);
    ASSERT_TRUE(ReadPng(viewportPng, w, h, pixels));
    EXPECT_EQ(w, 960);
    EXPECT_EQ(h, 540);
    // At 540 pixels high the DPI scale is 0.5: the button covers pixels 50..150 x 50..75.
    EXPECT_EQ(pixels[static_cast<size_t>(52 * w + 55)], button);
    // Around it, the world the pawn looks at: the sky above the horizon, not the screen's bare black.
    const Color sky = pixels[static_cast<size_t>(150 * w + 25)];
    EXPECT_NE(sky, bare);
    EXPECT_GT(sky.B, sky.R);

}

// The game binary itself (no test classes there): bad requests fail the run with the reason.
TEST(WidgetScreenshotTest, BadRequestsNameTheProblem) {
    struct Case {
        std::string args;
        int code;
        std::string message;
    };
    const fs::path dir = fs::path(::testing::TempDir()) / ("bad-shots-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string png = (dir / "never.png").string();
    const Case cases[] = {
        {"--level DemoRoom --until 0.1 --screenshot-widget Player:0:" + png, 1, "--screenshot-widget: actor \"Player\" has no widget component"},
        {"--level DemoRoom --until 0.1 --screenshot-widget Nobody:0:" + png, 1, "--screenshot-widget: no actor \"Nobody\" in level DemoRoom"},
        {"--level DemoRoom --until 0.1 --screenshot 5:" + png, 1, png + ": not taken, the run ended at"},
        {"--screenshot soon:" + png, 2, "--screenshot: expected TIME:FILE with TIME in seconds, got \"soon:" + png + "\""},
        {"--window-size 800", 2, "--window-size: expected WIDTHxHEIGHT of 1 to 8192 pixels each, got \"800\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        int code = -1;
        const std::string err = RunVeska("--headless " + c.args + " 2>&1 >/dev/null", &code);
        EXPECT_EQ(code, c.code);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(png));
    }
}

}  // namespace
}  // namespace veska::test

// SDL2 input reaches the game through the input map and the viewport, as a player's would. These
// run without a display: SDL events are plain structures handed to the window's input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WindowTestSupport.h"
#include "engine/app/Engine.h"
#include "engine/app/window/WindowInput.h"
#include "engine/ui/GameViewport.h"
#include "engine/world/PlayerController.h"
#include "engine/world/World.h"

using namespace veska;

namespace {

// A menu on screen (four buttons; the first makes its terminal print "Hello") and a player.
const char* kMenuLevel = R"({
  "actors": [{"name": "Terminal", "class": "/Game/UI/Terminal/ExampleTerminal.ExampleTerminal_C", "location": [0, 0, -5000]},
             {"name": "Player", "class": "/Script/Engine.Character", "location": [0, 0, 100]}],
  "player": "Player",
  "script": {"beginPlay": [
      {"do": "createWidget", "class": "/Game/UI/Terminal/ExampleUI.ExampleUI_C", "as": "menu"},
      {"do": "addToViewport", "widget": "$menu"},
      {"do": "showCursor", "value": true},
      {"do": "setInputMode", "mode": "UIOnly", "widget": "$menu"}]}
})";

class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string level = windowtest::OwnFolder("input") + "/Menu.json";
        std::ofstream(level) << kMenuLevel;
        engine.PreInit({"", level});
        engine.Viewport().SetSize({1280, 720});
        std::string error;
        ASSERT_TRUE(engine.Init(error)) << error;
        engine.Tick(1.f / 60.f);
    }
    SDL_Event Button(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        return e;
    }
    bool Printed(const std::string& text) {
        for (const ScreenMessage& m : engine.GetWorld()->GetScreenMessages())
            if (m.text == text) return true;
        return false;
    }
    Engine engine;
};

TEST_F(WindowInputTest, AClickOnAMenuButtonClicksIt) {
    WindowInput input(engine);
    // The buttons stand in a box about 200 layout units square at the centre (2/3 of a pixel each
    // at 720 lines); the first is its top quarter. A high-DPI window has two pixels a point.
    input.Handle(Button(SDL_MOUSEBUTTONDOWN, 320, 150), 2.f);
    input.Handle(Button(SDL_MOUSEBUTTONUP, 320, 150), 2.f);
    engine.Tick(1.f / 60.f);
    EXPECT_TRUE(Printed("Hello"));
    EXPECT_EQ(engine.Viewport().GetMousePosition(), (Vector2D{640.f, 300.f}));
    EXPECT_FALSE(input.GameHasMouse());  // the menu shows the cursor
}

TEST_F(WindowInputTest, AClickBesideTheButtonsDoesNothing) {
    WindowInput input(engine);
    input.Handle(Button(SDL_MOUSEBUTTONDOWN, 100, 100), 1.f);
    input.Handle(Button(SDL_MOUSEBUTTONUP, 100, 100), 1.f);
    engine.Tick(1.f / 60.f);
    EXPECT_FALSE(Printed("Hello"));
}

TEST_F(WindowInputTest, KeysAndTheMouseDriveTheInputMapInGameOnlyMode) {
    engine.SetInputMode(InputMode::GameOnly, nullptr);
    engine.ShowMouseCursor(false);
    WindowInput input(engine);
    ASSERT_TRUE(input.GameHasMouse());
    World* world = engine.GetWorld();
    input.Handle(KeyEvent(SDL_KEYDOWN, SDLK_w), 1.f);
    EXPECT_TRUE(world->IsKeyDown(Key(Name("W"))));
    EXPECT_FLOAT_EQ(world->GetAxisValue("MoveForward"), 1.f);
    input.Handle(KeyEvent(SDL_KEYUP, SDLK_w), 1.f);
    EXPECT_FALSE(world->IsKeyDown(Key(Name("W"))));

    // Relative motion is the look of the next step only. Moving up is MouseY up, which the input map
    // gives LookUp as negative (the controller's pitch scale is negative too, so the view rises).
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = 10;
    motion.motion.yrel = -5;
    input.Handle(motion, 1.f);
    input.BeforeStep();
    EXPECT_GT(world->GetAxisValue("Turn"), 0.f);
    EXPECT_LT(world->GetAxisValue("LookUp"), 0.f);
    input.AfterStep();
    EXPECT_EQ(world->GetAxisValue("Turn"), 0.f);
    EXPECT_EQ(world->GetAxisValue("LookUp"), 0.f);
}

TEST(WindowKeyNamesTest, SdlKeysHaveTheEngineNames) {
    const struct {
        SDL_Keycode key;
        const char* name;
    } keys[] = {{SDLK_e, "E"}, {SDLK_ESCAPE, "Escape"}, {SDLK_p, "P"}, {SDLK_UP, "Up"}, {SDLK_SPACE, "SpaceBar"}, {SDLK_7, "Seven"},
                {SDLK_F5, "F5"}, {SDLK_LSHIFT, "LeftShift"}, {SDLK_PRINTSCREEN, ""}};
    for (const auto& k : keys) EXPECT_EQ(EngineKeyName(k.key), k.name) << k.name;
    EXPECT_EQ(EngineGamepadButtonName(SDL_CONTROLLER_BUTTON_A), "Gamepad_FaceButton_Bottom");
    EXPECT_EQ(EngineGamepadButtonName(SDL_CONTROLLER_BUTTON_START), "Gamepad_Special_Right");
    EXPECT_EQ(EngineGamepadAxisName(SDL_CONTROLLER_AXIS_LEFTY), "Gamepad_LeftY");
}

}  // namespace

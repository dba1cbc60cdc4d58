#pragma once
// Input from SDL2 into the engine through its input map: keys and mouse buttons as engine keys
// (their actions and axes follow from the map), mouse motion as the look axes of the keys "MouseX"
// and "MouseY" while the game has the mouse (game-only input, no cursor: relative mouse mode), the
// pointer to the viewport's screen-space widgets in the UI modes, and the first gamepad.
#include <SDL.h>

#include <string>

namespace veska {

class Engine;

// The engine's name of an SDL key ("W", "Escape", "SpaceBar"); empty for keys it has no name for.
std::string EngineKeyName(SDL_Keycode key);
// The engine's name of a gamepad button or axis; empty for none.
std::string EngineGamepadButtonName(Uint8 button);
std::string EngineGamepadAxisName(Uint8 axis);

class WindowInput {
public:
    explicit WindowInput(Engine& engine) : engine_(engine) {}
    ~WindowInput();
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    // `pixelsPerPoint`: drawable pixels per window coordinate (above 1 on high-DPI screens).
    void Handle(const SDL_Event& event, float pixelsPerPoint);
    // Around each engine step: the mouse motion gathered since the last step is that step's look.
    void BeforeStep();
    void AfterStep();
    // Relative mouse and the cursor, from the viewport's input mode and the player's cursor flag.
    void UpdateCursor();
    bool GameHasMouse() const;

private:
    void Axis(const char* key, float value);
    void Button(const std::string& key, bool pressed, float x, float y);

    Engine& engine_;
    float lookX_ = 0.f, lookY_ = 0.f;
    bool lookSet_ = false;
    SDL_GameController* pad_ = nullptr;
    int relative_ = -1;
};

}  // namespace veska

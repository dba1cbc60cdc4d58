/*
 * Translates SDL events into engine keys, axes and viewport pointer calls. Handle passes keys,
 * buttons and sticks on at once, but only gathers mouse motion while the game has the mouse.
 * BeforeStep turns that motion into look axes for one engine step and AfterStep sets them back to
 * zero, so the two have to enclose each step. UpdateCursor and Handle both ask GameHasMouse, so
 * cursor mode and the routing of motion follow the same rule.
 */
#include "engine/app/window/WindowInput.h"

#include <cmath>
#include <map>

#include "engine/app/Engine.h"
#include "engine/ui/GameViewport.h"
#include "engine/world/PlayerController.h"
#include "engine/world/World.h"

namespace veska {

namespace {
// Mouse counts to axis units, as the engine's default mouse sensitivity takes them.
constexpr float kMouseSensitivity = 0.07f;
// As a share of full deflection: a raw value of 6553 counts as centred, 6554 is passed on as about
// 0.2. The range beyond the zone is not stretched to begin at 0.
constexpr float kStickDeadZone = 0.2f;
}  // namespace

// Letters, digits and F1 to F12 are worked out from their offset in SDL's consecutive key codes:
// SDLK_c is 2 past SDLK_a, giving "C". The remaining keys come from a table. Handle ignores a key
// whose name is empty.
std::string EngineKeyName(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    static const char* digits[] = {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
    if (key >= SDLK_0 && key <= SDLK_9) return digits[key - SDLK_0];
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        // Appended, not prepended to a temporary: GCC's -O3 -Wrestrict misreads "F" + temp.
        std::string name = "F";
        name += std::to_string(key - SDLK_F1 + 1);
        return name;
    }
    static const std::map<SDL_Keycode, const char*> names = {
        {SDLK_ESCAPE, "Escape"},     {SDLK_SPACE, "SpaceBar"},      {SDLK_RETURN, "Enter"},          {SDLK_TAB, "Tab"},
        {SDLK_BACKSPACE, "BackSpace"}, {SDLK_LSHIFT, "LeftShift"},  {SDLK_RSHIFT, "RightShift"},     {SDLK_LCTRL, "LeftControl"},
        {SDLK_RCTRL, "RightControl"}, {SDLK_LALT, "LeftAlt"},       {SDLK_RALT, "RightAlt"},         {SDLK_UP, "Up"},
        {SDLK_DOWN, "Down"},         {SDLK_LEFT, "Left"},           {SDLK_RIGHT, "Right"},           {SDLK_DELETE, "Delete"},
        {SDLK_BACKQUOTE, "Tilde"},
    };
    auto it = names.find(key);
    return it == names.end() ? std::string() : it->second;
}

// Face buttons are named by their place on the pad, not by their letter. Buttons without a case
// give an empty name, and Handle drops them.
std::string EngineGamepadButtonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "Gamepad_FaceButton_Bottom";
        case SDL_CONTROLLER_BUTTON_B: return "Gamepad_FaceButton_Right";
        case SDL_CONTROLLER_BUTTON_X: return "Gamepad_FaceButton_Left";
        case SDL_CONTROLLER_BUTTON_Y: return "Gamepad_FaceButton_Top";
        case SDL_CONTROLLER_BUTTON_START: return "Gamepad_Special_Right";
        case SDL_CONTROLLER_BUTTON_BACK: return "Gamepad_Special_Left";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Gamepad_DPad_Up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Gamepad_DPad_Down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "Gamepad_DPad_Left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "Gamepad_DPad_Right";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "Gamepad_LeftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "Gamepad_RightShoulder";
        default: return {};
    }
}

// Only the two sticks have names; the triggers fall to the default and are dropped in Handle.
std::string EngineGamepadAxisName(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return "Gamepad_LeftX";
        case SDL_CONTROLLER_AXIS_LEFTY: return "Gamepad_LeftY";
        case SDL_CONTROLLER_AXIS_RIGHTX: return "Gamepad_RightX";
        case SDL_CONTROLLER_AXIS_RIGHTY: return "Gamepad_RightY";
        default: return {};
    }
}

WindowInput::~WindowInput() {
    // Has to happen before SDL_Quit; RunWindow keeps this object in a scope inside that of its
    // Sdl.
    if (pad_) SDL_GameControllerClose(pad_);
}

// True only in the game-only mode with no cursor wanted by either the viewport or the player
// controller. Without a world or a controller, the viewport alone decides.
bool WindowInput::GameHasMouse() const {
    const GameViewport& viewport = engine_.Viewport();
    const PlayerController* pc = engine_.GetWorld() ? engine_.GetWorld()->GetFirstPlayerController() : nullptr;
    const bool cursor = viewport.IsShowingMouseCursor() || (pc && pc->bShowMouseCursor);
    return viewport.GetInputMode() == EInputMode::GameOnly && !cursor;
}

void WindowInput::UpdateCursor() {
    const int relative = GameHasMouse() ? 1 : 0;
    // relative_ starts at -1, which matches neither state, so the first call always sets the mode.
    // After that SDL is called only on a change.
    if (relative == relative_) return;
    relative_ = relative;
    SDL_SetRelativeMouseMode(relative ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(relative ? SDL_DISABLE : SDL_ENABLE);
}

void WindowInput::Axis(const char* key, float value) {
    // An axis key drives every axis the input map gives it, with its scale.
    for (const InputAxisMapping& mapping : engine_.Config().input.axes)
        for (const InputAxisKey& k : mapping.keys)
            if (k.key == Name(key)) engine_.InputAxis(mapping.axis, value * k.scale);
}

// Offers a left-button event to the widgets first, at its position in drawable pixels. Other
// buttons pass them by. What no widget handled reaches the game in every mode but UIOnly.
void WindowInput::Button(const std::string& key, bool pressed, float x, float y) {
    GameViewport& viewport = engine_.Viewport();
    bool handled = false;
    if (viewport.WidgetsTakePointer() && key == "LeftMouseButton")
        handled = pressed ? viewport.MouseButtonDown({x, y}) : viewport.MouseButtonUp({x, y});
    // Only the game-and-UI mode passes what no widget took on to the game.
    if (!handled && viewport.GetInputMode() != EInputMode::UIOnly) engine_.InputKey(Name(key), pressed);
}

void WindowInput::Handle(const SDL_Event& event, float pixelsPerPoint) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The system repeats a held key; dropping the repeats leaves the engine one press and
            // one release.
            if (event.key.repeat) break;
            const std::string key = EngineKeyName(event.key.keysym.sym);
            if (!key.empty()) engine_.InputKey(Name(key), event.type == SDL_KEYDOWN);
            break;
        }
        case SDL_MOUSEMOTION:
            if (GameHasMouse()) {
                // Added up, because several motion events can arrive before the next step, and
                // passes without a step keep the sum.
                lookX_ += static_cast<float>(event.motion.xrel);
                lookY_ += static_cast<float>(event.motion.yrel);
            } else {
                engine_.Viewport().MouseMove({static_cast<float>(event.motion.x) * pixelsPerPoint, static_cast<float>(event.motion.y) * pixelsPerPoint});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Further mouse buttons have no engine key here and are ignored.
            const char* key = event.button.button == SDL_BUTTON_LEFT    ? "LeftMouseButton"
                              : event.button.button == SDL_BUTTON_RIGHT ? "RightMouseButton"
                              : event.button.button == SDL_BUTTON_MIDDLE ? "MiddleMouseButton"
                                                                         : nullptr;
            if (key)
                Button(key, event.type == SDL_MOUSEBUTTONDOWN, static_cast<float>(event.button.x) * pixelsPerPoint,
                       static_cast<float>(event.button.y) * pixelsPerPoint);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device, which is a device index; for a removed one it is an instance
            // ID, hence the different lookup below. While a pad is open, others that are plugged
            // in are not opened.
            if (!pad_) pad_ = SDL_GameControllerOpen(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (pad_ && SDL_GameControllerFromInstanceID(event.cdevice.which) == pad_) {
                SDL_GameControllerClose(pad_);
                pad_ = nullptr;
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const std::string key = EngineGamepadButtonName(event.cbutton.button);
            if (!key.empty()) engine_.InputKey(Name(key), event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const std::string key = EngineGamepadAxisName(event.caxis.axis);
            float v = static_cast<float>(event.caxis.value) / 32767.f;
            // A stick inside the zone still sends its 0, so letting go of it brings the axis back
            // to rest.
            if (std::fabs(v) < kStickDeadZone) v = 0.f;
            // Sticks push up for negative Y; the engine's axes take up as positive.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY || event.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY) v = -v;
            if (!key.empty()) Axis(key.c_str(), v);
            break;
        }
        // Only asks the engine to quit; the window's loop ends when it sees that request.
        case SDL_QUIT: engine_.QuitGame(); break;
        default: break;
    }
}

// Hands the gathered motion to the coming step: 10 counts to the right become 0.7 on MouseX. With
// no motion, the axes are left untouched.
void WindowInput::BeforeStep() {
    if (lookX_ == 0.f && lookY_ == 0.f) return;
    Axis("MouseX", lookX_ * kMouseSensitivity);
    // Mouse Y counts grow downwards; the input map's MouseY is positive upwards.
    Axis("MouseY", -lookY_ * kMouseSensitivity);
    // Cleared so that, when a frame takes several steps, only the first one turns the view by this
    // motion.
    lookX_ = lookY_ = 0.f;
    lookSet_ = true;
}

// Sets the look axes back to zero after a step that had motion; otherwise the view would go on
// turning with the mouse at rest. The flag keeps it from writing to the axes when BeforeStep did
// not.
void WindowInput::AfterStep() {
    if (!lookSet_) return;
    Axis("MouseX", 0.f);
    Axis("MouseY", 0.f);
    lookSet_ = false;
}

}  // namespace veska

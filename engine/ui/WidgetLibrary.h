#pragma once
// The engine's widget libraries, as the game calls them: making a screen for a world, clearing the
// viewport, and the input modes of a player. An input mode is the player controller's
// (PlayerController::InputMode); setting it also applies it to the viewport of the player's world
// at once, so that a click handler that hands the pointer back to the game is obeyed by the next
// pointer event of the same frame.
#include <cstdint>

namespace veska {

class Class;
class Object;
class PlayerController;
class UserWidget;
class Widget;

// How the window holds the mouse in the UI modes. A headless viewport has no window: the mode is
// accepted and changes nothing.
enum class EMouseLockMode : uint8_t { DoNotLock, LockOnCapture, LockAlways, LockInFullscreen };

// A user widget of the class in the context's world (the owning player is not modelled: every
// screen is the first player's); nullptr without a world or for a class that is no user widget.
UserWidget* CreateWidgetFor(const Object* worldContextObject, Class* widgetType, PlayerController* owningPlayer = nullptr);

// Removes every widget from the viewport of the context's world; nothing without one.
void RemoveAllWidgets(const Object* worldContextObject);

// Nothing for no player. Keyboard focus is not modelled: the widget to focus is only accepted.
void SetInputMode_GameOnly(PlayerController* playerController);
void SetInputMode_UIOnlyEx(PlayerController* playerController, Widget* inWidgetToFocus = nullptr,
                           EMouseLockMode inMouseLockMode = EMouseLockMode::DoNotLock);
void SetInputMode_GameAndUIEx(PlayerController* playerController, Widget* inWidgetToFocus = nullptr,
                              EMouseLockMode inMouseLockMode = EMouseLockMode::DoNotLock, bool bHideCursorDuringCapture = true);

}  // namespace veska

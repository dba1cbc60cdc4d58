#pragma once
// The game viewport: the user widgets on screen, by z-order (later additions on top at equal
// z-order), the DPI scale from window pixels to layout units, the mouse cursor, the input mode and
// screen-space pointer input for menus. The engine loop owns one; a widget reaches it through its
// world (GameViewportOf).
//
// The cursor and the input mode belong to the player: while a player controller is attached (the
// engine attaches the first one of its running world), its bShowMouseCursor and InputMode are
// what the viewport shows and routes by, whoever writes them (game code sets the flag directly),
// and the viewport's setters write them. Without a player the viewport keeps its own. Each change
// is logged ("viewport: cursor hidden", "viewport: input UIOnly") when the viewport next ticks.
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/PointerRouter.h"

namespace veska {

class Object;
class PlayerController;
class UserWidget;

enum class EInputMode : uint8_t { GameOnly, UIOnly, GameAndUI };

class GameViewport {
public:
    GameViewport();
    ~GameViewport();
    GameViewport(const GameViewport&) = delete;
    GameViewport& operator=(const GameViewport&) = delete;

    // The engine's DPI curve: 1.0 at 1080 pixels of the window's shorter side, linear in it.
    static float DpiScaleForSize(IntPoint windowSize);
    void SetSize(IntPoint windowSize) { size_ = windowSize; }
    IntPoint GetSize() const { return size_; }
    float GetDpiScale() const { return DpiScaleForSize(size_); }
    // The viewport's size in layout units.
    Vector2D GetLayoutSize() const;
    // The geometry every viewport widget fills.
    Geometry RootGeometry() const;

    // False (nothing changes) when the widget is already there.
    bool AddWidget(UserWidget* widget, int32_t zOrder);
    // Removal takes effect at once; the widget object stays alive.
    bool RemoveWidget(UserWidget* widget);
    void RemoveAllWidgets();
    bool Contains(const UserWidget* widget) const;
    // In paint order: bottom first.
    std::vector<UserWidget*> Widgets() const;

    // Animations and script ticks of every widget on screen.
    void Tick(float deltaTime);
    void Paint(DrawList& list);

    // The player whose cursor and input mode these are; nullptr detaches (the viewport keeps the
    // player's last values as its own).
    void SetPlayer(PlayerController* player);
    PlayerController* GetPlayer() const;
    void SetShowMouseCursor(bool show);
    bool IsShowingMouseCursor() const;
    // Leaving the UI modes drops hover and capture.
    void SetInputMode(EInputMode mode);
    EInputMode GetInputMode() const;
    // Widgets get pointer input in the UI-only and game-and-UI modes.
    bool WidgetsTakePointer() const { return GetInputMode() != EInputMode::GameOnly; }

    // Pointer input in window pixels; true when a widget handled it.
    void MouseMove(Vector2D pixel);
    bool MouseButtonDown(Vector2D pixel);
    bool MouseButtonUp(Vector2D pixel);
    Vector2D GetMousePosition() const { return mouse_; }
    // The widgets under a window pixel, topmost first (the hit widget, then its ancestors).
    std::vector<Widget*> HitTest(Vector2D pixel) const;

    // Empties the viewport and the input state, and detaches the player (level travel, tests).
    void Reset();

private:
    struct Entry {
        ObjectHandle widget;
        int32_t zOrder;
        uint64_t order;
    };
    std::vector<Entry> SortedEntries() const;
    bool RoutePointer();
    // Logs the cursor and input mode when they differ from what was last logged.
    void NoteCursorAndMode();
    std::vector<Entry> entries_;
    uint64_t nextOrder_ = 0;
    IntPoint size_{1920, 1080};
    bool showCursor_ = false;
    EInputMode inputMode_ = EInputMode::GameOnly;
    ObjectHandle player_;
    bool notedCursor_ = false;
    EInputMode notedMode_ = EInputMode::GameOnly;
    Vector2D mouse_;
    PointerRouter pointer_;
};

// The viewport of the engine running the context's world (world -> game instance -> engine);
// nullptr outside an engine.
GameViewport* GameViewportOf(const Object* context);

}  // namespace veska

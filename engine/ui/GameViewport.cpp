/*
 * Keeps the list of on-screen user widgets and drives them: ticking and painting run from the
 * bottom up, hit testing from the top down. Widgets are laid out in units scaled from the window's
 * shorter side, and the root geometry turns those units back into pixels. Mouse events pass the
 * input mode first and reach the pointer router only if widgets may take them. Cursor and mode are
 * read from the attached player, with the viewport's own copies as the fallback.
 */
#include "engine/ui/GameViewport.h"

#include <algorithm>

#include "engine/core/EventLog.h"
#include "engine/ui/UserWidget.h"
#include "engine/world/EngineServices.h"
#include "engine/world/PlayerController.h"
#include "engine/world/World.h"

namespace veska {

GameViewport::GameViewport() = default;
GameViewport::~GameViewport() = default;

// Each link of the chain may be missing, and a break anywhere gives nullptr, so callers must check
// the result.
GameViewport* GameViewportOf(const Object* context) {
    const World* world = context ? context->GetWorld() : nullptr;
    EngineServices* engine = world ? world->GetEngine() : nullptr;
    return engine ? engine->GetGameViewport() : nullptr;
}

float GameViewport::DpiScaleForSize(IntPoint size) {
    // A negative size is clamped to 0. A window of 2560 x 1440 gives 1440 / 1080 = 1.33, and so a
    // layout size of 1920 x 1080.
    const int shortSide = std::max(std::min(size.X, size.Y), 0);
    return static_cast<float>(shortSide) / 1080.f;
}

Vector2D GameViewport::GetLayoutSize() const {
    const float scale = GetDpiScale();
    // A window with no area has scale 0, and dividing by it would give no usable size.
    if (scale <= 0.f) return {0.f, 0.f};
    return {static_cast<float>(size_.X) / scale, static_cast<float>(size_.Y) / scale};
}

Geometry GameViewport::RootGeometry() const {
    const float scale = GetDpiScale();
    return {GetLayoutSize(), Affine2D::Scale({scale, scale})};
}

bool GameViewport::AddWidget(UserWidget* widget, int32_t zOrder) {
    // Adding a widget a second time does not update its z-order; it has to be removed first.
    if (!widget || Contains(widget)) return false;
    // The counter only goes up, so a widget removed and added again lands above others of the same
    // z-order.
    entries_.push_back({ObjectHandle(widget), zOrder, nextOrder_++});
    return true;
}

// Drops the entry only: unlike RemoveAllWidgets, it neither logs nor calls ReleaseFromDisplay.
bool GameViewport::RemoveWidget(UserWidget* widget) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.widget.Get() == widget; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

void GameViewport::RemoveAllWidgets() {
    // Taken out first, then told: a removed widget's handler may add the next screen at once.
    std::vector<Entry> removed;
    removed.swap(entries_);
    for (const Entry& e : removed)
        if (auto* w = static_cast<UserWidget*>(e.widget.Get())) {
            events::Record("widget", "removed " + w->GetClass()->GetName());
            w->ReleaseFromDisplay();
        }
}

bool GameViewport::Contains(const UserWidget* widget) const {
    return widget && std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.widget.Get() == widget; });
}

std::vector<GameViewport::Entry> GameViewport::SortedEntries() const {
    std::vector<Entry> sorted = entries_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        return a.zOrder != b.zOrder ? a.zOrder < b.zOrder : a.order < b.order;
    });
    return sorted;
}

std::vector<UserWidget*> GameViewport::Widgets() const {
    std::vector<UserWidget*> out;
    for (const Entry& e : SortedEntries())
        if (auto* w = static_cast<UserWidget*>(e.widget.Get())) out.push_back(w);
    return out;
}

void GameViewport::Tick(float deltaTime) {
    NoteCursorAndMode();
    // Walks a sorted copy, so a script that adds or removes widgets does not disturb the loop. A
    // widget added during the tick waits for the next one. Each handle is resolved at its turn,
    // and one that gives null is skipped.
    for (const Entry& e : SortedEntries())
        if (auto* w = static_cast<UserWidget*>(e.widget.Get())) w->TickWidget(w->GetCachedGeometry(), deltaTime);
}

void GameViewport::Paint(DrawList& list) {
    const Geometry root = RootGeometry();
    list.PushClip(root.Transform, root.Size);
    for (UserWidget* w : Widgets()) {
        PaintContext ctx{list};
        PaintWidget(*w, root, ctx);
    }
    list.PopClip();
}

std::vector<Widget*> GameViewport::HitTest(Vector2D pixel) const {
    const Geometry root = RootGeometry();
    std::vector<UserWidget*> widgets = Widgets();
    std::vector<Widget*> path;
    // Topmost first; the first screen hit takes the pointer, those beneath never see it.
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
        if (HitTestWidget(**it, root, pixel, path)) break;
    return path;
}

void GameViewport::SetPlayer(PlayerController* player) {
    // The outgoing player's values are saved before the handle changes, so detaching leaves cursor
    // and mode as they were. Setting the same player again saves nothing.
    if (PlayerController* previous = GetPlayer(); previous && previous != player) {
        showCursor_ = previous->bShowMouseCursor;
        inputMode_ = previous->InputMode;
    }
    player_ = ObjectHandle(player);
}

PlayerController* GameViewport::GetPlayer() const { return static_cast<PlayerController*>(player_.Get()); }

void GameViewport::SetShowMouseCursor(bool show) {
    // Written even with a player attached, so the fallback holds this value if the player's handle
    // stops resolving.
    showCursor_ = show;
    if (PlayerController* player = GetPlayer()) player->bShowMouseCursor = show;
}

bool GameViewport::IsShowingMouseCursor() const {
    const PlayerController* player = GetPlayer();
    return player ? player->bShowMouseCursor : showCursor_;
}

void GameViewport::SetInputMode(EInputMode mode) {
    inputMode_ = mode;
    if (PlayerController* player = GetPlayer()) player->SetInputMode(mode);
    // Tested after the player has been written, because WidgetsTakePointer reads the mode from the
    // player when there is one.
    if (!WidgetsTakePointer()) pointer_.Leave();
}

EInputMode GameViewport::GetInputMode() const {
    const PlayerController* player = GetPlayer();
    return player ? player->InputMode : inputMode_;
}

namespace {
const char* ModeName(EInputMode mode) {
    switch (mode) {
        case EInputMode::GameOnly: return "GameOnly";
        case EInputMode::UIOnly: return "UIOnly";
        case EInputMode::GameAndUI: return "GameAndUI";
    }
    return "?";
}
}  // namespace

// Compares with the last logged values, so a change that is undone before the next call leaves no
// log entry.
void GameViewport::NoteCursorAndMode() {
    if (const bool cursor = IsShowingMouseCursor(); cursor != notedCursor_) {
        notedCursor_ = cursor;
        events::Record("viewport", cursor ? "cursor shown" : "cursor hidden");
    }
    if (const EInputMode mode = GetInputMode(); mode != notedMode_) {
        notedMode_ = mode;
        events::Record("viewport", std::string("input ") + ModeName(mode));
    }
}

// The player's mode may have changed behind the viewport's back (a direct write): game-only
// input then also forgets what the pointer hovered or held.
bool GameViewport::RoutePointer() {
    if (WidgetsTakePointer()) return true;
    pointer_.Leave();
    return false;
}

void GameViewport::MouseMove(Vector2D pixel) {
    mouse_ = pixel;
    if (RoutePointer()) pointer_.Move(HitTest(pixel));
}

bool GameViewport::MouseButtonDown(Vector2D pixel) {
    // The position is recorded even when the game takes the input. In game-only mode the hit test
    // is not run and the result is false.
    mouse_ = pixel;
    return RoutePointer() && pointer_.Press(HitTest(pixel), pixel);
}

bool GameViewport::MouseButtonUp(Vector2D pixel) {
    mouse_ = pixel;
    return RoutePointer() && pointer_.Release(HitTest(pixel), pixel);
}

// Widgets go first, so their release handlers still find the player attached. The window size and
// the last mouse position are kept.
void GameViewport::Reset() {
    RemoveAllWidgets();
    pointer_.Reset();
    player_ = ObjectHandle();
    showCursor_ = false;
    inputMode_ = EInputMode::GameOnly;
    // Comes last, once the player is detached and the defaults are back, so the log shows the
    // state after the reset.
    NoteCursorAndMode();
}

}  // namespace veska

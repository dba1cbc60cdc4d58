/*
 * Turns a pointer's hit path into widget events. Press first runs Move, then offers the button to
 * the path and keeps the taker in captured_; Release reads and clears that capture, then runs Move
 * again. Both members hold handles, not pointers, so a widget destroyed between calls resolves to
 * null and is skipped.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

namespace veska {

namespace {
std::vector<ObjectHandle> Handles(const std::vector<Widget*>& path) {
    std::vector<ObjectHandle> out;
    for (Widget* w : path) out.push_back(ObjectHandle(w));
    return out;
}
bool Contains(const std::vector<ObjectHandle>& list, ObjectHandle h) { return std::find(list.begin(), list.end(), h) != list.end(); }
}  // namespace

void PointerRouter::Move(const std::vector<Widget*>& path) {
    const std::vector<ObjectHandle> now = Handles(path);
    const std::vector<ObjectHandle> before = hovered_;
    // Stored before the handlers run, so one that calls back into the router finds the new path.
    hovered_ = now;
    // Handlers may remove or destroy widgets: everything is resolved through handles.
    for (ObjectHandle h : before)
        if (!Contains(now, h))
            if (auto* w = static_cast<Widget*>(h.Get())) w->OnMouseLeave();
    // Entering runs from the outermost ancestor down to the hit widget; leaving above runs the
    // other way.
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (!Contains(before, *it))
            if (auto* w = static_cast<Widget*>(it->Get())) w->OnMouseEnter();
}

bool PointerRouter::Press(const std::vector<Widget*>& path, Vector2D point) {
    Move(path);
    for (ObjectHandle h : Handles(path)) {
        auto* w = static_cast<Widget*>(h.Get());
        if (!w) continue;
        if (w->OnMouseButtonDown(point)) {
            captured_ = h;
            return true;
        }
    }
    return false;
}

bool PointerRouter::Release(const std::vector<Widget*>& path, Vector2D point) {
    const std::vector<ObjectHandle> handles = Handles(path);
    bool handled = false;
    const ObjectHandle captured = captured_;
    // Cleared before the handler, so Captured() is already null inside OnMouseButtonUp.
    captured_ = ObjectHandle();
    if (auto* w = static_cast<Widget*>(captured.Get())) handled = w->OnMouseButtonUp(point, Contains(handles, captured));
    // The handler may have changed the screen; hover follows on the next move.
    std::vector<Widget*> live;
    for (ObjectHandle h : handles)
        if (auto* w = static_cast<Widget*>(h.Get())) live.push_back(w);
    Move(live);
    return handled;
}

void PointerRouter::Reset() {
    if (auto* w = static_cast<Widget*>(captured_.Get())) w->OnCaptureLost();
    captured_ = ObjectHandle();
    hovered_.clear();
}

void PointerRouter::Leave() {
    // Must precede Reset, which empties hovered_ without calling OnMouseLeave.
    Move({});
    Reset();
}

}  // namespace veska

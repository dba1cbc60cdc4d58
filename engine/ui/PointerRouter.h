#pragma once
// Routes one pointer to widgets: hover enter/leave follow the hit path, a press goes to the first
// widget on the path (the hit widget, then its ancestors) that takes it and captures the pointer,
// and the release goes to the capturing widget, telling it whether the pointer is still over it.
#include <vector>

#include "engine/ui/Widget.h"

namespace veska {

class PointerRouter {
public:
    // `path`: the hit widget first, then its ancestors (as HitTestWidget gives it); empty for none.
    void Move(const std::vector<Widget*>& path);
    bool Press(const std::vector<Widget*>& path, Vector2D point);
    bool Release(const std::vector<Widget*>& path, Vector2D point);
    // Forgets hover and capture (a press in progress is dropped).
    void Reset();
    // The pointer went to the game: hovered widgets are left (they stop showing hover), then Reset.
    void Leave();
    Widget* Captured() const { return static_cast<Widget*>(captured_.Get()); }

private:
    std::vector<ObjectHandle> hovered_;
    ObjectHandle captured_;
};

}  // namespace veska

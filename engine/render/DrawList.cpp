/*
 * Records draw elements with the clip open at the time, and works out pixel boxes for renderers.
 * Clips live in a growing array that elements index, while a separate stack tracks which are open,
 * so closing a clip leaves recorded elements valid. Element slots outlive a clear and are refilled
 * in place, with a counter marking where the list ends.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace veska {

int DrawList::PushClip(const Affine2D& transform, Vector2D size) {
    DrawClip clip;
    clip.toLocal = transform.Inverse();
    clip.size = size;
    clip.parent = CurrentClip();
    const Vector2D corners[4] = {transform.Apply({0, 0}), transform.Apply({size.X, 0}), transform.Apply({0, size.Y}),
                                 transform.Apply(size)};
    // The box encloses the four transformed corners, so for a rotated clip it is larger than the
    // clip itself; toLocal and size keep the exact shape.
    clip.minX = clip.maxX = corners[0].X;
    clip.minY = clip.maxY = corners[0].Y;
    for (const Vector2D& c : corners) {
        clip.minX = std::min(clip.minX, c.X);
        clip.maxX = std::max(clip.maxX, c.X);
        clip.minY = std::min(clip.minY, c.Y);
        clip.maxY = std::max(clip.maxY, c.Y);
    }
    // The parent's box is already cut by its own ancestors, so one step suffices. Disjoint boxes
    // leave min above max: 0..10 with 20..30 gives 20..10.
    if (clip.parent >= 0) {
        const DrawClip& p = clips_[static_cast<size_t>(clip.parent)];
        clip.minX = std::max(clip.minX, p.minX);
        clip.minY = std::max(clip.minY, p.minY);
        clip.maxX = std::min(clip.maxX, p.maxX);
        clip.maxY = std::min(clip.maxY, p.maxY);
    }
    clips_.push_back(clip);
    stack_.push_back(static_cast<int>(clips_.size()) - 1);
    return stack_.back();
}

// Only the stack shrinks; the clip stays in clips_ for the elements that refer to it. Popping with
// nothing open does nothing.
void DrawList::PopClip() {
    if (!stack_.empty()) stack_.pop_back();
}

DrawList DrawList::WithoutText() const {
    DrawList out;
    out.clips_ = clips_;
    for (const DrawElement& e : Elements())
        if (e.kind != DrawKind::Text) out.Add(e).clip = e.clip;
    return out;
}

// The returned reference lasts only until the list next grows.
DrawElement& DrawList::Slot() {
    if (count_ == elements_.size()) elements_.emplace_back();
    return elements_[count_++];
}

DrawElement& DrawList::NextElement() {
    const bool reused = count_ < elements_.size();
    DrawElement& e = Slot();
    if (!reused) return e;
    // Assigning a fresh element would discard the strings' storage, so they are moved out first
    // and handed back empty.
    std::string text = std::move(e.text), typeface = std::move(e.typeface);
    e = DrawElement{};
    text.clear();
    typeface.clear();
    e.text = std::move(text);
    e.typeface = std::move(typeface);
    return e;
}

DrawElement& DrawList::Add(const DrawElement& element) {
    if (count_ == elements_.size()) elements_.push_back(element);  // safe for an element of this list
    else elements_[count_] = element;  // a copy into the kept slot reuses its strings' storage
    DrawElement& e = elements_[count_++];
    // The clip the caller set in the element is replaced by the open one.
    e.clip = CurrentClip();
    return e;
}

// The element must not belong to this list, since Slot may move the storage before it is read.
DrawElement& DrawList::Add(DrawElement&& element) {
    DrawElement& e = Slot();
    e = std::move(element);
    e.clip = CurrentClip();
    return e;
}

void DrawList::AddRect(const Affine2D& transform, Vector2D position, Vector2D size, LinearColor color) {
    DrawElement& e = NextElement();
    e.kind = DrawKind::Rect;
    e.transform = transform;
    e.position = position;
    e.size = size;
    e.color = color;
    e.clip = CurrentClip();
}

void DrawList::AddText(const Affine2D& transform, Vector2D position, const std::string& text, const std::string& typeface,
                       float pixelSize, LinearColor color) {
    DrawElement& e = NextElement();
    e.kind = DrawKind::Text;
    e.transform = transform;
    e.position = position;
    e.text.assign(text);
    e.typeface.assign(typeface);
    e.pixelSize = pixelSize;
    e.color = color;
    e.clip = CurrentClip();
}

PixelBox PixelBoundsOf(const DrawList& list, const DrawElement& e, Vector2D pos, Vector2D size, int width, int height) {
    const Vector2D corners[4] = {e.transform.Apply(pos), e.transform.Apply({pos.X + size.X, pos.Y}),
                                 e.transform.Apply({pos.X, pos.Y + size.Y}), e.transform.Apply(pos + size)};
    float minX = corners[0].X, maxX = minX, minY = corners[0].Y, maxY = minY;
    for (const Vector2D& c : corners) {
        minX = std::min(minX, c.X);
        maxX = std::max(maxX, c.X);
        minY = std::min(minY, c.Y);
        maxY = std::max(maxY, c.Y);
    }
    if (e.clip >= 0) {
        const DrawClip& dc = list.Clips()[static_cast<size_t>(e.clip)];
        minX = std::max(minX, dc.minX);
        maxX = std::min(maxX, dc.maxX);
        minY = std::max(minY, dc.minY);
        maxY = std::min(maxY, dc.maxY);
    }
    // Rounds outwards so partly covered pixels count: 2.3 to 5.1 gives [2, 6). An empty clip can
    // leave the low bound above the high one.
    auto lo = [](float v, int n) { return std::clamp(static_cast<int>(std::floor(v)), 0, n); };
    auto hi = [](float v, int n) { return std::clamp(static_cast<int>(std::ceil(v)), 0, n); };
    return {lo(minX, width), lo(minY, height), hi(maxX, width), hi(maxY, height)};
}

// On false the two outputs are left untouched. With box 30, image 100 and margins of 0.2, both
// edges want 20, so k = 0.75 and they become 15.
bool NineSliceEdges(float boxSize, float imageSize, float marginA, float marginB, float& edgeA, float& edgeB) {
    const float ea = marginA * imageSize, eb = marginB * imageSize;
    if (ea + eb <= 0.f || boxSize <= 0.f) return false;
    const float k = ea + eb > boxSize ? boxSize / (ea + eb) : 1.f;
    edgeA = ea * k;
    edgeB = eb * k;
    return true;
}

// Dropping the stack as well means the next fill starts unclipped even if a clip was left open.
void DrawList::Clear() {
    count_ = 0;
    clips_.clear();
    stack_.clear();
}

}  // namespace veska

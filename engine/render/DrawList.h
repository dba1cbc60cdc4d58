#pragma once
// The draw list: the one interface between the widget layer and the renderers. Widgets append
// rectangles (flat, textured or material-shaded), text runs and blurs, each with its transform from
// local units to window pixels and the clip it lies in. Clips nest: each is a rectangle in its own
// transformed space, intersected with its parent.
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"

namespace veska {

class Texture2D;
class MaterialInterface;

struct DrawClip {
    Affine2D toLocal;  // window pixels -> the clip's local units
    Vector2D size;     // the clip rectangle is [0, size] in local units
    int parent = -1;
    // The clip's bounding box in pixels (for quick rejection).
    float minX = 0, minY = 0, maxX = 0, maxY = 0;

    bool operator==(const DrawClip&) const = default;
};

enum class DrawKind { Rect, Text, Blur };

struct DrawElement {
    DrawKind kind = DrawKind::Rect;
    Affine2D transform;  // local units -> window pixels
    Vector2D position;   // the element's rectangle in local units
    Vector2D size;
    LinearColor color{1.f, 1.f, 1.f, 1.f};  // linear tint, alpha clamped to [0, 1] when drawn
    int clip = -1;
    // Rect: an optional texture (uv rectangle) or material; neither draws a flat colour.
    const Texture2D* texture = nullptr;
    const MaterialInterface* material = nullptr;
    Vector2D uvMin{0.f, 0.f}, uvMax{1.f, 1.f};
    bool tile = false;  // uvs outside [0, 1] repeat the texture (else its edge pixels stretch)
    bool opaque = false;  // the texture's alpha is ignored: the rect covers what lies beneath
    // Rect drawn as a box: the margins (fractions of the texture) kept unscaled at the edges.
    bool nineSlice = false;
    float marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;  // fractions of the texture
    Vector2D imageSize;  // the brush's nominal size, for nine-slice edges
    // Text: one line; `position` is the line's top-left, baselines follow the face's ascender.
    std::string text;
    std::string typeface;
    float pixelSize = 0.f;  // layout units per em
    float letterSpacing = 0.f;  // extra advance after each character, in layout units
    // Blur: strength of the blur of what lies beneath.
    float blurStrength = 0.f;

    // Field by field: the window redraws an in-world screen only when its list differs.
    bool operator==(const DrawElement&) const = default;
};

// Nine-slice edges along one axis of a box `boxSize` units long: the edges keep their share
// (margin fraction x the image's nominal size) unscaled, shrunk together when the box is shorter
// than both. Returns false when there are no edges (the texture stretches over the whole box).
bool NineSliceEdges(float boxSize, float imageSize, float marginA, float marginB, float& edgeA, float& edgeB);

class DrawList;

// The pixel box [x0, x1) x [y0, y1) that a local rectangle of an element covers under its
// transform, cut to its clip's box and to a target of width x height.
struct PixelBox {
    int x0, y0, x1, y1;
};
PixelBox PixelBoundsOf(const DrawList& list, const DrawElement& e, Vector2D position, Vector2D size, int width, int height);

class DrawList {
public:
    // Starts a clip nested in the current one; returns its index.
    int PushClip(const Affine2D& transform, Vector2D size);
    void PopClip();
    int CurrentClip() const { return stack_.empty() ? -1 : stack_.back(); }

    DrawElement& Add(const DrawElement& element);
    DrawElement& Add(DrawElement&& element);
    void AddRect(const Affine2D& transform, Vector2D position, Vector2D size, LinearColor color);
    void AddText(const Affine2D& transform, Vector2D position, const std::string& text, const std::string& typeface,
                 float pixelSize, LinearColor color);

    std::span<const DrawElement> Elements() const { return {elements_.data(), count_}; }
    // The same list with its text runs left out: what lies beneath the texts, for measuring them.
    DrawList WithoutText() const;
    const std::vector<DrawClip>& Clips() const { return clips_; }
    void Clear();

private:
    // The next element, reset to defaults. A cleared list keeps its elements and their strings'
    // storage, so a list refilled every frame allocates nothing once it has reached its size.
    DrawElement& NextElement();
    DrawElement& Slot();  // the next element as it was left
    std::vector<DrawElement> elements_;
    size_t count_ = 0;  // elements_ beyond it are kept storage, not part of the list
    std::vector<DrawClip> clips_;
    std::vector<int> stack_;
};

}  // namespace veska

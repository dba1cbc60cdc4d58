/*
 * Keeps a drawn picture together with the list, texture revisions, background and size it was
 * drawn from, and redraws the part that a new list changes. Update resizes the target, asks Damage
 * for one box around the changes, clears and draws inside that box, then stores the new state for
 * the next comparison. ElementPixelBox supplies the box of each changed element, before and after.
 */
#include "engine/render/gl/GlListPicture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlDrawListRenderer.h"

namespace veska::gl {

namespace {

void TextureRevisions(const DrawList& list, std::vector<uint64_t>& out) {
    out.clear();
    for (const DrawElement& e : list.Elements()) out.push_back(e.texture ? e.texture->Revision() : 0);
}

bool IsEmpty(const PixelBox& b) { return b.x1 <= b.x0 || b.y1 <= b.y0; }

// An empty box is passed over, since its corner at 0, 0 would otherwise stretch the union to the
// target's corner.
PixelBox Union(const PixelBox& a, const PixelBox& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

PixelBox ElementPixelBox(const DrawList& list, const DrawElement& e, int width, int height) {
    if (e.kind != DrawKind::Text) return PixelBoundsOf(list, e, e.position, e.size, width, height);
    FontFace* face = FontLibrary::Get().Find(e.typeface);
    if (!face || e.text.empty() || e.pixelSize <= 0.f) return {0, 0, 0, 0};
    // An em around the line on every side holds any glyph's bearing and any accent.
    const float em = e.pixelSize;
    // The spacing counts once per decoded character, and by its size, so a negative one never
    // shrinks the box: 10 characters at -2 still add 20 pixels.
    const float spacing = std::fabs(e.letterSpacing) * static_cast<float>(DecodeUtf8(e.text).size());
    const Vector2D from{e.position.X - em, e.position.Y - em};
    const Vector2D size{face->MeasureWidth(e.text, e.pixelSize) + spacing + 2.f * em, face->LineHeight(e.pixelSize) + 2.f * em};
    return PixelBoundsOf(list, e, from, size, width, height);
}

PixelBox ListPicture::Damage(const DrawList& list, int width, int height, LinearColor background) const {
    const PixelBox whole{0, 0, target_.Width(), target_.Height()};
    if (!valid_ || drawnSize_ != IntPoint{target_.Width(), target_.Height()} || !(background_ == background)) return whole;
    const std::span<const DrawElement> before = drawn_.Elements(), now = list.Elements();
    const std::vector<DrawClip>& clipsBefore = drawn_.Clips();
    const std::vector<DrawClip>& clipsNow = list.Clips();
    if (before.size() != now.size() || clipsBefore.size() != clipsNow.size()) return whole;
    // A clip that moved or changed moves what lies in it, and in the clips nested in it (a clip's
    // parent is pushed before it).
    std::vector<char> clipChanged(clipsNow.size(), 0);
    for (size_t c = 0; c < clipsNow.size(); ++c) {
        const int parent = clipsNow[c].parent;
        // The parent's flag has to be settled before the child reads it, so a parent that does not
        // come earlier in the list falls back to a full drawing.
        if (parent != clipsBefore[c].parent || parent >= static_cast<int>(c)) return whole;
        clipChanged[c] = !(clipsNow[c] == clipsBefore[c]) || (parent >= 0 && clipChanged[static_cast<size_t>(parent)]);
    }
    // One box gathers all changes, so two small ones in opposite corners redraw nearly the whole
    // picture.
    PixelBox damage{0, 0, 0, 0};
    bool blur = false;
    for (size_t i = 0; i < now.size(); ++i) {
        blur = blur || now[i].kind == DrawKind::Blur;
        const uint64_t revision = now[i].texture ? now[i].texture->Revision() : 0;
        const int clip = now[i].clip;
        const bool moved = clip >= 0 && static_cast<size_t>(clip) < clipChanged.size() && clipChanged[static_cast<size_t>(clip)];
        if (now[i] == before[i] && revision == revisions_[i] && !moved) continue;
        damage = Union(damage, Union(ElementPixelBox(drawn_, before[i], width, height), ElementPixelBox(list, now[i], width, height)));
    }
    return blur && !IsEmpty(damage) ? whole : damage;
}

PixelBox ListPicture::Update(DrawListRenderer& renderer, const DrawList& list, int width, int height, LinearColor background) {
    target_.Resize(width, height);
    const PixelBox damage = Damage(list, width, height, background);
    // The stored list stays as it was here: any difference from the new one touches no pixel of
    // the target, and the next call compares against the same stored state again.
    if (IsEmpty(damage)) return damage;
    target_.Bind();
    // The scissor limits both the clear and the drawing. In a target 100 high, rows 10 to 30 from
    // the top start at 100 - 30 = 70 from the bottom, 20 high.
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom.
    glScissor(damage.x0, target_.Height() - damage.y1, damage.x1 - damage.x0, damage.y1 - damage.y0);
    // glClear leaves depth untouched while the depth mask is off.
    glDepthMask(GL_TRUE);
    glClearColor(background.R, background.G, background.B, background.A);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    renderer.Draw(list, target_.Width(), target_.Height());
    glDisable(GL_SCISSOR_TEST);
    const std::span<const DrawElement> elements = list.Elements();
    const bool shaded = std::any_of(elements.begin(), elements.end(), [](const DrawElement& e) { return e.material && !e.texture; });
    // With valid_ false the next Damage returns the whole target, whatever the lists hold.
    valid_ = !shaded;
    drawn_ = list;
    TextureRevisions(list, revisions_);
    background_ = background;
    drawnSize_ = {target_.Width(), target_.Height()};
    return damage;
}

}  // namespace veska::gl

#pragma once
// A picture drawn from a draw list (an in-world screen), kept from frame to frame. Most screens
// show the same thing for many frames, and under a software rasteriser drawing a whole screen costs
// as much as drawing the world, so the picture is drawn again only where the list changed: when
// the new list has the same clips and as many elements, the boxes of the elements that differ (in
// any field, or in their texture's revision), before and after, are cleared and drawn again with
// the whole list under a scissor, which gives those pixels exactly as a full drawing would. Any
// other change draws it all, as does any change to a list with a blur (it spreads what changes
// beneath it). A list with a material rect is drawn whole every frame: a material's parameters
// have no revision to compare.
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlTarget.h"

namespace veska::gl {

class DrawListRenderer;

class ListPicture {
public:
    // Makes the picture `list` over `background` at this size. Returns the pixel box drawn again
    // (rows from the top), empty when the picture already held the list.
    PixelBox Update(DrawListRenderer& renderer, const DrawList& list, int width, int height, LinearColor background);
    const Target& Picture() const { return target_; }

private:
    PixelBox Damage(const DrawList& list, int width, int height, LinearColor background) const;

    Target target_;
    bool valid_ = false;
    DrawList drawn_;
    std::vector<uint64_t> revisions_;  // of each element's texture (0 for none)
    LinearColor background_;
    IntPoint drawnSize_;
};

// The pixels an element can touch: its rectangle, or for a text run a box around its line wide
// enough for every glyph's overhang; cut to its clip's box and the target.
PixelBox ElementPixelBox(const DrawList& list, const DrawElement& e, int width, int height);

}  // namespace veska::gl

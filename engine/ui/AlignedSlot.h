#pragma once
// The slot values most panels share: padding and the two alignments, with the arrangement of a child
// by them. Each concrete slot class passes its own defaults and stays a direct child of PanelSlot in
// reflection; this base is plain C++ and registers its members on the concrete class.
#include "engine/ui/Widget.h"

namespace veska {

class AlignedSlot : public PanelSlot {
public:
    Margin Padding;
    EHorizontalAlignment HorizontalAlignment;
    EVerticalAlignment VerticalAlignment;

    void SetPadding(Margin InPadding) { Padding = InPadding; }
    void SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment) { HorizontalAlignment = InHorizontalAlignment; }
    void SetVerticalAlignment(EVerticalAlignment InVerticalAlignment) { VerticalAlignment = InVerticalAlignment; }
    void CopyFrom(const PanelSlot& other) override;

    // The content's desired size plus the padding; zero without content.
    Vector2D PaddedDesiredSize() const;

protected:
    AlignedSlot(Margin padding, EHorizontalAlignment h, EVerticalAlignment v)
        : Padding(padding), HorizontalAlignment(h), VerticalAlignment(v) {}

    // Registers the alignments as "HorizontalAlignment" and "VerticalAlignment" on the slot class S.
    template <class S>
    static void RegisterAlignments(ClassBuilder<S>& b) {
        b.Property("HorizontalAlignment", static_cast<EHorizontalAlignment S::*>(&AlignedSlot::HorizontalAlignment),
                   PropertyFlags::EditAnywhere);
        b.Property("VerticalAlignment", static_cast<EVerticalAlignment S::*>(&AlignedSlot::VerticalAlignment),
                   PropertyFlags::EditAnywhere);
    }
};

// Arranges a padded, aligned child of `desired` size in the cell at `position` of `size` in `g`.
void ArrangeInCell(const Geometry& g, Vector2D position, Vector2D size, Widget* child, Vector2D desired, const Margin& padding,
                   EHorizontalAlignment h, EVerticalAlignment v, std::vector<ArrangedWidget>& out);
inline void ArrangeInCell(const Geometry& g, Vector2D position, Vector2D size, const AlignedSlot& slot, Vector2D desired,
                          std::vector<ArrangedWidget>& out) {
    ArrangeInCell(g, position, size, slot.Content.Get(), desired, slot.Padding, slot.HorizontalAlignment, slot.VerticalAlignment,
                  out);
}

// Arranges one padded, aligned child in the whole of `g` (overlay, switcher, border, button); a
// missing or collapsed child is left out.
void ArrangeAligned(const Geometry& g, Widget* child, const Margin& padding, EHorizontalAlignment h, EVerticalAlignment v,
                    std::vector<ArrangedWidget>& out);

}  // namespace veska

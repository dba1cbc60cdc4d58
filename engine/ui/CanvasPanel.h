#pragma once
// The canvas panel: children placed by anchors, offsets and alignment, drawn in slot order with the
// z-order deciding first (a stable sort: equal z-orders keep slot order).
#include "engine/ui/Widget.h"

namespace veska {

class CanvasPanelSlot : public PanelSlot {
    VESKA_CLASS(CanvasPanelSlot, PanelSlot)

public:
    AnchorData LayoutData;
    bool bAutoSize = false;
    int32_t ZOrder = 0;

    void SetPosition(Vector2D InPosition) { LayoutData.Offsets.Left = InPosition.X; LayoutData.Offsets.Top = InPosition.Y; }
    Vector2D GetPosition() const { return {LayoutData.Offsets.Left, LayoutData.Offsets.Top}; }
    void SetSize(Vector2D InSize) { LayoutData.Offsets.Right = InSize.X; LayoutData.Offsets.Bottom = InSize.Y; }
    Vector2D GetSize() const { return {LayoutData.Offsets.Right, LayoutData.Offsets.Bottom}; }
    void SetOffsets(Margin offsets) { LayoutData.Offsets = offsets; }
    void SetAnchors(Anchors anchors) { LayoutData.Anchors = anchors; }
    void SetAlignment(Vector2D InAlignment) { LayoutData.Alignment = InAlignment; }
    void SetAutoSize(bool InbAutoSize) { bAutoSize = InbAutoSize; }
    bool GetAutoSize() const { return bAutoSize; }
    void SetZOrder(int32_t InZOrder) { ZOrder = InZOrder; }
    int32_t GetZOrder() const { return ZOrder; }
    void CopyFrom(const PanelSlot& other) override;

    // The child's rectangle inside a parent of the given size.
    void ComputeRect(Vector2D parentSize, Vector2D& position, Vector2D& size) const;
};

class CanvasPanel : public PanelWidget {
    VESKA_CLASS(CanvasPanel, PanelWidget)

public:
    CanvasPanelSlot* AddChildToCanvas(Widget* Content) { return AddChildAs<CanvasPanelSlot>(Content); }
    Class* GetSlotClass() const override { return CanvasPanelSlot::StaticClass(); }
    Vector2D ComputeDesiredSize() const override;
    void ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const override;
};

}  // namespace veska

#pragma once
// The scale box: lays its child out at the child's desired size and scales it to the box by the
// stretch mode, then aligns the scaled child in the box.
#include "engine/ui/AlignedSlot.h"

namespace veska {

class ScaleBoxSlot : public AlignedSlot {
    VESKA_CLASS(ScaleBoxSlot, PanelSlot)

public:
    ScaleBoxSlot() : AlignedSlot({}, EHorizontalAlignment::HAlign_Center, EVerticalAlignment::VAlign_Center) {}
};

class ScaleBox : public ContentWidget {
    VESKA_CLASS(ScaleBox, ContentWidget)

public:
    EStretch Stretch = EStretch::ScaleToFit;
    EStretchDirection StretchDirection = EStretchDirection::Both;
    float UserSpecifiedScale = 1.f;

    void SetStretch(EStretch InStretch) { Stretch = InStretch; }
    void SetStretchDirection(EStretchDirection InStretchDirection) { StretchDirection = InStretchDirection; }
    void SetUserSpecifiedScale(float InUserSpecifiedScale) { UserSpecifiedScale = InUserSpecifiedScale; }
    Class* GetSlotClass() const override { return ScaleBoxSlot::StaticClass(); }
    void CopyFrom(const Widget& other) override;
    Vector2D ComputeDesiredSize() const override;
    void ArrangeChildren(const Geometry& g, std::vector<ArrangedWidget>& out) const override;
};

}  // namespace veska

#pragma once
// The progress bar: a background brush and a fill brush covering the percent of the bar in the
// fill direction. The percent is stored as given; only the drawing clamps it to [0, 1].
#include "engine/ui/Widget.h"

namespace veska {

class ProgressBar : public Widget {
    VESKA_CLASS(ProgressBar, Widget)

public:
    ProgressBarStyle WidgetStyle = ProgressBarStyle::Default();
    float Percent = 0.f;
    EProgressBarFillType BarFillType = EProgressBarFillType::LeftToRight;
    LinearColor FillColorAndOpacity{1.f, 1.f, 1.f, 1.f};

    void SetPercent(float InPercent) { Percent = InPercent; }
    float GetPercent() const { return Percent; }
    void SetFillColorAndOpacity(LinearColor InColor) { FillColorAndOpacity = InColor; }

    void CopyFrom(const Widget& other) override;
    Vector2D ComputeDesiredSize() const override;
    void OnPaint(const Geometry& g, PaintContext& ctx) const override;
    bool ApplyBoundValue(Name property, const std::any& value) override;
    bool GetColorProperty(Name property, LinearColor& out) const override;
    bool SetColorProperty(Name property, const LinearColor& value) override;
};

}  // namespace veska

#pragma once
// The text block: localizable text in Roboto, split at line breaks ("\r\n" or "\n"), optionally
// word-wrapped at its width or at an explicit wrap width, justified within its box.
#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "engine/ui/Widget.h"

namespace veska {

class FontFace;

// A text's lines at one wrap width with their measured widths, and what they were made from:
// shaping is the costly part of a text block, and its inputs change far less often than it paints.
struct ShapedTextLines {
    bool valid = false;
    std::string text;
    Name typeface;
    float pixelSize = 0.f;
    float wrapWidth = 0.f;
    FontFace* face = nullptr;
    std::vector<std::string> lines;
    std::vector<float> widths;
};

class TextBlock : public Widget {
    VESKA_CLASS(TextBlock, Widget)

public:
    TextBlock();

    veska::Text Text;
    SlateFontInfo Font;
    LinearColor ColorAndOpacity{1.f, 1.f, 1.f, 1.f};
    ETextJustify Justification = ETextJustify::Left;
    bool AutoWrapText = false;
    float WrapTextAt = 0.f;
    Vector2D ShadowOffset{1.f, 1.f};
    LinearColor ShadowColorAndOpacity{0.f, 0.f, 0.f, 0.f};  // no shadow unless given a colour
    Margin TextMargin;
    float LineHeightPercentage = 1.f;

    // Records the new text in the event log when it changes what the block shows.
    void SetText(veska::Text InText);
    veska::Text GetText() const { return Text; }
    void SetColorAndOpacity(LinearColor InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
    void SetJustification(ETextJustify InJustification) { Justification = InJustification; }
    void SetFont(SlateFontInfo InFontInfo) { Font = InFontInfo; }
    void SetAutoWrapText(bool InAutoTextWrap) { AutoWrapText = InAutoTextWrap; }

    // The layout units per em of the font size (points * 96/72).
    float PixelSize() const;
    // The lines as drawn at a given wrap width (<= 0: no wrapping).
    std::vector<std::string> Lines(float wrapWidth) const;
    float LineHeight() const;

    void CopyFrom(const Widget& other) override;
    Vector2D ComputeDesiredSize() const override;
    void OnPaint(const Geometry& g, PaintContext& ctx) const override;
    bool ApplyBoundValue(Name property, const std::any& value) override;
    bool GetColorProperty(Name property, LinearColor& out) const override;
    bool SetColorProperty(Name property, const LinearColor& value) override;

private:
    // The lines at a wrap width, shaped again only when the text, font or width changed. One slot
    // for measuring (at the explicit wrap width) and one for painting (which may wrap at the box).
    const ShapedTextLines& Shaped(float wrapWidth, ShapedTextLines& slot) const;
    mutable ShapedTextLines measured_;
    mutable ShapedTextLines painted_;
};

// Converts a bound value to a text: texts as they are, strings and names as plain texts.
bool ToText(const std::any& value, Text& out);

}  // namespace veska

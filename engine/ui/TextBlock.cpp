/*
 * Splits a text into lines, measures them and draws them. ComputeDesiredSize and OnPaint both go
 * through Shaped, which calls Lines and measures widths only when its inputs differ from those
 * kept in the given slot. Setters therefore just store values, and the next measure or paint
 * notices the change. The slots are mutable and filled from const methods without locking, so one
 * block must not be measured or painted from several threads at once.
 */
#include "engine/ui/TextBlock.h"

#include <algorithm>

#include "engine/core/EventLog.h"
#include "engine/object/MathStructs.h"
#include "engine/render/Font.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(TextBlock, "/Script/UMG", "TextBlock", "Engine", 0)
void TextBlock::RegisterReflection(ClassBuilder<TextBlock>& b) {
    b.Property("Text", &TextBlock::Text, PropertyFlags::EditAnywhere);
    b.Property("ColorAndOpacity", &TextBlock::ColorAndOpacity, PropertyFlags::EditAnywhere);
    b.Property("Justification", &TextBlock::Justification, PropertyFlags::EditAnywhere);
    b.Property("AutoWrapText", &TextBlock::AutoWrapText, PropertyFlags::EditAnywhere);
    b.Property("WrapTextAt", &TextBlock::WrapTextAt, PropertyFlags::EditAnywhere);
    b.Function<&TextBlock::GetText>("GetText", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
    b.Function<&TextBlock::SetColorAndOpacity>("SetColorAndOpacity", {"InColorAndOpacity"}, FunctionFlags::Callable);
    b.Function<&TextBlock::SetJustification>("SetJustification", {"InJustification"}, FunctionFlags::Callable);
    b.Function<&TextBlock::SetText>("SetText", {"InText"}, FunctionFlags::Callable);
}

TextBlock::TextBlock() : Text(Text::Localized("UMG", "TextBlockDefaultValue", "Text Block")) {}

// The default size of 24 points gives 32 pixels.
float TextBlock::PixelSize() const { return FontPointsToPixels(static_cast<float>(Font.Size)); }

float TextBlock::LineHeight() const {
    FontFace* face = FontLibrary::Get().Find(Font.TypefaceFontName.str());
    // Without a face for the typeface the height is 0.
    return face ? face->LineHeight(PixelSize()) * LineHeightPercentage : 0.f;
}

std::vector<std::string> TextBlock::Lines(float wrapWidth) const {
    std::vector<std::string> hard;
    const std::string& s = Text.ToString();
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        // The end of the string closes a line just as a break does, so an empty text gives one
        // empty line and "a\n" gives two, the second empty.
        if (i == s.size() || s[i] == '\n') {
            size_t end = i;
            // Drops the '\r' of a "\r\n" pair; the test against start keeps it from reaching into
            // the previous line.
            if (end > start && s[end - 1] == '\r') --end;
            hard.push_back(s.substr(start, end - start));
            start = i + 1;
        }
    }
    FontFace* face = FontLibrary::Get().Find(Font.TypefaceFontName.str());
    // Wrapping needs a face to measure with, so without one the hard lines are returned as they
    // are.
    if (wrapWidth <= 0.f || !face) return hard;
    // Greedy word wrap: break at spaces; a word wider than the line stands on its own line.
    std::vector<std::string> out;
    const float px = PixelSize();
    for (const std::string& line : hard) {
        std::string current;
        size_t pos = 0;
        // Tells "no word yet" from an empty first word, which a leading space produces; testing
        // current for emptiness would lose that space.
        bool any = false;
        // The <= lets an empty line run once and come out as an empty line, and turns a trailing
        // space into a final empty word, which puts the space back.
        while (pos <= line.size()) {
            size_t space = line.find(' ', pos);
            if (space == std::string::npos) space = line.size();
            const std::string word = line.substr(pos, space - pos);
            const std::string candidate = any ? current + " " + word : word;
            // The line is measured with the new word before accepting it. If "aa bb" fits and "aa
            // bb cc" does not, "aa bb" is emitted and "cc" starts the next line; the space at the
            // break is dropped. The first word is never tested, which is how an overlong word gets
            // a line of its own.
            if (any && face->MeasureWidth(candidate, px) > wrapWidth) {
                out.push_back(current);
                current = word;
            } else {
                current = candidate;
            }
            any = true;
            pos = space + 1;
        }
        out.push_back(current);
    }
    return out;
}

// Returns a reference to the caller's slot, valid until that slot is next reshaped. Measuring and
// painting use separate slots because their wrap widths may differ; sharing one would reshape
// twice a frame.
const ShapedTextLines& TextBlock::Shaped(float wrapWidth, ShapedTextLines& slot) const {
    const std::string& text = Text.ToString();
    const float px = PixelSize();
    // Every input of the lines and widths must be compared here, and a new one has to be added.
    // LineHeightPercentage is absent because callers apply it afterwards.
    if (slot.valid && slot.wrapWidth == wrapWidth && slot.pixelSize == px && slot.typeface == Font.TypefaceFontName && slot.text == text)
        return slot;
    // A change of text, size or width reuses the face already found.
    if (!slot.valid || slot.typeface != Font.TypefaceFontName) slot.face = FontLibrary::Get().Find(Font.TypefaceFontName.str());
    slot.valid = true;
    slot.text = text;
    slot.typeface = Font.TypefaceFontName;
    slot.pixelSize = px;
    slot.wrapWidth = wrapWidth;
    slot.lines = Lines(wrapWidth);
    // Widths run parallel to lines only when there is a face; otherwise they stay empty, so
    // callers check face before indexing.
    slot.widths.clear();
    if (slot.face)
        for (const std::string& line : slot.lines) slot.widths.push_back(slot.face->MeasureWidth(line, px));
    return slot;
}

Vector2D TextBlock::ComputeDesiredSize() const {
    // Uses the explicit wrap width alone: the box width that AutoWrapText needs is not known until
    // painting.
    const ShapedTextLines& shaped = Shaped(WrapTextAt, measured_);
    if (!shaped.face) return TextMargin.Total();
    float width = 0.f;
    for (float w : shaped.widths) width = std::max(width, w);
    const float lineHeight = shaped.face->LineHeight(shaped.pixelSize) * LineHeightPercentage;
    return Vector2D{width, lineHeight * static_cast<float>(shaped.lines.size())} + TextMargin.Total();
}

void TextBlock::SetText(veska::Text InText) {
    // Compared before the move below replaces the old text. The assignment happens even when the
    // strings match; just the log entry is skipped.
    const bool changed = InText.ToString() != Text.ToString();
    Text = std::move(InText);
    if (changed) events::Record("text", OwnerLabel(*this) + ": " + Text.ToString());
}

void TextBlock::OnPaint(const Geometry& g, PaintContext& ctx) const {
    const float inner = g.Size.X - TextMargin.Left - TextMargin.Right;
    float wrap = WrapTextAt;
    // The tighter limit wins: WrapTextAt 300 in an inner width of 200 wraps at 200. With
    // WrapTextAt unset, the inner width is used.
    if (AutoWrapText) wrap = wrap > 0.f ? std::min(wrap, inner) : inner;
    const ShapedTextLines& shaped = Shaped(wrap, painted_);
    if (!shaped.face || Text.IsEmpty()) return;
    const float px = shaped.pixelSize;
    const std::string& typeface = Font.TypefaceFontName.str();
    const LinearColor color = ColorAndOpacity * ctx.tint;
    const LinearColor shadow = ShadowColorAndOpacity * ctx.tint;
    const float lineHeight = shaped.face->LineHeight(px) * LineHeightPercentage;
    float y = TextMargin.Top;
    for (size_t i = 0; i < shaped.lines.size(); ++i) {
        const std::string& line = shaped.lines[i];
        const float width = shaped.widths[i];
        float x = TextMargin.Left;
        // Each line is justified by its own width: 120 in an inner 200 starts 40 past the left
        // margin when centred, 80 when right justified. A line wider than the inner width gets a
        // negative shift and starts left of the margin.
        if (Justification == ETextJustify::Center) x += (inner - width) / 2.f;
        else if (Justification == ETextJustify::Right) x += inner - width;
        // Added before the text so that the text lies over its shadow. The alpha tested already
        // includes the context's tint.
        if (shadow.A > 0.f) ctx.list.AddText(g.Transform, Vector2D{x, y} + ShadowOffset, line, typeface, px, shadow);
        ctx.list.AddText(g.Transform, {x, y}, line, typeface, px, color);
        y += lineHeight;
    }
}

void TextBlock::CopyFrom(const Widget& other) {
    Widget::CopyFrom(other);
    // The caller must pass a TextBlock, as the cast is unchecked. The shaping slots are not
    // copied; their stored inputs show whether they still fit the new values.
    const auto& o = static_cast<const TextBlock&>(other);
    Text = o.Text;
    Font = o.Font;
    ColorAndOpacity = o.ColorAndOpacity;
    Justification = o.Justification;
    AutoWrapText = o.AutoWrapText;
    WrapTextAt = o.WrapTextAt;
    ShadowOffset = o.ShadowOffset;
    ShadowColorAndOpacity = o.ShadowColorAndOpacity;
    TextMargin = o.TextMargin;
    LineHeightPercentage = o.LineHeightPercentage;
}

// On an unsupported type, out is left untouched. The match is by exact type, so a const char* is
// refused.
bool ToText(const std::any& value, veska::Text& out) {
    if (const auto* t = std::any_cast<veska::Text>(&value)) out = *t;
    else if (const auto* s = std::any_cast<std::string>(&value)) out = veska::Text::FromString(*s);
    else if (const auto* n = std::any_cast<Name>(&value)) out = veska::Text::FromString(n->str());
    else return false;
    return true;
}

bool TextBlock::ApplyBoundValue(Name property, const std::any& value) {
    static const Name kText("Text");  // made once: bindings are applied every frame
    if (property == kText) {
        // Through SetText, so that a bound text that changes what the block shows is in the event log.
        veska::Text bound;
        if (!ToText(value, bound)) return false;
        SetText(std::move(bound));
        return true;
    }
    // Other properties go to the base class, which decides whether the binding is accepted.
    return Widget::ApplyBoundValue(property, value);
}

// An unknown name returns false and leaves out unchanged, so the caller must check the result
// before using the colour.
bool TextBlock::GetColorProperty(Name property, LinearColor& out) const {
    if (property == Name("ColorAndOpacity")) out = ColorAndOpacity;
    else if (property == Name("ShadowColorAndOpacity")) out = ShadowColorAndOpacity;
    else return false;
    return true;
}

bool TextBlock::SetColorProperty(Name property, const LinearColor& value) {
    if (property == Name("ColorAndOpacity")) ColorAndOpacity = value;
    else if (property == Name("ShadowColorAndOpacity")) ShadowColorAndOpacity = value;
    else return false;
    return true;
}

}  // namespace veska

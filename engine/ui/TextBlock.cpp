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

float TextBlock::PixelSize() const { return FontPointsToPixels(static_cast<float>(Font.Size)); }

float TextBlock::LineHeight() const {
    FontFace* face = FontLibrary::Get().Find(Font.TypefaceFontName.str());
    return face ? face->LineHeight(PixelSize()) * LineHeightPercentage : 0.f;
}

std::vector<std::string> TextBlock::Lines(float wrapWidth) const {
    std::vector<std::string> hard;
    const std::string& s = Text.ToString();
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == '\n') {
            size_t end = i;
            if (end > start && s[end - 1] == '\r') --end;
            hard.push_back(s.substr(start, end - start));
            start = i + 1;
        }
    }
    FontFace* face = FontLibrary::Get().Find(Font.TypefaceFontName.str());
    if (wrapWidth <= 0.f || !face) return hard;
    // Greedy word wrap: break at spaces; a word wider than the line stands on its own line.
    std::vector<std::string> out;
    const float px = PixelSize();
    for (const std::string& line : hard) {
        std::string current;
        size_t pos = 0;
        bool any = false;
        while (pos <= line.size()) {
            size_t space = line.find(' ', pos);
            if (space == std::string::npos) space = line.size();
            const std::string word = line.substr(pos, space - pos);
            const std::string candidate = any ? current + " " + word : word;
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

Vector2D TextBlock::ComputeDesiredSize() const {
    FontFace* face = FontLibrary::Get().Find(Font.TypefaceFontName.str());
    if (!face) return TextMargin.Total();
    float width = 0.f;
    const std::vector<std::string> lines = Lines(WrapTextAt);
    for (const std::string& line : lines) width = std::max(width, face->MeasureWidth(line, PixelSize()));
    return Vector2D{width, LineHeight() * static_cast<float>(lines.size())} + TextMargin.Total();
}

void TextBlock::SetText(veska::Text InText) {
    const bool changed = InText.ToString() != Text.ToString();
    Text = std::move(InText);
    if (changed) events::Record("text", OwnerLabel(*this) + ": " + Text.ToString());
}

void TextBlock::OnPaint(const Geometry& g, PaintContext& ctx) const {
    FontFace* face = FontLibrary::Get().Find(Font.TypefaceFontName.str());
    if (!face || Text.IsEmpty()) return;
    const float inner = g.Size.X - TextMargin.Left - TextMargin.Right;
    float wrap = WrapTextAt;
    if (AutoWrapText) wrap = wrap > 0.f ? std::min(wrap, inner) : inner;
    const float px = PixelSize();
    const std::string typeface = Font.TypefaceFontName.str();
    const LinearColor color = ColorAndOpacity * ctx.tint;
    const LinearColor shadow = ShadowColorAndOpacity * ctx.tint;
    float y = TextMargin.Top;
    for (const std::string& line : Lines(wrap)) {
        const float width = face->MeasureWidth(line, px);
        float x = TextMargin.Left;
        if (Justification == ETextJustify::Center) x += (inner - width) / 2.f;
        else if (Justification == ETextJustify::Right) x += inner - width;
        if (shadow.A > 0.f) ctx.list.AddText(g.Transform, Vector2D{x, y} + ShadowOffset, line, typeface, px, shadow);
        ctx.list.AddText(g.Transform, {x, y}, line, typeface, px, color);
        y += LineHeight();
    }
}

void TextBlock::CopyFrom(const Widget& other) {
    Widget::CopyFrom(other);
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

bool ToText(const std::any& value, veska::Text& out) {
    if (const auto* t = std::any_cast<veska::Text>(&value)) out = *t;
    else if (const auto* s = std::any_cast<std::string>(&value)) out = veska::Text::FromString(*s);
    else if (const auto* n = std::any_cast<Name>(&value)) out = veska::Text::FromString(n->str());
    else return false;
    return true;
}

bool TextBlock::ApplyBoundValue(Name property, const std::any& value) {
    if (property == Name("Text")) {
        // Through SetText, so that a bound text that changes what the block shows is in the event log.
        veska::Text bound;
        if (!ToText(value, bound)) return false;
        SetText(std::move(bound));
        return true;
    }
    return Widget::ApplyBoundValue(property, value);
}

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

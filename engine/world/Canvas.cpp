/*
 * Records texture and text draws as elements of one draw list instead of painting pixels. Begin
 * empties that list and sets the clip size, and the draw calls then append to it in call order, so
 * Begin has to come before the first draw of a repaint. Text goes through TypefaceOf for a face
 * name and MeasureText for its size before AddTextRun stores it. K2_TextSize uses the same two
 * helpers, so a caller gets the very size that centring works with.
 */
#include "engine/world/Canvas.h"

#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"
#include "engine/world/Assets.h"
#include "engine/object/MathStructs.h"

namespace veska {

// The numbers repeat those of the C++ enum by hand, so both must change together. BLEND_MAX exists
// only here, for reflection.
Enum* StaticEnumOf(EBlendMode) {
    return FindOrCreateEnum("/Script/Engine", "EBlendMode", [](Enum& e) {
        e.SetEnums({{"BLEND_Opaque", 0},
                    {"BLEND_Masked", 1},
                    {"BLEND_Translucent", 2},
                    {"BLEND_Additive", 3},
                    {"BLEND_Modulate", 4},
                    {"BLEND_AlphaComposite", 5},
                    {"BLEND_MAX", 6}});
    });
}

namespace {

// The typeface a font asset names; Roboto's regular face without one.
std::string TypefaceOf(const Font* font) { return font && !font->Typefaces.empty() ? font->Typefaces.front() : "Regular"; }

// MeasureText and AddTextRun both take their size from here; if the two differed, centred text
// would sit off its position.
float TextPixels() { return FontPointsToPixels(Canvas::kDefaultTextPoints); }

Vector2D MeasureText(const std::string& text, const std::string& typeface, float kerning) {
    FontFace* face = FontLibrary::Get().Find(typeface);
    if (!face || text.empty()) return {};
    // Kerning goes into the gaps, one fewer than the characters: 5 characters at kerning 2 add 8
    // pixels. Counting decoded characters instead of bytes keeps a multi-byte character from
    // adding extra gaps. The check for empty text above keeps the unsigned subtraction from
    // wrapping at zero.
    const size_t characters = DecodeUtf8(text).size();
    return {face->MeasureWidth(text, TextPixels()) + kerning * static_cast<float>(characters - 1), face->LineHeight(TextPixels())};
}

}  // namespace

void Canvas::Begin(int32_t width, int32_t height) {
    draws_.Clear();
    ClipX = static_cast<float>(width);
    ClipY = static_cast<float>(height);
}

void Canvas::K2_DrawTexture(ObjectRef<Texture2D> RenderTexture, Vector2D ScreenPosition, Vector2D ScreenSize, Vector2D CoordinatePosition,
                            Vector2D CoordinateSize, LinearColor RenderColor, EBlendMode BlendMode, float Rotation, Vector2D PivotPoint) {
    if (ScreenSize.X <= 0.f || ScreenSize.Y <= 0.f) return;
    DrawElement e;
    e.kind = DrawKind::Rect;
    e.position = ScreenPosition;
    e.size = ScreenSize;
    e.color = RenderColor;
    e.texture = RenderTexture.Get();  // none: a flat rect in the colour, as the engine's white texture gives
    e.uvMin = CoordinatePosition;
    e.uvMax = CoordinatePosition + CoordinateSize;
    e.tile = true;
    e.opaque = BlendMode == EBlendMode::BLEND_Opaque;
    if (std::fabs(Rotation) > 0.f) {
        // The pivot is a fraction of the size, turned here into canvas pixels: (0.5, 0.5) on a 100
        // by 40 quad at (10, 20) gives (60, 40). The transform moves that point to the origin,
        // rotates, and moves it back.
        const Vector2D pivot{ScreenPosition.X + ScreenSize.X * PivotPoint.X, ScreenPosition.Y + ScreenSize.Y * PivotPoint.Y};
        e.transform = Affine2D::Translation(pivot) * Affine2D::Rotation(Rotation) * Affine2D::Translation({-pivot.X, -pivot.Y});
    }
    draws_.Add(e);
}

void Canvas::AddTextRun(const std::string& text, const std::string& typeface, Vector2D position, float kerning, LinearColor color) {
    DrawElement e;
    e.kind = DrawKind::Text;
    e.position = position;
    e.text = text;
    e.typeface = typeface;
    e.pixelSize = TextPixels();
    e.letterSpacing = kerning;
    e.color = color;
    draws_.Add(e);
}

void Canvas::K2_DrawText(ObjectRef<Font> RenderFont, std::string RenderText, Vector2D ScreenPosition, LinearColor RenderColor, float Kerning,
                         LinearColor ShadowColor, Vector2D ShadowOffset, bool bCentreX, bool bCentreY, bool bOutlined, LinearColor OutlineColor) {
    if (RenderText.empty()) return;
    const std::string typeface = TypefaceOf(RenderFont.Get());
    const Vector2D size = MeasureText(RenderText, typeface, Kerning);
    Vector2D at = ScreenPosition;
    if (bCentreX) at.X -= size.X * 0.5f;
    if (bCentreY) at.Y -= size.Y * 0.5f;
    if (ShadowColor.A > 0.f && (ShadowOffset.X != 0.f || ShadowOffset.Y != 0.f))
        AddTextRun(RenderText, typeface, at + ShadowOffset, Kerning, ShadowColor);
    // Four copies of the text, each shifted one pixel along an axis, form the outline. They are
    // recorded before the fill so that it covers all but their rims. With a shadow as well, one
    // call records six runs.
    if (bOutlined) {
        for (const Vector2D offset : {Vector2D{-1.f, 0.f}, Vector2D{1.f, 0.f}, Vector2D{0.f, -1.f}, Vector2D{0.f, 1.f}})
            AddTextRun(RenderText, typeface, at + offset, Kerning, OutlineColor);
    }
    AddTextRun(RenderText, typeface, at, Kerning, RenderColor);
}

Vector2D Canvas::K2_TextSize(ObjectRef<Font> RenderFont, std::string RenderText, float Kerning) {
    return MeasureText(RenderText, TypefaceOf(RenderFont.Get()), Kerning);
}

VESKA_IMPLEMENT_CLASS(Canvas, "/Script/Engine", "Canvas", "Engine", ClassFlags::Transient)
void Canvas::RegisterReflection(ClassBuilder<Canvas>& b) {
    b.Property("ClipX", &Canvas::ClipX, PropertyFlags::BlueprintVisible)
        .Property("ClipY", &Canvas::ClipY, PropertyFlags::BlueprintVisible);
    const uint32_t call = FunctionFlags::Callable;
    b.Function<&Canvas::K2_DrawText>("K2_DrawText", {"RenderFont", "RenderText", "ScreenPosition", "RenderColor", "Kerning", "ShadowColor", "ShadowOffset", "bCentreX", "bCentreY",
                "bOutlined", "OutlineColor"},
               call)
        .Function<&Canvas::K2_DrawTexture>("K2_DrawTexture", {"RenderTexture", "ScreenPosition", "ScreenSize", "CoordinatePosition", "CoordinateSize", "RenderColor", "BlendMode", "Rotation",
                   "PivotPoint"},
                  call)
        .Function<&Canvas::K2_TextSize>("K2_TextSize", {"RenderFont", "RenderText", "Kerning"}, call);
}

}  // namespace veska

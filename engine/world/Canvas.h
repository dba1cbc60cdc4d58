#pragma once
// The canvas: what HUDs and canvas render targets draw on. Each draw call is recorded as elements of
// the canvas's draw list, in canvas pixels from the top-left; whoever owns the canvas renders that
// list (a render target with the CPU renderer, a HUD on top of the viewport) and clears it for the
// next repaint.
//
// Textures: the coordinate rectangle is in texture units (1 = the whole texture) and wraps, so (1, 1)
// to (2, 2) shows the whole texture once. No texture draws white. Opaque ignores the texture's alpha;
// every other blend mode blends by alpha. A rotation turns the quad about its pivot (fractions of
// its size).
// Text: one line. A text without a font uses the engine font (Roboto Regular at kDefaultTextPoints);
// an empty text draws nothing. The shadow is drawn first, when its colour has alpha and its offset
// is not zero; kerning is added between characters; centring moves the line by half its width
// (X) or height (Y) back from the position; an outline is drawn one pixel around the text.
#include <string>

#include "engine/object/Registration.h"
#include "engine/render/DrawList.h"

namespace veska {

class Font;
class Texture2D;

enum class EBlendMode : uint8_t {
    BLEND_Opaque = 0,
    BLEND_Masked = 1,
    BLEND_Translucent = 2,
    BLEND_Additive = 3,
    BLEND_Modulate = 4,
    BLEND_AlphaComposite = 5,
};
Enum* StaticEnumOf(EBlendMode);

class Canvas : public Object {
    VESKA_CLASS(Canvas, Object)

public:
    static constexpr float kDefaultTextPoints = 24.f;

    // Starts a repaint of a surface of this size: the draw list is emptied.
    void Begin(int32_t width, int32_t height);
    float ClipX = 0.f;
    float ClipY = 0.f;

    void K2_DrawTexture(ObjectRef<Texture2D> RenderTexture, Vector2D ScreenPosition, Vector2D ScreenSize, Vector2D CoordinatePosition,
                        Vector2D CoordinateSize, LinearColor RenderColor, EBlendMode BlendMode, float Rotation, Vector2D PivotPoint);
    void K2_DrawText(ObjectRef<Font> RenderFont, std::string RenderText, Vector2D ScreenPosition, LinearColor RenderColor, float Kerning,
                     LinearColor ShadowColor, Vector2D ShadowOffset, bool bCentreX, bool bCentreY, bool bOutlined, LinearColor OutlineColor);
    // The size a text would take, kerning included.
    Vector2D K2_TextSize(ObjectRef<Font> RenderFont, std::string RenderText, float Kerning);

    const DrawList& Draws() const { return draws_; }

private:
    void AddTextRun(const std::string& text, const std::string& typeface, Vector2D position, float kerning, LinearColor color);
    DrawList draws_;
};

}  // namespace veska

#pragma once
// The engine's HUD actor. The world makes one for its player from the configured HUD class; once
// per rendered frame the engine starts the HUD's canvas at the viewport's pixel size and raises
// "ReceiveDrawHUD"(SizeX, SizeY) by name (while bShowHUD). What the HUD draws on its canvas is
// painted under the viewport's widgets.
//
// DrawTexture draws nothing without a texture. Every call goes to the event log as
// "hud: DrawTexture <texture path or none> at <x>,<y> size <w>x<h>" (numbers as %g) — but only on
// frames whose draws differ from the frame before, so that a HUD drawing the same each frame
// leaves one entry, not one per frame.
#include <string>
#include <vector>

#include "engine/world/Actor.h"

namespace veska {

class Canvas;
class Texture2D;
enum class EBlendMode : uint8_t;

class HUD : public Actor {
    VESKA_CLASS(HUD, Actor)

public:
    ObjectRef<PlayerController> PlayerOwner;
    bool bShowHUD = true;
    // Debug categories shown, and those toggled from the console; nothing here draws them.
    std::vector<Name> DebugDisplay;
    std::vector<Name> ToggledDebugCategories;
    ObjectRef<PlayerController> GetOwningPlayerController() const { return PlayerOwner; }

    // One frame's draw on a canvas of SizeX x SizeY pixels.
    void DrawHUD(int32_t SizeX, int32_t SizeY);
    // The canvas of the latest draw (nullptr before the first).
    const Canvas* GetCanvas() const;

    // A texture over (ScreenX, ScreenY) of ScreenW x ScreenH pixels, both scaled by Scale (the
    // position only when bScalePosition); texture coordinates in texture units; turned by Rotation
    // degrees about RotPivot (fractions of the size).
    void DrawTexture(ObjectRef<Texture2D> Texture, float ScreenX, float ScreenY, float ScreenW, float ScreenH, float TextureU, float TextureV,
                     float TextureUWidth, float TextureVHeight, LinearColor TintColor, EBlendMode BlendMode, float Scale, bool bScalePosition,
                     float Rotation, Vector2D RotPivot);

private:
    // A draw as the log tells it: the texture and the exact bits of the numbers. Lines are written
    // only for draws that differ from the logged frame's draw at the same place, since a HUD draws
    // the same every frame and formatting the numbers cost more than the draw.
    struct DrawKey {
        uint64_t texture = 0;  // 0: none
        uint32_t x = 0, y = 0, w = 0, h = 0;
        bool operator==(const DrawKey&) const = default;
    };
    ObjectRef<veska::Canvas> canvas_;
    std::vector<DrawKey> frameKeys_, loggedKeys_;
    std::vector<std::string> frameDraws_;  // per draw its line, or empty: the logged line at its place
    std::vector<std::string> loggedDraws_;
};

}  // namespace veska

/*
 * Runs one HUD frame: starts the canvas, lets the script event draw on it, then decides whether
 * the frame's draws belong in the event log. DrawTexture, called back from that event, adds a key
 * and a line for the log and passes the draw to the canvas. The key and line lists run in parallel
 * by draw index, one pair for the current frame and one for the last frame taken over as logged.
 */
#include "engine/world/HUD.h"

#include <bit>

#include "engine/core/EventLog.h"
#include "engine/core/Format.h"
#include "engine/object/MathStructs.h"
#include "engine/render/Texture2D.h"
#include "engine/world/Canvas.h"
#include "engine/world/PlayerController.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(HUD, "/Script/Engine", "HUD", "Game", ClassFlags::Config | ClassFlags::Transient | ClassFlags::NotPlaceable)
void HUD::RegisterReflection(ClassBuilder<HUD>& b) {
    b.Property("PlayerOwner", &HUD::PlayerOwner, PropertyFlags::Transient)
        .Property("bShowHUD", &HUD::bShowHUD, PropertyFlags::EditAnywhere)
        .Property("DebugDisplay", &HUD::DebugDisplay, PropertyFlags::Edit | PropertyFlags::ZeroConstructor)
        .Property("ToggledDebugCategories", &HUD::ToggledDebugCategories, PropertyFlags::ZeroConstructor | PropertyFlags::Transient);
    b.Function<&HUD::DrawTexture>("DrawTexture", {"Texture", "ScreenX", "ScreenY", "ScreenW", "ScreenH", "TextureU", "TextureV", "TextureUWidth", "TextureVHeight", "TintColor",
                "BlendMode", "Scale", "bScalePosition", "Rotation", "RotPivot"},
               FunctionFlags::Callable)
        .Function<&HUD::GetOwningPlayerController>("GetOwningPlayerController", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure);
}

const Canvas* HUD::GetCanvas() const { return canvas_.Get(); }

void HUD::DrawHUD(int32_t SizeX, int32_t SizeY) {
    if (!canvas_) canvas_ = NewObject<veska::Canvas>(this, Name("Canvas"));
    canvas_->Begin(SizeX, SizeY);
    // Cleared even while the HUD is hidden. A hidden frame therefore counts as one with no draws,
    // and the same draws are logged again once it is shown.
    frameKeys_.clear();
    frameDraws_.clear();
    if (bShowHUD) {
        static const Name receiveDrawHUD("ReceiveDrawHUD"), sizeXName("SizeX"), sizeYName("SizeY");
        if (Function* draw = FindFunction(receiveDrawHUD)) {
            ParamBlock params(*draw);
            params.Set(sizeXName, SizeX);
            params.Set(sizeYName, SizeY);
            ProcessEvent(draw, params);
        }
    }
    if (frameKeys_ == loggedKeys_) return;  // the same draws: the same lines
    // An empty line means the key matched the logged one at that index, so loggedDraws_ has an
    // entry there to copy.
    for (size_t i = 0; i < frameDraws_.size(); ++i)
        if (frameDraws_[i].empty()) frameDraws_[i] = loggedDraws_[i];
    // Different numbers may still print alike (%g).
    if (frameDraws_ != loggedDraws_)
        for (const std::string& line : frameDraws_) events::Record("hud", line);
    // Lines and keys are swapped together, as the index lookup needs both lists to describe the
    // same frame.
    loggedDraws_.swap(frameDraws_);
    loggedKeys_.swap(frameKeys_);
}

void HUD::DrawTexture(ObjectRef<Texture2D> Texture, float ScreenX, float ScreenY, float ScreenW, float ScreenH, float TextureU, float TextureV,
                      float TextureUWidth, float TextureVHeight, LinearColor TintColor, EBlendMode BlendMode, float Scale, bool bScalePosition,
                      float Rotation, Vector2D RotPivot) {
    Texture2D* texture = Texture.Get();
    // Compares bits, so a NaN equals itself and does not cause a new entry every frame. Scale,
    // tint, texture coordinates and rotation are not in the key; changing just those logs nothing.
    const DrawKey key{texture ? ObjectHandle(texture).Key() : 0, std::bit_cast<uint32_t>(ScreenX), std::bit_cast<uint32_t>(ScreenY),
                      std::bit_cast<uint32_t>(ScreenW), std::bit_cast<uint32_t>(ScreenH)};
    const size_t index = frameKeys_.size();
    frameKeys_.push_back(key);
    if (index < loggedKeys_.size() && loggedKeys_[index] == key) frameDraws_.emplace_back();
    else frameDraws_.push_back(Printf("DrawTexture %s at %g,%g size %gx%g", texture ? texture->GetPathName().c_str() : "none", double(ScreenX),
                                 double(ScreenY), double(ScreenW), double(ScreenH)));
    if (!texture || !canvas_) return;
    // With Scale 2, ScreenX 10 and ScreenW 50 the width becomes 100 either way, while x becomes 20
    // with bScalePosition and stays 10 without it. The log line has the unscaled numbers.
    const float positionScale = bScalePosition ? Scale : 1.f;
    canvas_->K2_DrawTexture(texture, {ScreenX * positionScale, ScreenY * positionScale}, {ScreenW * Scale, ScreenH * Scale}, {TextureU, TextureV},
                            {TextureUWidth, TextureVHeight}, TintColor, BlendMode, Rotation, RotPivot);
}

}  // namespace veska

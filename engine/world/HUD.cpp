#include "engine/world/HUD.h"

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
    frameDraws_.clear();
    if (bShowHUD) {
        if (Function* draw = FindFunction(Name("ReceiveDrawHUD"))) {
            ParamBlock params(*draw);
            params.Set(Name("SizeX"), SizeX);
            params.Set(Name("SizeY"), SizeY);
            ProcessEvent(draw, params);
        }
    }
    if (frameDraws_ == loggedDraws_) return;
    for (const std::string& line : frameDraws_) events::Record("hud", line);
    loggedDraws_ = frameDraws_;
}

void HUD::DrawTexture(ObjectRef<Texture2D> Texture, float ScreenX, float ScreenY, float ScreenW, float ScreenH, float TextureU, float TextureV,
                      float TextureUWidth, float TextureVHeight, LinearColor TintColor, EBlendMode BlendMode, float Scale, bool bScalePosition,
                      float Rotation, Vector2D RotPivot) {
    Texture2D* texture = Texture.Get();
    frameDraws_.push_back(Printf("DrawTexture %s at %g,%g size %gx%g", texture ? texture->GetPathName().c_str() : "none", double(ScreenX),
                                 double(ScreenY), double(ScreenW), double(ScreenH)));
    if (!texture || !canvas_) return;
    const float positionScale = bScalePosition ? Scale : 1.f;
    canvas_->K2_DrawTexture(texture, {ScreenX * positionScale, ScreenY * positionScale}, {ScreenW * Scale, ScreenH * Scale}, {TextureU, TextureV},
                            {TextureUWidth, TextureVHeight}, TintColor, BlendMode, Rotation, RotPivot);
}

}  // namespace veska

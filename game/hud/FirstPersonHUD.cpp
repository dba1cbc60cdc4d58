/*
 * Draws a fixed-size mark near the middle of the screen each time the engine asks the HUD to draw.
 * The draw event stores the canvas size, stops if a headset is enabled, and otherwise computes the
 * corner and issues one texture draw. The constructor and the post-load step both keep the root
 * component marked as native.
 */
#include "game/hud/FirstPersonHUD.h"

#include "engine/core/WrappingInt.h"
#include "engine/object/MathStructs.h"
#include "engine/render/Texture2D.h"
#include "engine/world/Canvas.h"
#include "engine/world/HeadMountedDisplay.h"
#include "game/module/GameTypes.h"

namespace veska::game {

FirstPersonHUD::FirstPersonHUD() {
    SceneComponent* root = CreateDefaultSubobject<SceneComponent>("DefaultSceneRoot");
    DefaultSceneRoot = root;
    root->CreationMethod = EComponentCreationMethod::Native;
    SetRootComponent(root);
    DebugDisplay = {Name("AI")};
    ToggledDebugCategories.clear();
}

void FirstPersonHUD::PostLoadSubobjects() {
    HUD::PostLoadSubobjects();
    // The constructor's mark is set again once the subobjects are loaded, so that loading cannot
    // leave another value in it; the root may be null here, hence the test.
    if (SceneComponent* root = DefaultSceneRoot.Get()) root->CreationMethod = EComponentCreationMethod::Native;
}

void FirstPersonHUD::ReceiveDrawHUD(int32_t SizeX, int32_t SizeY) {
    sizeX_ = SizeX;
    sizeY_ = SizeY;
    if (IsHeadMountedDisplayEnabled()) return;
    tint_ = {1.f, 1.f, 1.f, 1.f};
    // Integer halves first: a 1281 x 721 canvas puts the corner at (640, 380).
    const float x = static_cast<float>(sizeX_ / 2);
    // WrapAdd gives the offset a defined result even at the integer limit, where a plain signed
    // addition would be undefined.
    const float y = static_cast<float>(WrapAdd(sizeY_ / 2, 20));
    // The lookup runs on every draw and gives null when the object is not found or is not a 2D
    // texture.
    auto* crosshair = Cast<Texture2D>(FindObjectByPath(kCrosshairTexture));
    // The range from (0, 0) with size (1, 1) takes the whole texture, the white tint leaves its
    // colours unchanged, and scale 1 leaves the position as computed.
    DrawTexture(crosshair, x, y, 16.f, 16.f, 0.f, 0.f, 1.f, 1.f, tint_, EBlendMode::BLEND_Translucent, 1.f, true, 0.f, {0.f, 0.f});
}

VESKA_IMPLEMENT_GAME_CLASS(FirstPersonHUD, "/Game/Blueprints/FirstPersonBP/Blueprints/FirstPersonHUD")

void FirstPersonHUD::RegisterReflection(ClassBuilder<FirstPersonHUD>& b) {
    using T = FirstPersonHUD;
    b.Property("DefaultSceneRoot", &T::DefaultSceneRoot, PropertyFlags::Component)
        .Property("K2Node_Event_SizeX", &T::sizeX_, PropertyFlags::Temporary)
        .Property("K2Node_Event_SizeY", &T::sizeY_, PropertyFlags::Temporary)
        .Property("K2Node_MakeStruct_LinearColor", &T::tint_, PropertyFlags::Temporary);
    b.Function<&T::ReceiveDrawHUD>("ReceiveDrawHUD", {"SizeX", "SizeY"}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCosmetic)
        .Function<&T::UserConstructionScript>("UserConstructionScript", {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
}
void FirstPersonHUD::GetDependencyList(std::vector<DependencyRecord>& out) {
    AppendDependencies(out, {{10, Dep::Uses, Dep::Creates}, {23, Dep::Uses, 0}, {21, Dep::Uses, 0}, {168, Dep::Type, 0}, {22, Dep::Uses, 0}, {29, Dep::Type, 0}});
}

}  // namespace veska::game

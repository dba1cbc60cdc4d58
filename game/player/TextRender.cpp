/*
 * Paints a texture with a line of text over it into a render target and shows the result on the
 * second material element of a mesh. ReceiveBeginPlay creates the target, binds CustomEvent_0 to
 * its update notification and requests an update; the target then calls back with a canvas to
 * paint on. The target in NewTexture is the link between both steps: one fills it, the other hands
 * it to the material.
 */
#include "game/player/TextRender.h"

#include "engine/render/Material.h"
#include "engine/world/Assets.h"
#include "engine/object/MathStructs.h"
#include "game/module/GameTypes.h"

namespace veska::game {

namespace {
// Used for the mesh's initial override and as the parent of the dynamic instance, so both start
// from the same material.
MaterialInterface* RenderTargetMat() { return GetUsedAsset<MaterialInterface>(TextRender::StaticClass(), 1); }
}  // namespace

TextRender::TextRender() {
    DefaultSceneRoot = CreateDefaultSubobject<SceneComponent>("DefaultSceneRoot");
    SetRootComponent(DefaultSceneRoot.Get());
    StaticMeshComponent* screens = CreateDefaultSubobject<StaticMeshComponent>("BenchScreens");
    BenchScreens = screens;
    screens->SetupAttachment(DefaultSceneRoot.Get());
    screens->SetStaticMesh(GetUsedAsset<veska::StaticMesh>(TextRender::StaticClass(), 0));
    // Element 0 keeps the mesh's own material.
    screens->OverrideMaterials = {nullptr, RenderTargetMat()};
}

// The order is needed: the handler must be bound before UpdateResource, since the update is what
// sends the notification. The other way round, the first repaint would have no listener and the
// target would stay unpainted.
void TextRender::ReceiveBeginPlay() {
    NewTexture = CanvasRenderTarget2D::CreateCanvasRenderTarget2D(this, CanvasRenderTarget2D::StaticClass(), 1024, 1024);
    repaintDelegate_.BindUFunction(this, "CustomEvent_0");
    // AddUnique keeps one entry for the same object and function, so an update paints once.
    if (CanvasRenderTarget2D* target = NewTexture.Get()) target->OnCanvasRenderTargetUpdate.AddUnique(repaintDelegate_);
    if (CanvasRenderTarget2D* target = NewTexture.Get()) target->UpdateResource();
}

// Copies the parameters into the registered members first and works from those. The instance is
// made anew on every repaint, as nothing here keeps the previous one.
void TextRender::CustomEvent_0(ObjectRef<Canvas> Canvas, int32_t Width, int32_t Height) {
    repaintCanvas_ = Canvas;
    repaintWidth_ = Width;
    repaintHeight_ = Height;
    const LinearColor white{1.f, 1.f, 1.f, 1.f}, red{1.f, 0.f, 0.f, 1.f}, black{0.f, 0.f, 0.f, 1.f};
    // The parameter named Canvas hides the class of the same name, hence the qualified type.
    if (veska::Canvas* canvas = repaintCanvas_.Get()) {
        // Starts at the top left corner and covers the full size passed in, 1024 by 1024 for the
        // target made above. The texture coordinates run from 0 to 1, so the whole texture is
        // stretched over it.
        canvas->K2_DrawTexture(Texture, {0.f, 0.f}, {static_cast<float>(repaintWidth_), static_cast<float>(repaintHeight_)}, {1.f, 1.f}, {1.f, 1.f},
                               white, EBlendMode::BLEND_Opaque, 0.f, {0.5f, 0.5f});
    }
    // Has to come after the texture, which is drawn opaque over the full area and would cover the
    // text.
    if (veska::Canvas* canvas = repaintCanvas_.Get())
        canvas->K2_DrawText(nullptr, TextInput, {15.f, 15.f}, red, 2.f, black, {1.f, 1.f}, true, false, false, black);
    MaterialInstanceDynamic* instance = nullptr;
    if (StaticMeshComponent* screens = BenchScreens.Get()) instance = screens->CreateDynamicMaterialInstance(1, RenderTargetMat(), Name());
    if (StaticMeshComponent* screens = BenchScreens.Get()) screens->SetMaterial(1, instance);
    // Connects the target to the material: without this the instance would show the parameter's
    // default texture. The name must match the parameter in the material.
    if (instance) instance->SetTextureParameterValue("Texture", NewTexture.Get());
}

VESKA_IMPLEMENT_GAME_CLASS(TextRender, "/Game/Assets/Materials/TextRender")

void TextRender::RegisterReflection(ClassBuilder<TextRender>& b) {
    using T = TextRender;
    const uint64_t component = PropertyFlags::Component;
    const uint64_t temp = PropertyFlags::Temporary;
    b.Property("BenchScreens", &T::BenchScreens, component)
        .Property("DefaultSceneRoot", &T::DefaultSceneRoot, component)
        .Property("NewTexture", &T::NewTexture, PropertyFlags::EditDefaultsOnly)
        .Property("Text input", &T::TextInput, PropertyFlags::EditAnywhere)
        .Property("Texture", &T::Texture, PropertyFlags::EditAnywhere)
        .Property("K2Node_CreateDelegate_OutputDelegate", &T::repaintDelegate_, temp)
        .Property("K2Node_CustomEvent_Canvas", &T::repaintCanvas_, temp)
        .Property("K2Node_CustomEvent_Width", &T::repaintWidth_, temp)
        .Property("K2Node_CustomEvent_Height", &T::repaintHeight_, temp);
    // This name is the one ReceiveBeginPlay binds, so both strings must change together.
    b.Function<&T::CustomEvent_0>("CustomEvent_0", {"Canvas", "Width", "Height"}, FunctionFlags::Callable)
        .Function<&T::ReceiveBeginPlay>("ReceiveBeginPlay", {}, FunctionFlags::EngineEvent)
        .Function<&T::UserConstructionScript>("UserConstructionScript", {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
    // The signature that types the repaint delegate, as the render target's notification has it.
    b.GetClass().AddFunction(std::make_unique<Function>(Name("OnCanvasRenderTargetUpdate__DelegateSignature"),
                                                        FunctionFlags::Public | FunctionFlags::Delegate,
                                                        detail::MakeParams<void, ObjectRef<Canvas>, int32_t, int32_t>({"Canvas", "Width", "Height"}),
                                                        [](Object*, ParamBlock&) {}));
}

// Position 0 is the mesh and position 1 the material that RenderTargetMat returns.
void TextRender::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {98, 215}); }

void TextRender::GetDependencyList(std::vector<DependencyRecord>& out) {
    GetUsedAssetList(out);
    AppendDependencies(out, {{10, Dep::Uses, Dep::Creates},
                             {87, Dep::Uses, Dep::Creates},
                             {217, Dep::Uses, 0},
                             {218, Dep::Uses, 0},
                             {216, Dep::Uses, 0},
                             {88, Dep::Uses, 0},
                             {219, Dep::Uses, 0},
                             {22, Dep::Type, 0},
                             {29, Dep::Type, 0}});
}

}  // namespace veska::game

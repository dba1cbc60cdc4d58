/*
 * Creates render targets and repaints them by turning a recorded draw list into texture pixels.
 * UpdateResource prepares the canvas, lets the delegate's listeners draw on it, then hands its
 * list to Render, which paints over the clear colour and stores the result with SetPixels. The
 * canvas is made on the first update and reused by later ones.
 */
#include "engine/world/CanvasRenderTarget2D.h"

#include "engine/core/EventLog.h"
#include "engine/render/CpuCanvas.h"
#include "engine/object/MathStructs.h"
#include "engine/world/World.h"

namespace veska {

CanvasRenderTarget2D* CanvasRenderTarget2D::CreateCanvasRenderTarget2D(Object* WorldContextObject,
                                                                       ClassRef<CanvasRenderTarget2D> CanvasRenderTarget2DClass, int32_t Width,
                                                                       int32_t Height) {
    Class* cls = CanvasRenderTarget2DClass.Get();
    if (!cls || Width <= 0 || Height <= 0) return nullptr;
    World* world = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
    auto* target = NewObject<CanvasRenderTarget2D>(world ? static_cast<Object*>(world) : WorldContextObject, Name(), cls);
    target->SizeX = Width;
    target->SizeY = Height;
    // An empty list paints just the clear colour, so the new target has pixels before its first
    // UpdateResource. No canvas is made and no listener is called.
    target->Render(DrawList());
    return target;
}

void CanvasRenderTarget2D::UpdateResource() {
    if (!canvas_) canvas_ = NewObject<Canvas>(this, "Canvas");
    Canvas* canvas = canvas_.Get();
    // Begin must come before the broadcast: later it would wipe what the listeners drew, and
    // without it the previous repaint's elements would be painted again.
    canvas->Begin(SizeX, SizeY);
    OnCanvasRenderTargetUpdate.Broadcast({ObjectRef<Canvas>(canvas), SizeX, SizeY});
    Render(canvas->Draws());
    events::Record("render", GetName() + " updated, " + std::to_string(canvas->Draws().Elements().size()) + " draws");
}

// Null until the first UpdateResource has made the canvas. The pointer refers to the canvas's own
// list, so the next update changes what it shows.
const DrawList* CanvasRenderTarget2D::LastDraws() const { return canvas_ ? &canvas_->Draws() : nullptr; }

void CanvasRenderTarget2D::Render(const DrawList& draws) {
    // With a size that is not positive, the pixels stay as they were.
    if (SizeX <= 0 || SizeY <= 0) return;
    CpuCanvas image(SizeX, SizeY, ClearColor);
    image.Draw(draws);
    SetPixels(SizeX, SizeY, image.ToSrgb8());
}

VESKA_IMPLEMENT_CLASS(TextureRenderTarget2D, "/Script/Engine", "TextureRenderTarget2D", "Engine", 0)
void TextureRenderTarget2D::RegisterReflection(ClassBuilder<TextureRenderTarget2D>& b) {
    b.Property("SizeX", &TextureRenderTarget2D::SizeX, PropertyFlags::BlueprintVisible)
        .Property("SizeY", &TextureRenderTarget2D::SizeY, PropertyFlags::BlueprintVisible)
        .Property("ClearColor", &TextureRenderTarget2D::ClearColor, PropertyFlags::EditAnywhere);
}

VESKA_IMPLEMENT_CLASS(CanvasRenderTarget2D, "/Script/Engine", "CanvasRenderTarget2D", "Engine", 0)
void CanvasRenderTarget2D::RegisterReflection(ClassBuilder<CanvasRenderTarget2D>& b) {
    b.Property("OnCanvasRenderTargetUpdate", &CanvasRenderTarget2D::OnCanvasRenderTargetUpdate,
               PropertyFlags::BlueprintAssignable | PropertyFlags::BlueprintVisible | PropertyFlags::NativePublic);
    b.Function<&CanvasRenderTarget2D::UpdateResource>("UpdateResource", {}, FunctionFlags::Callable);
}

}  // namespace veska

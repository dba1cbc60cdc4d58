#pragma once
// Render targets: textures whose pixels the engine draws. A render target is a Texture2D, so
// materials (texture parameters) and images use it as they use any texture.
//
// A canvas render target is repainted by UpdateResource: its canvas is emptied and sized to the
// target, OnCanvasRenderTargetUpdate(Canvas, Width, Height) is broadcast so its listeners draw, and
// the recorded draw list is rendered by the CPU renderer over the clear colour into the pixels. The
// last repaint's draw list stays readable (LastDraws) until the next one. Each repaint is in the
// event log ("render: <target> updated, N draws").
#include "engine/object/Delegate.h"
#include "engine/render/Texture2D.h"
#include "engine/world/Canvas.h"

namespace veska {

class TextureRenderTarget2D : public Texture2D {
    VESKA_CLASS(TextureRenderTarget2D, Texture2D)

public:
    int32_t SizeX = 0;
    int32_t SizeY = 0;
    LinearColor ClearColor{0.f, 0.f, 0.f, 1.f};
};

class CanvasRenderTarget2D : public TextureRenderTarget2D {
    VESKA_CLASS(CanvasRenderTarget2D, TextureRenderTarget2D)

public:
    // A new target of the class (CanvasRenderTarget2D or a subclass), owned by the world of the
    // context object (by the object itself outside a world), cleared to its clear colour. None for
    // a missing class or a size that is not positive.
    static CanvasRenderTarget2D* CreateCanvasRenderTarget2D(Object* WorldContextObject, ClassRef<CanvasRenderTarget2D> CanvasRenderTarget2DClass,
                                                            int32_t Width, int32_t Height);

    // Canvas, Width, Height.
    MulticastDelegate OnCanvasRenderTargetUpdate;
    void UpdateResource();
    const DrawList* LastDraws() const;

private:
    void Render(const DrawList& draws);
    ObjectRef<Canvas> canvas_;
};

}  // namespace veska

#pragma once
// A bench screen that shows a render target: at begin play it creates a 1024 x 1024 canvas render
// target and asks for one repaint, which draws the actor's picture over the whole target (texture
// coordinates (1, 1) to (2, 2), the whole picture once as the texture wraps; white without a
// picture) and its text in red at (15, 15), centred horizontally there. The text names no font, so
// the canvas uses the engine font (Roboto). Each repaint then puts a new dynamic instance of
// RenderTargetMat, its "Texture" the target, on the screens' element 1.
#include <string>

#include "engine/object/Delegate.h"
#include "engine/world/Actor.h"
#include "engine/world/CanvasRenderTarget2D.h"
#include "engine/world/MeshComponent.h"

namespace veska::game {

class TextRender : public Actor {
    VESKA_GAME_CLASS(TextRender, Actor)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);

public:
    TextRender();

    ObjectRef<SceneComponent> DefaultSceneRoot;
    ObjectRef<StaticMeshComponent> BenchScreens;

    ObjectRef<CanvasRenderTarget2D> NewTexture;
    // Level data (registered "Text input", "Texture").
    std::string TextInput;
    ObjectRef<Texture2D> Texture;

    // The repaint handler bound to the render target.
    virtual void CustomEvent_0(ObjectRef<Canvas> Canvas, int32_t Width, int32_t Height);

    void ReceiveBeginPlay();
    void UserConstructionScript() {}

private:
    ScriptDelegate repaintDelegate_;
    ObjectRef<Canvas> repaintCanvas_;
    int32_t repaintWidth_ = 0;
    int32_t repaintHeight_ = 0;
};

}  // namespace veska::game

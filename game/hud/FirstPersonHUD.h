#pragma once
// The crosshair HUD actor of the first-person view: on every HUD draw a 16 x 16 texture draw with
// its top-left corner at the screen's centre, 20 pixels down (halves truncated in integers), and
// none while a head-mounted display is enabled. The design names no texture; so that the mark
// shows, the draw takes the content's pointer image, and draws nothing where there is none.
#include "engine/core/Math.h"
#include "engine/world/HUD.h"

namespace veska::game {

class FirstPersonHUD : public veska::HUD {
    VESKA_GAME_CLASS(FirstPersonHUD, veska::HUD)
    static void GetDependencyList(std::vector<DependencyRecord>& out);

public:
    // The content's pointer image stands in for a crosshair; looked up by path at each draw, as it is
    // not one of the class's assets.
    static constexpr const char* kCrosshairTexture = "/Game/UI/Images/Mouse-Cursor-Pointer.Mouse-Cursor-Pointer";

    FirstPersonHUD();

    ObjectRef<SceneComponent> DefaultSceneRoot;

    void ReceiveDrawHUD(int32_t SizeX, int32_t SizeY);
    void UserConstructionScript() {}
    void PostLoadSubobjects() override;

private:
    // Event-graph temporaries of the latest draw.
    int32_t sizeX_ = 0;
    int32_t sizeY_ = 0;
    LinearColor tint_;
};

}  // namespace veska::game

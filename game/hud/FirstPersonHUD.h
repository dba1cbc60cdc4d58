#pragma once
// The crosshair HUD actor of the first-person view.
#include "engine/world/HUD.h"

namespace veska::game {

class FirstPersonHUD : public veska::HUD {
    VESKA_GAME_CLASS(FirstPersonHUD, veska::HUD)
};

}  // namespace veska::game

#pragma once
// The credit exchange terminal: a birthday gift, then citizen points sold for credit.
#include "engine/world/Actor.h"

namespace veska::game {

class HUDWidget;

class CheatTerminal : public Actor {
    VESKA_GAME_CLASS(CheatTerminal, Actor)

public:
    // The HUD writes itself in here when it is constructed; through it this terminal reveals the HUD.
    ObjectRef<veska::game::HUDWidget> HUDReference;
};

}  // namespace veska::game

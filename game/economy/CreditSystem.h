#pragma once
// The credit account: earns and spends credit and animates the displayed credit.
#include "engine/world/Actor.h"

namespace veska::game {

class CreditSystem : public Actor {
    VESKA_GAME_CLASS(CreditSystem, Actor)
};

}  // namespace veska::game

#pragma once
// A door that slides open once its unlock requirement is fulfilled.
#include "engine/world/Actor.h"

namespace veska::game {

class LockedDoor : public Actor {
    VESKA_GAME_CLASS(LockedDoor, Actor)
};

}  // namespace veska::game

#pragma once
// An object placed in a world. Components, tick and events are added by the world runtime.
#include "engine/object/Registration.h"

namespace veska {

class Actor : public Object {
    VESKA_CLASS(Actor, Object)
};

class Pawn : public Actor {
    VESKA_CLASS(Pawn, Actor)
};

class Character : public Pawn {
    VESKA_CLASS(Character, Pawn)
};

// The engine's HUD actor: draws on the canvas of its player's view each frame.
class HUD : public Actor {
    VESKA_CLASS(HUD, Actor)
};

}  // namespace veska

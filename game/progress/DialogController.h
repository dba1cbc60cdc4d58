#pragma once
// Plays voice-over sequences and random barks, with subtitles.
#include "engine/world/Actor.h"

namespace veska::game {

class HUDWidget;

class DialogController : public Actor {
    VESKA_GAME_CLASS(DialogController, Actor)

public:
    // The HUD writes itself in here when it is constructed; through it this controller shows subtitles and fades their backing.
    ObjectRef<veska::game::HUDWidget> HUDReference;
};

}  // namespace veska::game

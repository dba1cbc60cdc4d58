#pragma once
// Plays voice-over sequences and random barks, with subtitles.
#include "engine/world/Actor.h"

namespace veska::game {

class DialogController : public Actor {
    VESKA_GAME_CLASS(DialogController, Actor)
};

}  // namespace veska::game

#pragma once
// Paints a picture and a text into a render target on a bench screen.
#include "engine/world/Actor.h"

namespace veska::game {

class TextRender : public Actor {
    VESKA_GAME_CLASS(TextRender, Actor)
};

}  // namespace veska::game

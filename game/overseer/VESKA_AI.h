#pragma once
// The overseer: alternates between active and standby and drives its glowing heads.
#include "engine/world/Actor.h"

namespace veska::game {

class VESKA_AI : public Actor {
    VESKA_GAME_CLASS(VESKA_AI, Actor)
};

}  // namespace veska::game

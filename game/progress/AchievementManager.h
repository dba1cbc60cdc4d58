#pragma once
// Counts progress against the level's goal lists and queues achievements.
#include "engine/world/Actor.h"

namespace veska::game {

class AchievementManager : public Actor {
    VESKA_GAME_CLASS(AchievementManager, Actor)
};

}  // namespace veska::game

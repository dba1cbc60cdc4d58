#pragma once
// Counts progress against the level's goal lists and queues achievements.
#include "engine/world/Actor.h"

namespace veska::game {

class HUDWidget;

class AchievementManager : public Actor {
    VESKA_GAME_CLASS(AchievementManager, Actor)

public:
    // The HUD writes itself in here when it is constructed; through it this manager shows its pop-ups.
    ObjectRef<veska::game::HUDWidget> HUDReference;
};

}  // namespace veska::game

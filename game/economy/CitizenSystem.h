#pragma once
// Citizen points and levels: turns awards into points and points into levels, and counts the awards
// that the screens show as the player's citizen points.
#include "engine/world/Actor.h"

namespace veska::game {

class AchievementManager;
class WallListener;

class CitizenSystem : public Actor {
    VESKA_GAME_CLASS(CitizenSystem, Actor)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    CitizenSystem();

    ObjectRef<SceneComponent> DefaultSceneRoot;
    int32_t CitizenLevel = 0;
    // Points towards the next level; back to 0 at a level-up.
    int32_t CitizenPoints = 0;
    // Points the next level requires; grows at each level-up.
    int32_t CitizenPointsPerLevel = 3;
    // Level data only; nothing here calls it.
    ObjectRef<veska::game::WallListener> WallListener;
    int32_t TerminalUnlockPoints = 0;
    ObjectRef<veska::game::AchievementManager> AchievementManager;
    // One per award, whatever its size: what "CP: " texts show.
    int32_t IndependentCitizenPoints = 0;
    int32_t CitizenPointsPerLevelIncrease = 1;

    virtual void TerminalActivated();
    virtual void AwardCitizenPoints(int32_t Points);
    virtual void IncreaseCitizenLevel(int32_t& AdjustedLevel);
    virtual void DeductCitizenLevel(int32_t Modifier, int32_t& AdjustedCitizenLevel);
    virtual void IncreaseCitizenPoints(int32_t Modifier, bool& LevelledUp);
    virtual void NormaliseCitizenPoints();
    virtual void GetTotalCitizenPoints(int32_t& TotalCitizenPoints);
    virtual void IncreaseCitizenLevelRequirements();

    void UserConstructionScript() {}

private:
    // Event-graph temporaries.
    int32_t awardedPoints_ = 0;
    bool levelledUp_ = false;
    int32_t adjustedLevel_ = 0;
};

}  // namespace veska::game

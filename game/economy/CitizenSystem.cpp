/*
 * Keeps two separate tallies: points that lead to levels, and a plain count of awards.
 * AwardCitizenPoints drives the sequence: it adds the points, and on a level-up raises the level,
 * notifies the achievement manager and then trims the points left over. The requirement grows
 * inside the adding step, so the trimming already works with the new, higher figure.
 */
#include "game/economy/CitizenSystem.h"

#include "engine/core/ScriptOps.h"
#include "engine/object/CallByName.h"
#include "engine/core/WrappingInt.h"
#include "game/module/GameTypes.h"
#include "game/player/WallListener.h"
#include "game/progress/AchievementManager.h"

namespace veska::game {

CitizenSystem::CitizenSystem() {
    DefaultSceneRoot = CreateDefaultSubobject<SceneComponent>("DefaultSceneRoot");
    SetRootComponent(DefaultSceneRoot.Get());
}

void CitizenSystem::TerminalActivated() { AwardCitizenPoints(TerminalUnlockPoints); }

// One award raises the level by at most one, however large it is. With the defaults, an award of
// 10 completes a level at the third point, the requirement goes from 3 to 4, the other 7 points
// are counted, and NormaliseCitizenPoints leaves 3.
void CitizenSystem::AwardCitizenPoints(int32_t Points) {
    awardedPoints_ = Points;
    IncreaseCitizenPoints(awardedPoints_, levelledUp_);
    if (!levelledUp_) return;
    IncreaseCitizenLevel(adjustedLevel_);
    // Called after the level is raised, so a handler that reads CitizenLevel finds the new value,
    // while CitizenPoints is still untrimmed. The function is found by its string, so the compiler
    // does not notice if it is renamed.
    CallByName(AchievementManager.Get(), "HandleCitizenLevels");
    NormaliseCitizenPoints();
}

void CitizenSystem::IncreaseCitizenLevel(int32_t& AdjustedLevel) {
    CitizenLevel = WrapAdd(CitizenLevel, 1);
    AdjustedLevel = CitizenLevel;
}

// Changes the level alone: points and the requirement keep their values, so a lost level does not
// make the next one cheaper. There is no floor at 0.
void CitizenSystem::DeductCitizenLevel(int32_t Modifier, int32_t& AdjustedCitizenLevel) {
    CitizenLevel = WrapSub(CitizenLevel, Modifier);
    AdjustedCitizenLevel = CitizenLevel;
}

void CitizenSystem::IncreaseCitizenPoints(int32_t Modifier, bool& LevelledUp) {
    // Stands outside the loop, so it counts the call and not the points. A Modifier of 0 or less
    // adds no points but still counts here.
    IndependentCitizenPoints = WrapAdd(IndependentCitizenPoints, 1);
    LevelledUp = false;
    // Points are added one by one; only the first that completes a level counts as a level-up.
    for (int32_t i = 0; i < Modifier; ++i) {
        // Comes before the test below, so points that follow a level-up in the same award are
        // still collected, without being checked for another level.
        CitizenPoints = WrapAdd(CitizenPoints, 1);
        if (LevelledUp) continue;
        if (ModuloInt(CitizenPoints, CitizenPointsPerLevel) == 0) {
            LevelledUp = true;
            CitizenPoints = 0;
            IncreaseCitizenLevelRequirements();
        }
    }
}

void CitizenSystem::NormaliseCitizenPoints() {
    // Subtracts the requirement once at most. AwardCitizenPoints calls this only after a level-up,
    // when the requirement has already grown.
    if (CitizenPoints > CitizenPointsPerLevel) CitizenPoints = WrapSub(CitizenPoints, CitizenPointsPerLevel);
}

// Returns the number of awards and not their sum: awards of 5 and 2 give 2.
void CitizenSystem::GetTotalCitizenPoints(int32_t& TotalCitizenPoints) { TotalCitizenPoints = IndependentCitizenPoints; }

// With the defaults the requirement runs 3, 4, 5 and so on, one step for each level-up.
void CitizenSystem::IncreaseCitizenLevelRequirements() {
    CitizenPointsPerLevel = WrapAdd(CitizenPointsPerLevel, CitizenPointsPerLevelIncrease);
}

VESKA_IMPLEMENT_GAME_CLASS(CitizenSystem, "/Game/Blueprints/BaseSystems/CitizenSystem")

void CitizenSystem::RegisterReflection(ClassBuilder<CitizenSystem>& b) {
    // These strings need not match the members: CitizenPointsPerLevelIncrease is registered with
    // spaces, and the three private members under event-graph names. Anything that looks a
    // property up by name depends on the string.
    b.Property("DefaultSceneRoot", &CitizenSystem::DefaultSceneRoot, PropertyFlags::Component)
        .Property("CitizenLevel", &CitizenSystem::CitizenLevel, PropertyFlags::EditAnywhere)
        .Property("CitizenPoints", &CitizenSystem::CitizenPoints, PropertyFlags::EditAnywhere)
        .Property("CitizenPointsPerLevel", &CitizenSystem::CitizenPointsPerLevel, PropertyFlags::EditAnywhere)
        .Property("WallListener", &CitizenSystem::WallListener, PropertyFlags::EditInstanceOnly)
        .Property("TerminalUnlockPoints", &CitizenSystem::TerminalUnlockPoints, PropertyFlags::EditAnywhere)
        .Property("AchievementManager", &CitizenSystem::AchievementManager, PropertyFlags::EditInstanceOnly)
        .Property("IndependentCitizenPoints", &CitizenSystem::IndependentCitizenPoints, PropertyFlags::EditAnywhere)
        .Property("Citizen Points Per Level Increase", &CitizenSystem::CitizenPointsPerLevelIncrease, PropertyFlags::EditAnywhere)
        .Property("K2Node_CustomEvent_Points", &CitizenSystem::awardedPoints_, PropertyFlags::Temporary)
        .Property("CallFunc_IncreaseCitizenPoints_LevelledUp", &CitizenSystem::levelledUp_, PropertyFlags::Temporary)
        .Property("CallFunc_IncreaseCitizenLevel_AdjustedLevel", &CitizenSystem::adjustedLevel_, PropertyFlags::Temporary);
    const uint32_t call = FunctionFlags::Callable;
    b.Function<&CitizenSystem::TerminalActivated>("TerminalActivated", {}, call)
        .Function<&CitizenSystem::AwardCitizenPoints>("AwardCitizenPoints", {"Points"}, call)
        .Function<&CitizenSystem::IncreaseCitizenLevel>("IncreaseCitizenLevel", {"AdjustedLevel"}, call)
        .Function<&CitizenSystem::DeductCitizenLevel>("DeductCitizenLevel", {"Modifier", "AdjustedCitizenLevel"}, call)
        .Function<&CitizenSystem::IncreaseCitizenPoints>("IncreaseCitizenPoints", {"Modifier", "LevelledUp"}, call)
        .Function<&CitizenSystem::NormaliseCitizenPoints>("NormaliseCitizenPoints", {}, call)
        .Function<&CitizenSystem::GetTotalCitizenPoints>("GetTotalCitizenPoints", {"TotalCitizenPoints"}, call)
        .Function<&CitizenSystem::IncreaseCitizenLevelRequirements>("IncreaseCitizenLevelRequirements", {}, call)
        .Function<&CitizenSystem::UserConstructionScript>("UserConstructionScript", {},
                  FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
}
void CitizenSystem::GetDependencyList(std::vector<DependencyRecord>& out) {
    AppendDependencies(out, {{10, Dep::Uses, Dep::Creates}, {22, Dep::Type, 0}, {21, Dep::Uses, 0}, {29, Dep::Type, 0}, {67, Dep::Uses, 0}, {91, Dep::Uses, 0}});
}
void CitizenSystem::InitializeClass(DynamicClass& cls) {
    // Lists the two game classes that the object references above point to.
    cls.ReferencedConvertedFields.push_back(game::AchievementManager::StaticClass());
    cls.ReferencedConvertedFields.push_back(game::WallListener::StaticClass());
}

}  // namespace veska::game

#include "game/progress/AchievementManager.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(AchievementManager, "/Game/Blueprints/Achievements/AchievementManager")

void AchievementManager::RegisterReflection(ClassBuilder<AchievementManager>&) {}

}  // namespace veska::game

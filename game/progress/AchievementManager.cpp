#include "game/progress/AchievementManager.h"

#include "game/hud/HUDWidget.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(AchievementManager, "/Game/Blueprints/Achievements/AchievementManager")

void AchievementManager::RegisterReflection(ClassBuilder<AchievementManager>& b) {
    b.Property("HUD Reference", &AchievementManager::HUDReference, PropertyFlags::EditAnywhere | PropertyFlags::ExportObject | PropertyFlags::InstancedReference);
}

}  // namespace veska::game

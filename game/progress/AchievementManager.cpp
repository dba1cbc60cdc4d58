#include "game/progress/AchievementManager.h"

#include "game/hud/HUDWidget.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(AchievementManager, "/Game/Blueprints/Achievements/AchievementManager", "AchievementManager_C", "Engine",
                           ClassFlags::HasInstancedReference)

void AchievementManager::RegisterReflection(ClassBuilder<AchievementManager>& b) {
    b.Property("HUD Reference", &AchievementManager::HUDReference, PropertyFlags::EditAnywhere | PropertyFlags::ExportObject | PropertyFlags::InstancedReference);
}
void AchievementManager::GetDependencyList(std::vector<DependencyRecord>&) {}
void AchievementManager::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void AchievementManager::InitializeClass(DynamicClass&) {}

}  // namespace veska::game

#include "game/progress/AchievementWidget.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(AchievementWidget, "/Game/UI/Achievement", "Achievement_C", "Engine",
                           ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference)

void AchievementWidget::RegisterReflection(ClassBuilder<AchievementWidget>&) {}
void AchievementWidget::GetDependencyList(std::vector<DependencyRecord>&) {}
void AchievementWidget::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void AchievementWidget::InitializeClass(DynamicClass&) {}

}  // namespace veska::game

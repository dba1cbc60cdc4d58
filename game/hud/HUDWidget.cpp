#include "game/hud/HUDWidget.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(HUDWidget, "/Game/UI/HUD", "HUD_C", "Engine",
                           ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference)

void HUDWidget::RegisterReflection(ClassBuilder<HUDWidget>&) {}
void HUDWidget::GetDependencyList(std::vector<DependencyRecord>&) {}
void HUDWidget::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void HUDWidget::InitializeClass(DynamicClass&) {}

}  // namespace veska::game

#include "game/menus/Credits.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(Credits, "/Game/UI/Menus/Credits", "Credits_C", "Engine",
                           ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference)

void Credits::RegisterReflection(ClassBuilder<Credits>&) {}
void Credits::GetDependencyList(std::vector<DependencyRecord>&) {}
void Credits::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void Credits::InitializeClass(DynamicClass&) {}

}  // namespace veska::game

#include "game/player/TestMenu.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(TestMenu, "/Game/Blueprints/TestMenu", "TestMenu_C", "Engine",
                           ClassFlags::HasInstancedReference)

void TestMenu::RegisterReflection(ClassBuilder<TestMenu>&) {}
void TestMenu::GetDependencyList(std::vector<DependencyRecord>&) {}
void TestMenu::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void TestMenu::InitializeClass(DynamicClass&) {}

}  // namespace veska::game

#include "game/terminal_screens/ExampleUI.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(ExampleUI, "/Game/UI/Terminal/ExampleUI", "ExampleUI_C", "Engine",
                           ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference)

void ExampleUI::RegisterReflection(ClassBuilder<ExampleUI>&) {}
void ExampleUI::GetDependencyList(std::vector<DependencyRecord>&) {}
void ExampleUI::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void ExampleUI::InitializeClass(DynamicClass&) {}

}  // namespace veska::game

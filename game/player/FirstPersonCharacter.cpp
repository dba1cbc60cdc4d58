#include "game/player/FirstPersonCharacter.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(FirstPersonCharacter, "/Game/Blueprints/FirstPersonBP/Blueprints/FirstPersonCharacter", "FirstPersonCharacter_C", "Game",
                           ClassFlags::HasInstancedReference)

void FirstPersonCharacter::RegisterReflection(ClassBuilder<FirstPersonCharacter>&) {}
void FirstPersonCharacter::GetDependencyList(std::vector<DependencyRecord>&) {}
void FirstPersonCharacter::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void FirstPersonCharacter::InitializeClass(DynamicClass&) {}

}  // namespace veska::game

#include "game/player/FirstPerson_AnimBP.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(FirstPerson_AnimBP, "/Game/Assets/Characters/FirstPerson/Animations/FirstPerson_AnimBP", "FirstPerson_AnimBP_C", "Engine",
                           ClassFlags::Transient | ClassFlags::HasInstancedReference)

void FirstPerson_AnimBP::RegisterReflection(ClassBuilder<FirstPerson_AnimBP>&) {}
void FirstPerson_AnimBP::GetDependencyList(std::vector<DependencyRecord>&) {}
void FirstPerson_AnimBP::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void FirstPerson_AnimBP::InitializeClass(DynamicClass&) {}

}  // namespace veska::game

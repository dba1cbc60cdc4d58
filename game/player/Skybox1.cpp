#include "game/player/Skybox1.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(Skybox1, "/Game/SampleLevel/Blueprints/Skybox1", "Skybox1_C", "Engine",
                           ClassFlags::HasInstancedReference)

void Skybox1::RegisterReflection(ClassBuilder<Skybox1>&) {}
void Skybox1::GetDependencyList(std::vector<DependencyRecord>&) {}
void Skybox1::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void Skybox1::InitializeClass(DynamicClass&) {}

}  // namespace veska::game

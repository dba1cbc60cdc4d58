#include "game/hud/AlarmClockBP.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(AlarmClockBP, "/Game/Blueprints/AlarmClockBP", "AlarmClockBP_C", "Engine",
                           ClassFlags::HasInstancedReference)

void AlarmClockBP::RegisterReflection(ClassBuilder<AlarmClockBP>&) {}
void AlarmClockBP::GetDependencyList(std::vector<DependencyRecord>&) {}
void AlarmClockBP::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void AlarmClockBP::InitializeClass(DynamicClass&) {}

}  // namespace veska::game

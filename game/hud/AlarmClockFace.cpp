#include "game/hud/AlarmClockFace.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(AlarmClockFace, "/Game/UI/AlarmClockFace", "AlarmClockFace_C", "Engine",
                           ClassFlags::EditInlineNew | ClassFlags::DefaultToInstanced | ClassFlags::HasInstancedReference)

void AlarmClockFace::RegisterReflection(ClassBuilder<AlarmClockFace>&) {}
void AlarmClockFace::GetDependencyList(std::vector<DependencyRecord>&) {}
void AlarmClockFace::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void AlarmClockFace::InitializeClass(DynamicClass&) {}

}  // namespace veska::game

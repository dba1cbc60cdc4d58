#include "engine/world/GameInstance.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(GameInstance, "/Script/Engine", "GameInstance", "Game", ClassFlags::Transient)
void GameInstance::RegisterReflection(ClassBuilder<GameInstance>&) {}

}  // namespace veska

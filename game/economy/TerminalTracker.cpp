#include "game/economy/TerminalTracker.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(TerminalTracker, "/Game/Blueprints/Terminals/TerminalTracker", "TerminalTracker_C", "Engine",
                           ClassFlags::HasInstancedReference)

void TerminalTracker::RegisterReflection(ClassBuilder<TerminalTracker>&) {}
void TerminalTracker::GetDependencyList(std::vector<DependencyRecord>&) {}
void TerminalTracker::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void TerminalTracker::InitializeClass(DynamicClass&) {}

}  // namespace veska::game

#include "game/exchange/CheatTerminal.h"

#include "game/hud/HUDWidget.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(CheatTerminal, "/Game/Blueprints/Terminals/CheatTerminal", "CheatTerminal_C", "Engine",
                           ClassFlags::HasInstancedReference)

void CheatTerminal::RegisterReflection(ClassBuilder<CheatTerminal>& b) {
    b.Property("HUD Reference", &CheatTerminal::HUDReference, PropertyFlags::EditAnywhere | PropertyFlags::ExportObject | PropertyFlags::InstancedReference);
}
void CheatTerminal::GetDependencyList(std::vector<DependencyRecord>&) {}
void CheatTerminal::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void CheatTerminal::InitializeClass(DynamicClass&) {}

}  // namespace veska::game

#include "game/exchange/CheatTerminal.h"

#include "game/hud/HUDWidget.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(CheatTerminal, "/Game/Blueprints/Terminals/CheatTerminal")

void CheatTerminal::RegisterReflection(ClassBuilder<CheatTerminal>& b) {
    b.Property("HUD Reference", &CheatTerminal::HUDReference, PropertyFlags::EditAnywhere | PropertyFlags::ExportObject | PropertyFlags::InstancedReference);
}

}  // namespace veska::game

#include "game/player/FirstPersonCharacter.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(FirstPersonCharacter, "/Game/Blueprints/FirstPersonBP/Blueprints/FirstPersonCharacter")

void FirstPersonCharacter::RegisterReflection(ClassBuilder<FirstPersonCharacter>&) {}

}  // namespace veska::game

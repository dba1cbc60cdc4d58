#include "game/player/FirstPerson_AnimBP.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(FirstPerson_AnimBP, "/Game/Assets/Characters/FirstPerson/Animations/FirstPerson_AnimBP")

void FirstPerson_AnimBP::RegisterReflection(ClassBuilder<FirstPerson_AnimBP>&) {}

}  // namespace veska::game

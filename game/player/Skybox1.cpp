#include "game/player/Skybox1.h"

namespace veska::game {

VESKA_IMPLEMENT_GAME_CLASS(Skybox1, "/Game/SampleLevel/Blueprints/Skybox1")

void Skybox1::RegisterReflection(ClassBuilder<Skybox1>&) {}

}  // namespace veska::game

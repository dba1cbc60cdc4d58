#include "engine/world/Actor.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(Actor, "/Script/Engine", "Actor", "Engine", ClassFlags::HasInstancedReference)
void Actor::RegisterReflection(ClassBuilder<Actor>&) {}
VESKA_IMPLEMENT_CLASS(Pawn, "/Script/Engine", "Pawn", "Game", 0)
void Pawn::RegisterReflection(ClassBuilder<Pawn>&) {}
VESKA_IMPLEMENT_CLASS(Character, "/Script/Engine", "Character", "Game", 0)
void Character::RegisterReflection(ClassBuilder<Character>&) {}
VESKA_IMPLEMENT_CLASS(HUD, "/Script/Engine", "HUD", "Game", ClassFlags::Config | ClassFlags::Transient | ClassFlags::NotPlaceable)
void HUD::RegisterReflection(ClassBuilder<HUD>&) {}

}  // namespace veska

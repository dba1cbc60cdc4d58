#pragma once
// Level scenery: an actor whose root is one static mesh component ("StaticMeshComponent0"). Its
// mesh's bounds, scaled with the actor, block like a box, so walls, floors and steps of a level are
// placed as scaled cubes.
#include "engine/world/Actor.h"
#include "engine/world/MeshComponent.h"

namespace veska {

class StaticMeshActor : public Actor {
    VESKA_CLASS(StaticMeshActor, Actor)

public:
    StaticMeshActor();
    ObjectRef<veska::StaticMeshComponent> StaticMeshComponent;
};

}  // namespace veska

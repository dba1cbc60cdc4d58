/*
 * Builds the actor around a single mesh component that is both its root and its reflected
 * property.
 */
#include "engine/world/StaticMeshActor.h"

namespace veska {

StaticMeshActor::StaticMeshActor() {
    // The veska:: qualifier is needed because the member StaticMeshComponent hides the type of the
    // same name inside this class.
    auto* mesh = CreateDefaultSubobject<veska::StaticMeshComponent>("StaticMeshComponent0");
    mesh->SetCollisionProfileName("BlockAll");
    StaticMeshComponent = mesh;
    SetRootComponent(mesh);
}

VESKA_IMPLEMENT_CLASS(StaticMeshActor, "/Script/Engine", "StaticMeshActor", "Engine", ClassFlags::HasInstancedReference)
void StaticMeshActor::RegisterReflection(ClassBuilder<StaticMeshActor>& b) {
    b.Property("StaticMeshComponent", &StaticMeshActor::StaticMeshComponent,
               PropertyFlags::Component | PropertyFlags::EditAnywhere);
}

}  // namespace veska

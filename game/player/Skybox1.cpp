/*
 * Builds the sky sphere in two stages: the constructor sets up mesh, scale and collision with no
 * material of its own, and the construction script then applies the material chosen on the placed
 * actor.
 */
#include "game/player/Skybox1.h"

#include "engine/world/Assets.h"
#include "game/module/GameTypes.h"

namespace veska::game {

Skybox1::Skybox1() {
    SceneComponent* root = CreateDefaultSubobject<SceneComponent>("DefaultSceneRoot");
    DefaultSceneRoot = root;
    SetRootComponent(root);
    // Keeps the root from taking on the scale of anything the actor is attached to, so the sphere
    // keeps its size.
    root->bAbsoluteScale = true;
    root->Mobility = EComponentMobility::Static;

    StaticMeshComponent* sphere = CreateDefaultSubobject<StaticMeshComponent>("Skybox");
    Skybox = sphere;
    sphere->SetupAttachment(root);
    sphere->SetStaticMesh(GetUsedAsset<veska::StaticMesh>(Skybox1::StaticClass(), 0));
    // One empty entry: element 0 exists as an override but names no material yet.
    sphere->OverrideMaterials = {nullptr};
    sphere->SetCollisionProfileName("NoCollision");
    sphere->CastShadow = false;
    sphere->RelativeScale3D = {400.f, 400.f, 400.f};
    sphere->Mobility = EComponentMobility::Static;
}

// The material is level data and not yet known in the constructor, so it is applied here. An empty
// reference passes null and clears the override.
void Skybox1::UserConstructionScript() {
    if (StaticMeshComponent* sphere = Skybox.Get()) sphere->SetMaterial(0, SkyboxMaterial.Get());
}

VESKA_IMPLEMENT_GAME_CLASS(Skybox1, "/Game/SampleLevel/Blueprints/Skybox1")

void Skybox1::RegisterReflection(ClassBuilder<Skybox1>& b) {
    b.Property("Skybox", &Skybox1::Skybox, PropertyFlags::Component)
        .Property("DefaultSceneRoot", &Skybox1::DefaultSceneRoot, PropertyFlags::Component)
        .Property("SkyboxMaterial", &Skybox1::SkyboxMaterial, PropertyFlags::EditAnywhere);
    b.Function<&Skybox1::UserConstructionScript>("UserConstructionScript", {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
}

void Skybox1::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {193}); }

void Skybox1::GetDependencyList(std::vector<DependencyRecord>& out) {
    GetUsedAssetList(out);
    AppendDependencies(out, {{10, Dep::Uses, Dep::Creates}, {87, Dep::Uses, Dep::Creates}, {22, Dep::Type, 0}, {194, Dep::Uses, 0}});
}

}  // namespace veska::game

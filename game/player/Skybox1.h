#pragma once
// The sample level's sky box: a very large sphere around the level (the engine's basic sphere at
// scale 400) that never collides, casts no shadow and does not move. Its construction script puts
// the placed actor's SkyboxMaterial on element 0; none there shows the mesh's own material.
#include "engine/render/Material.h"
#include "engine/world/Actor.h"
#include "engine/world/MeshComponent.h"

namespace veska::game {

class Skybox1 : public Actor {
    VESKA_GAME_CLASS(Skybox1, Actor)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);

public:
    Skybox1();

    ObjectRef<StaticMeshComponent> Skybox;
    ObjectRef<SceneComponent> DefaultSceneRoot;
    // Level data.
    ObjectRef<Material> SkyboxMaterial;

    void UserConstructionScript();
};

}  // namespace veska::game

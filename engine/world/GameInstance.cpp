/*
 * Ties the life of a game instance to script events and to the world being played. Creation picks
 * a usable class, makes the object in the transient package and runs Init; destruction runs
 * Shutdown before anything is torn down. In between, SetCurrentWorld links instance and world in
 * both directions.
 */
#include "engine/world/GameInstance.h"

#include "engine/object/CallByName.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/object/Class.h"
#include "engine/world/World.h"

namespace veska {

void GameInstance::Init() {
    CallEventIfImplemented(this, "ReceiveInit");
}

void GameInstance::Shutdown() {
    CallEventIfImplemented(this, "ReceiveShutdown");
}

World* GameInstance::GetWorld() const { return currentWorld_.Get(); }

void GameInstance::SetCurrentWorld(World* world) {
    // A null world clears this side only; the previous world is not told.
    currentWorld_ = world;
    if (world) world->SetGameInstance(this);
}

GameInstance* CreateGameInstance(Class* cls) {
    if (!cls || !cls->IsChildOf(GameInstance::StaticClass())) {
        if (cls)
            log::Write(log::Level::Error, "LogEngine",
                       Printf("The game instance class %s is not a GameInstance; using GameInstance", cls->GetPathName().c_str()));
        cls = GameInstance::StaticClass();
    }
    Package* transient = FindOrCreatePackage("/Engine/Transient");
    auto* instance = static_cast<GameInstance*>(NewObjectOfClass(cls, transient, {}, ObjectFlags::Transient));
    instance->Init();
    return instance;
}

void DestroyGameInstance(GameInstance* instance) {
    if (!instance) return;
    instance->Shutdown();
    // Inner objects go after Shutdown, so a ReceiveShutdown handler can still use them.
    DestroyInnerObjects(instance);
    DestroyObject(instance);
}

VESKA_IMPLEMENT_CLASS(GameInstance, "/Script/Engine", "GameInstance", "Game", ClassFlags::Transient)
void GameInstance::RegisterReflection(ClassBuilder<GameInstance>&) {}

}  // namespace veska

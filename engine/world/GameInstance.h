#pragma once
// The game instance: made once per run from the configured class, kept across level changes.
// The engine loop owns it (CreateGameInstance at start, DestroyGameInstance at exit) and hands it
// to each world it makes; through it a world reaches the engine's services (EngineServices.h).
// "ReceiveInit" and "ReceiveShutdown" are dispatched by name.
#include "engine/object/Registration.h"

namespace veska {

class EngineServices;
class World;

class GameInstance : public Object {
    VESKA_CLASS(GameInstance, Object)

public:
    virtual void Init();
    virtual void Shutdown();
    // The world currently played (set by the engine loop on each level change).
    World* GetWorld() const override;
    void SetCurrentWorld(World* world);
    // The engine loop that made this instance; nullptr outside one.
    EngineServices* GetEngine() const { return engine_; }
    void SetEngine(EngineServices* engine) { engine_ = engine; }

private:
    ObjectRef<World> currentWorld_;
    EngineServices* engine_ = nullptr;
};

// Makes the game instance of the class (GameInstance itself when null or not a game-instance class,
// with a log message naming the class) in the transient package, and runs its Init.
GameInstance* CreateGameInstance(Class* cls);
void DestroyGameInstance(GameInstance* instance);

}  // namespace veska

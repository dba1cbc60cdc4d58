#pragma once
// The world: owns its actors, their components and every object created with it as outer, and
// runs them frame by frame.
//
// Loading a level uses separate phases, in this order: PlaceActor for every actor (constructed,
// per-instance values applied by the caller, nothing run yet) -> RunConstructionScripts ->
// PossessPlayer -> InitializeWidgetComponents -> BeginPlay.
// SpawnActor does all of it for one actor at once (tests and run-time spawns).
//
// One call of Tick(DeltaSeconds), in this fixed order:
//   0. the last frame's one-frame debug lines (and timed ones that are over) go;
//   1. input: queued action and key events, then every axis binding with its current value;
//      then the controller applies the look input;
//   2. actors in placement order: the actor's "ReceiveTick" (when it ticks), then its ticking
//      components in creation order;
//   3. overlaps: begin and end events for pairs of shapes that started or stopped overlapping;
//   4. timers;
//   5. timelines;
//   6. world latent actions (delays of actors and components);
//   7. level sequences;
//   8. actors destroyed during the frame are freed.
// While the game is paused only step 1 runs, and only for bindings that execute when paused.
// Widget latent actions and the widgets of widget components are separate
// (TickWidgetLatentActions, TickWidgetComponents): the engine loop runs them every frame, paused or not.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/object/Registration.h"
#include "engine/world/Actor.h"
#include "engine/world/Collision.h"
#include "engine/world/DebugLines.h"
#include "engine/world/LatentActionManager.h"
#include "engine/world/OverlapTracker.h"
#include "engine/world/TimerManager.h"

namespace veska {

class EngineServices;
class GameInstance;
class InputSettings;
class PlayerController;
class MovieSceneSequencePlayer;
class TimelineComponent;
class PrimitiveComponent;

struct TraceParams {
    std::vector<ObjectRef<Actor>> ignoredActors;
    std::vector<ObjectRef<PrimitiveComponent>> ignoredComponents;
    // When set, a shape blocks when it and this component block each other's object types (an
    // object sweep); otherwise when the shape blocks the trace channel.
    const PrimitiveComponent* responseSource = nullptr;
};

struct ScreenMessage {
    std::string text;
    LinearColor color;
    float duration;
    double shownAt;  // real time
};

// A shape that blocks a moving component, and the component it belongs to.
struct BlockingShape {
    CollisionShape shape;
    PrimitiveComponent* component = nullptr;
};

// Which latent action manager an object's delays go to.
enum class LatentOwner : uint8_t { World, Widget };  // NOLINT: declared ahead in SystemLibrary.h

class World : public Object, public AudioWorld {
    VESKA_CLASS(World, Object)

public:
    // A new, empty world in its own package "/Temp/<name>" ("/Temp/<name>_<n>" when that exists).
    static World* CreateWorld(const std::string& name);
    // Ends play for every actor and frees the world with everything it owns.
    static void DestroyWorld(World* world);

    World* GetWorld() const override { return const_cast<World*>(this); }

    // ---- Placing actors ----
    Actor* PlaceActor(Class* cls, Name name, const Transform& transform);
    template <class T>
    T* PlaceActor(Name name, const Transform& transform = {}) {
        return static_cast<T*>(PlaceActor(T::StaticClass(), name, transform));
    }
    void RunConstructionScripts();
    // Makes player controller 0 (with a HUD actor of the HUD class, when one is set) and possesses
    // the pawn marked for player 0, else the first placed character.
    PlayerController* PossessPlayer();
    // The class of the player's HUD actor (a HUD class, or none for no HUD); set before possession.
    void SetHUDClass(Class* hudClass) { hudClass_ = hudClass; }
    Class* GetHUDClass() const { return hudClass_.Get(); }
    // Every widget component creates its widget and runs its PreConstruct and Construct.
    void InitializeWidgetComponents();
    void BeginPlay();
    bool HasBegunPlay() const { return begunPlay_; }
    // Place + construct (+ begin play once the world has begun).
    Actor* SpawnActor(Class* cls, Name name, const Transform& transform);
    template <class T>
    T* SpawnActor(Name name, const Transform& transform = {}) {
        return static_cast<T*>(SpawnActor(T::StaticClass(), name, transform));
    }
    void DestroyActor(Actor* actor);

    // ---- Frame ----
    void Tick(float DeltaSeconds);
    void TickWidgetLatentActions(float DeltaSeconds);
    // The widgets of widget components: animations and their Tick.
    void TickWidgetComponents(float DeltaSeconds);
    bool IsTicking() const { return ticking_; }
    uint64_t GetFrameNumber() const { return frame_; }
    // Game time (stops while paused), real time, and the last frame's step.
    float GetTimeSeconds() const override { return static_cast<float>(timeSeconds_); }
    float GetRealTimeSeconds() const override { return static_cast<float>(realTimeSeconds_); }
    float GetDeltaSeconds() const { return deltaSeconds_; }
    bool IsPaused() const { return paused_; }
    bool SetGamePaused(bool paused);

    // ---- Queries ----
    // Actors of the class or a subclass, in placement order; pending-kill actors are left out.
    std::vector<Actor*> GetAllActorsOfClass(const Class* cls) const;
    const std::vector<ObjectRef<Actor>>& GetActors() const { return actors_; }
    PlayerController* GetFirstPlayerController() const;
    GameInstance* GetGameInstance() const;
    void SetGameInstance(GameInstance* instance);
    // The engine loop running this world, through its game instance; nullptr for a world of its own.
    EngineServices* GetEngine() const;
    // The engine's audio device (nullptr without an engine: sounds play nowhere).
    AudioDevice* GetAudioDevice() const;
    // The engine's input map; without an engine, the input settings' class defaults.
    const InputSettings* GetInputSettings() const;
    bool LineTraceSingleByChannel(const Vector& start, const Vector& end, ECollisionChannel channel, const TraceParams& params, HitResult& outHit) const;
    // The shapes that block `mover` and that it blocks (as an object sweep), whose bounds come
    // within `reach` of `center`, in placement order; the mover's own actor is left out.
    void GatherBlockingShapes(const PrimitiveComponent& mover, const Vector& center, float reach, std::vector<BlockingShape>& out) const;
    // A sphere moved along the segment: Location is its centre where it first touches a blocking
    // shape, ImpactPoint the touching point on that shape.
    bool SweepSphereSingleByChannel(const Vector& start, const Vector& end, float radius, ECollisionChannel channel, const TraceParams& params,
                                    HitResult& outHit) const;

    // ---- Services ----
    TimerManager& GetTimerManager() { return timers_; }
    LatentActionManager& GetLatentActionManager(LatentOwner owner = LatentOwner::World) {
        return owner == LatentOwner::World ? worldLatent_ : widgetLatent_;
    }
    void RegisterSequencePlayer(MovieSceneSequencePlayer* player);

    // ---- Raw input from the front-end, processed at the start of the next Tick ----
    void InjectAction(Name action, bool pressed);
    void SetAxis(Name axis, float value);
    void InjectKey(const Key& key, bool pressed);
    float GetAxisValue(Name axis) const;
    bool IsKeyDown(const Key& key) const;

    // ---- Debug lines (engine/world/DebugLines.h), for a renderer to read after the frame ----
    void DrawDebugLine(const DebugLine& line, EDrawDebugTrace lifetime, float duration) {
        debugLines_.Add(line, lifetime, duration, timeSeconds_);
    }
    const std::vector<DebugLine>& GetDebugLines() const { return debugLines_.Lines(); }

    // ---- Screen messages (PrintString) ----
    void AddScreenMessage(const std::string& text, const LinearColor& color, float duration);
    // Messages still on screen, oldest first.
    std::vector<ScreenMessage> GetScreenMessages() const;

    void BeginDestroy() override;

private:
    void SpawnPlayerHUD();
    // Calls fn(actor, component) for every query-enabled component that blocks the trace.
    template <class Fn>
    void ForEachBlockingComponent(ECollisionChannel channel, const TraceParams& params, Fn&& fn) const;
    void ProcessInput();
    void TickActors(float dt);
    void UpdateOverlaps();
    void TickTimelines(float dt);
    void TickSequences(float dt);
    void FreePendingKills();
    void EndPlayAll(EEndPlayReason reason);
    static void InitializeWidgetComponentsOf(Actor& actor);

    struct InputEvent {
        enum class Kind : uint8_t { Action, Key } kind;
        Name name;
        bool pressed;
        Key key;
    };

    std::vector<ObjectRef<Actor>> actors_;
    std::vector<ObjectRef<MovieSceneSequencePlayer>> sequencePlayers_;
    OverlapTracker overlaps_;
    std::vector<OverlapTracker::Entry> overlapEntries_;
    // Per actor pair, how many of their component pairs overlap (last frame's pairs).
    std::unordered_map<ActorPairKey, int, ActorPairHash> actorPairs_;
    std::vector<ObjectRef<Actor>> pendingKill_;
    ObjectRef<PlayerController> playerController_;
    ObjectRef<Class> hudClass_;
    ObjectRef<GameInstance> gameInstance_;
    TimerManager timers_;
    LatentActionManager worldLatent_;
    LatentActionManager widgetLatent_;
    std::vector<InputEvent> inputQueue_;
    std::vector<std::pair<Name, float>> axisValues_;
    std::vector<Key> keysDown_;
    std::vector<ScreenMessage> screenMessages_;
    DebugLineList debugLines_;
    double timeSeconds_ = 0.0;
    double realTimeSeconds_ = 0.0;
    float deltaSeconds_ = 0.f;
    uint64_t frame_ = 0;
    bool begunPlay_ = false;
    bool ticking_ = false;
    bool paused_ = false;
    bool tearingDown_ = false;
};

}  // namespace veska

#pragma once
// Small test actors for the world runtime: they record what the engine calls on them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/world/Actor.h"
#include "engine/world/AnimInstance.h"
#include "engine/world/PrimitiveComponent.h"
#include "engine/world/World.h"

namespace veska::test {

// Everything the fixtures saw, in order ("A:tick", "B:begin", ...).
std::vector<std::string>& Events();
// Only the events containing `part`.
std::vector<std::string> EventsWith(const std::string& part);

class ProbeComponent : public ActorComponent {
    VESKA_CLASS(ProbeComponent, ActorComponent)

public:
    ProbeComponent();
    void TickComponent(float DeltaTime) override;
};

class RecorderActor : public Actor {
    VESKA_CLASS(RecorderActor, Actor)

public:
    RecorderActor();
    void UserConstructionScript();
    void ReceiveBeginPlay();
    void ReceiveTick(float DeltaSeconds);
    void ReceiveEndPlay(EEndPlayReason EndPlayReason);
    void ExecuteUbergraph_Recorder_1(int32_t EntryPoint);
    void OnTimer();
    void Timeline__UpdateFunc();
    void Timeline__FinishedFunc();
    void OnBeginOverlap(ObjectRef<PrimitiveComponent> OverlappedComponent, ObjectRef<Actor> OtherActor, ObjectRef<PrimitiveComponent> OtherComp,
                        int32_t OtherBodyIndex, bool bFromSweep, const HitResult& SweepResult);
    void OnEndOverlap(ObjectRef<PrimitiveComponent> OverlappedComponent, ObjectRef<Actor> OtherActor, ObjectRef<PrimitiveComponent> OtherComp,
                      int32_t OtherBodyIndex);
    void OnAction(Key Key);
    void OnAxis(float AxisValue);
    void ReceiveHit(ObjectRef<PrimitiveComponent> MyComp, ObjectRef<Actor> Other, ObjectRef<PrimitiveComponent> OtherComp, bool bSelfMoved,
                    Vector HitLocation, Vector HitNormal, Vector NormalImpulse, const HitResult& Hit);
    // As converted classes do: every component is marked native again.
    void PostLoadSubobjects() override;

    void Log(const std::string& what) const;

    float TrackValue = 0.f;
    ETimelineDirection Direction = ETimelineDirection::Forward;
    // What the event handlers do besides logging.
    std::function<void(RecorderActor&)> onBeginPlay;
    std::function<void(RecorderActor&)> onTick;
};

// Does not tick; a subclass for class queries.
class QuietActor : public RecorderActor {
    VESKA_CLASS(QuietActor, RecorderActor)

public:
    QuietActor();
};

// Logs each update with its step and the pawn that owns the mesh.
class StepAnimInstance : public AnimInstance {
    VESKA_CLASS(StepAnimInstance, AnimInstance)

public:
    void BlueprintUpdateAnimation(float DeltaTimeX);
};

// A non-actor object with a resume function, as widgets are for the latent manager.
class PanelObject : public Object {
    VESKA_CLASS(PanelObject, Object)

public:
    void ExecuteUbergraph_Panel_0(int32_t EntryPoint);
};

// A world with registrations done; freed at the end of the test.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Spawns a recorder (or subclass) at a location.
    template <class T = RecorderActor>
    T* Spawn(const char* name, Vector location = {}) {
        Transform t;
        t.Location = location;
        return world->SpawnActor<T>(name, t);
    }
    World* world = nullptr;
};

}  // namespace veska::test

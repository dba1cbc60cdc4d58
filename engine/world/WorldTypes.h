#pragma once
// Value types shared by the world runtime: engine enums, input keys, hit results, latent action
// records and timer handles, all reflected under the engine's names.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/object/Enum.h"
#include "engine/object/MathStructs.h"
#include "engine/object/Object.h"
#include "engine/object/Struct.h"

namespace veska {

class Actor;
class PrimitiveComponent;

enum class ETimelineDirection : uint8_t { Forward = 0, Backward = 1 };
Enum* StaticEnumOf(ETimelineDirection);

enum class ECollisionChannel : uint8_t {
    WorldStatic = 0,
    WorldDynamic,
    Pawn,
    Visibility,
    Camera,
    PhysicsBody,
    Vehicle,
    Destructible,
    GameTraceChannel1,
    GameTraceChannel2,
    GameTraceChannel3,
    GameTraceChannel4,
    Count
};
Enum* StaticEnumOf(ECollisionChannel);

enum class ECollisionResponse : uint8_t { Ignore = 0, Overlap = 1, Block = 2 };
Enum* StaticEnumOf(ECollisionResponse);

enum class ECollisionEnabled : uint8_t { NoCollision = 0, QueryOnly = 1, PhysicsOnly = 2, QueryAndPhysics = 3 };
Enum* StaticEnumOf(ECollisionEnabled);

// What an input binding reacts to.
enum class EInputEvent : uint8_t { Pressed = 0, Released = 1, Repeat = 2, DoubleClick = 3, Axis = 4 };
Enum* StaticEnumOf(EInputEvent);

enum class EEndPlayReason : uint8_t { Destroyed = 0, LevelTransition = 1, EndPlayInEditor = 2, RemovedFromWorld = 3, Quit = 4 };
Enum* StaticEnumOf(EEndPlayReason);

// Which player's input a placed pawn takes when play begins.
enum class EAutoReceiveInput : uint8_t { Disabled = 0, Player0 = 1 };
Enum* StaticEnumOf(EAutoReceiveInput);

// Who made a component: its class's constructor (native), a construction script, or the level
// (an instance component).
enum class EComponentCreationMethod : uint8_t { Native = 0, SimpleConstructionScript = 1, UserConstructionScript = 2, Instance = 3 };
Enum* StaticEnumOf(EComponentCreationMethod);

// The surface type of a physical material; SurfaceType1 … SurfaceType62 are the project's own.
// Nothing here assigns surfaces, so every hit reports SurfaceType_Default.
enum class EPhysicalSurface : uint8_t { SurfaceType_Default = 0, SurfaceType_Max = 63 };
Enum* StaticEnumOf(EPhysicalSurface);

// An input key by name ("LeftMouseButton", "W", "SpaceBar").
struct Key {
    Name KeyName;

    Key() = default;
    Key(Name name) : KeyName(name) {}  // NOLINT: keys are written as names
    bool operator==(const Key&) const = default;
    static ScriptStruct* StaticStruct();
};

// The result of a trace or sweep, and the sweep result of an overlap.
struct HitResult {
    bool bBlockingHit = false;
    bool bStartPenetrating = false;
    int32_t FaceIndex = -1;
    float Time = 1.f;
    float Distance = 0.f;
    Vector Location;
    Vector ImpactPoint;
    Vector Normal;
    Vector ImpactNormal;
    Vector TraceStart;
    Vector TraceEnd;
    float PenetrationDepth = 0.f;
    int32_t Item = -1;
    Name BoneName;
    ObjectRef<veska::Actor> Actor;
    ObjectRef<veska::PrimitiveComponent> Component;

    static ScriptStruct* StaticStruct();
};

// Where a latent action resumes: the function of the callback target, called with the linkage as
// its "EntryPoint"; the UUID names the call site.
struct LatentActionInfo {
    int32_t Linkage = -1;
    int32_t UUID = 0;
    Name ExecutionFunction;
    ObjectRef<Object> CallbackTarget;

    static ScriptStruct* StaticStruct();
};

// A handle to a timer of the world's timer manager; 0 is no timer.
struct TimerHandle {
    int32_t Handle = 0;

    bool IsValid() const { return Handle != 0; }
    void Invalidate() { Handle = 0; }
    bool operator==(const TimerHandle&) const = default;
    static ScriptStruct* StaticStruct();
};

}  // namespace veska

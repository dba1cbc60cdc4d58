/*
 * Gives the world tests classes that write what happens to them into one shared log, and a fixture
 * that makes a fresh world for each test. The functions are registered by name through reflection,
 * so the engine and the bound delegates can find them; when called, they append a line such as
 * "Door:begin" to Events(). Since lines are kept in call order, a test can check the sequence as
 * well as the content. The onBeginPlay and onTick hooks let a test run code of its own from inside
 * those calls.
 */
#include <gtest/gtest.h>

#include "engine/world/WorldFixtures.h"

#include "engine/core/Format.h"
#include "engine/core/ScriptMessages.h"
#include "engine/object/Registration.h"

namespace veska::test {

// One list for the whole process, made on first use. It outlives a single test, so SetUp and
// TearDown both empty it; the reference returned lets tests clear or filter it in place.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Returns copies in log order, matching part anywhere in the line: "finished" finds
// "Door:finished", and "update" finds the updates of all actors.
std::vector<std::string> EventsWith(const std::string& part) {
    std::vector<std::string> out;
    for (const std::string& e : Events())
        if (e.find(part) != std::string::npos) out.push_back(e);
    return out;
}

ProbeComponent::ProbeComponent() { bCanEverTick = true; }

void ProbeComponent::TickComponent(float) { Events().push_back(GetOwner()->GetName() + ":component"); }

VESKA_IMPLEMENT_CLASS(ProbeComponent, "/Script/VeskaWorldTests", "ProbeComponent", "Engine", 0)
void ProbeComponent::RegisterReflection(ClassBuilder<ProbeComponent>&) {}

// The probe component logs its own ticks, so the log shows how component ticks fall in relation to
// the actor's "tick" lines.
RecorderActor::RecorderActor() {
    SetRootComponent(CreateDefaultSubobject<SceneComponent>("DefaultSceneRoot"));
    CreateDefaultSubobject<ProbeComponent>("Probe");
    bCanEverTick = true;
}

void RecorderActor::Log(const std::string& what) const { Events().push_back(GetName() + ":" + what); }
void RecorderActor::UserConstructionScript() { Log("construct"); }
// Logs before running the hook, so whatever the hook causes to be logged comes after "begin".
// ReceiveTick keeps the same order.
void RecorderActor::ReceiveBeginPlay() {
    Log("begin");
    if (onBeginPlay) onBeginPlay(*this);
}
void RecorderActor::ReceiveTick(float DeltaSeconds) {
    Log(Printf("tick %.2f", DeltaSeconds));
    if (onTick) onTick(*this);
}
// The reason is logged as its enum number, so expected strings depend on the order of
// EEndPlayReason.
void RecorderActor::ReceiveEndPlay(EEndPlayReason EndPlayReason) { Log(Printf("end %d", static_cast<int>(EndPlayReason))); }
void RecorderActor::ExecuteUbergraph_Recorder_1(int32_t EntryPoint) { Log(Printf("resume %d", EntryPoint)); }
void RecorderActor::OnTimer() { Log("timer"); }
// Prints what the two properties hold at the moment of the call, which shows whether the timeline
// wrote them before calling.
void RecorderActor::Timeline__UpdateFunc() { Log(Printf("update %.4f dir %d", TrackValue, static_cast<int>(Direction))); }
void RecorderActor::Timeline__FinishedFunc() { Log("finished"); }
void RecorderActor::OnBeginOverlap(ObjectRef<PrimitiveComponent> OverlappedComponent, ObjectRef<Actor> OtherActor, ObjectRef<PrimitiveComponent> OtherComp,
                                   int32_t OtherBodyIndex, bool bFromSweep, const HitResult&) {
    // A null reference is written as "-" instead of being followed, so the handler can log a call
    // that lacks a component or actor.
    Log(Printf("begin overlap %s with %s.%s %d %d", OverlappedComponent ? OverlappedComponent->GetName().c_str() : "-",
               OtherActor ? OtherActor->GetName().c_str() : "-", OtherComp ? OtherComp->GetName().c_str() : "-", OtherBodyIndex, bFromSweep ? 1 : 0));
}
void RecorderActor::OnEndOverlap(ObjectRef<PrimitiveComponent> OverlappedComponent, ObjectRef<Actor> OtherActor, ObjectRef<PrimitiveComponent>, int32_t) {
    Log(Printf("end overlap %s with %s", OverlappedComponent ? OverlappedComponent->GetName().c_str() : "-", OtherActor ? OtherActor->GetName().c_str() : "-"));
}
void RecorderActor::OnAction(Key Key) { Log("action " + Key.KeyName.str()); }
void RecorderActor::OnAxis(float AxisValue) { Log(Printf("axis %.2f", AxisValue)); }
void RecorderActor::ReceiveHit(ObjectRef<PrimitiveComponent> MyComp, ObjectRef<Actor> Other, ObjectRef<PrimitiveComponent> OtherComp, bool bSelfMoved,
                               Vector HitLocation, Vector HitNormal, Vector, const HitResult& Hit) {
    // Only the X parts of the location and normal are logged, so a test of hits should have its
    // surfaces face along X.
    Log(Printf("hit %s on %s.%s moved %d at %.1f normal %.0f blocking %d", MyComp ? MyComp->GetName().c_str() : "-", Other ? Other->GetName().c_str() : "-",
               OtherComp ? OtherComp->GetName().c_str() : "-", bSelfMoved ? 1 : 0, HitLocation.X, HitNormal.X, Hit.bBlockingHit ? 1 : 0));
}
// Marks the components as Native whatever their creation method was before; empty slots in the
// list are skipped.
void RecorderActor::PostLoadSubobjects() {
    Log("post load");
    for (const auto& component : GetComponents())
        if (component) component->CreationMethod = EComponentCreationMethod::Native;
}

VESKA_IMPLEMENT_CLASS(RecorderActor, "/Script/VeskaWorldTests", "RecorderActor", "Engine", 0)
void RecorderActor::RegisterReflection(ClassBuilder<RecorderActor>& b) {
    // These strings are the names the timeline tests hand to the timeline, so renaming a property
    // here breaks the binding there.
    b.Property("TrackValue", &RecorderActor::TrackValue, PropertyFlags::Transient)
        .Property("Direction", &RecorderActor::Direction, PropertyFlags::Transient);
    const uint32_t event = FunctionFlags::EngineEvent;
    const uint32_t handler = FunctionFlags::BoundHandler;
    // The parameter names are listed in the order of the C++ parameters, including those left
    // unnamed in the definitions above, such as SweepResult and NormalImpulse.
    b.Function<&RecorderActor::ExecuteUbergraph_Recorder_1>("ExecuteUbergraph_Recorder_1", {"EntryPoint"}, FunctionFlags::Public | FunctionFlags::Final)
        .Function<&RecorderActor::OnAction>("OnAction", {"Key"}, handler)
        .Function<&RecorderActor::OnAxis>("OnAxis", {"AxisValue"}, handler)
        .Function<&RecorderActor::OnBeginOverlap>("OnBeginOverlap", {"OverlappedComponent", "OtherActor", "OtherComp", "OtherBodyIndex", "bFromSweep", "SweepResult"}, handler)
        .Function<&RecorderActor::OnEndOverlap>("OnEndOverlap", {"OverlappedComponent", "OtherActor", "OtherComp", "OtherBodyIndex"}, handler)
        .Function<&RecorderActor::OnTimer>("OnTimer", {}, FunctionFlags::Callable)
        .Function<&RecorderActor::ReceiveBeginPlay>("ReceiveBeginPlay", {}, event)
        .Function<&RecorderActor::ReceiveEndPlay>("ReceiveEndPlay", {"EndPlayReason"}, event)
        .Function<&RecorderActor::ReceiveHit>("ReceiveHit", {"MyComp", "Other", "OtherComp", "bSelfMoved", "HitLocation", "HitNormal", "NormalImpulse", "Hit"}, event)
        .Function<&RecorderActor::ReceiveTick>("ReceiveTick", {"DeltaSeconds"}, event)
        .Function<&RecorderActor::Timeline__FinishedFunc>("Timeline__FinishedFunc", {}, handler)
        .Function<&RecorderActor::Timeline__UpdateFunc>("Timeline__UpdateFunc", {}, handler)
        .Function<&RecorderActor::UserConstructionScript>("UserConstructionScript", {}, event);
}

// With ticking off, this actor gives a test something to set against RecorderActor, which does
// tick.
QuietActor::QuietActor() { bCanEverTick = false; }

VESKA_IMPLEMENT_CLASS(QuietActor, "/Script/VeskaWorldTests", "QuietActor", "Engine", 0)
void QuietActor::RegisterReflection(ClassBuilder<QuietActor>&) {}

void StepAnimInstance::BlueprintUpdateAnimation(float DeltaTimeX) {
    // The owner may be missing or not a pawn; the line then says "-" where the name would be.
    const ObjectRef<Pawn> pawn = TryGetPawnOwner();
    Events().push_back(Printf("anim %.2f pawn %s", DeltaTimeX, pawn ? pawn->GetName().c_str() : "-"));
}

VESKA_IMPLEMENT_CLASS(StepAnimInstance, "/Script/VeskaWorldTests", "StepAnimInstance", "Engine", 0)
void StepAnimInstance::RegisterReflection(ClassBuilder<StepAnimInstance>& b) {
    b.Function<&StepAnimInstance::BlueprintUpdateAnimation>("BlueprintUpdateAnimation", {"DeltaTimeX"}, FunctionFlags::EngineEvent);
}

void PanelObject::ExecuteUbergraph_Panel_0(int32_t EntryPoint) { Events().push_back(GetName() + Printf(":resume %d", EntryPoint)); }

VESKA_IMPLEMENT_CLASS(PanelObject, "/Script/VeskaWorldTests", "PanelObject", "Engine", 0)
void PanelObject::RegisterReflection(ClassBuilder<PanelObject>& b) {
    b.Function<&PanelObject::ExecuteUbergraph_Panel_0>("ExecuteUbergraph_Panel_0", {"EntryPoint"}, FunctionFlags::Public | FunctionFlags::Final);
}

void WorldTest::SetUp() {
    // Runs before the world is created, so that the classes registered in this program are ready
    // when a test spawns them.
    ProcessDeferredRegistrations();
    ClearCapturedScriptMessages();
    // The log is emptied before the world exists, so lines logged while it is created or begins
    // play stay visible to the test.
    Events().clear();
    world = World::CreateWorld("TestWorld");
    world->BeginPlay();  // actors spawned by the tests begin play at once
}

void WorldTest::TearDown() {
    // The world goes first and the log is cleared after it: actors ending play can still log, and
    // those lines would otherwise remain in the shared list.
    World::DestroyWorld(world);
    Events().clear();
}

}  // namespace veska::test

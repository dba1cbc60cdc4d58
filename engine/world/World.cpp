/*
 * Owns the actors of one level and drives them through placing, construction, begin play, frames
 * and destruction. Tick fixes the order within a frame: input first, then, unless paused, actors,
 * overlaps, timers, timelines, latent actions and sequences, then audio. Handlers may spawn or
 * destroy actors at almost any point, so most passes walk a copy of the list, and actors destroyed
 * during a tick are only marked until the frame ends. Traces and input dispatch read the same
 * actor list and player controller.
 */
#include "engine/world/World.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/ScratchCopy.h"
#include "engine/object/Class.h"
#include "engine/world/EngineServices.h"
#include "engine/world/GameInstance.h"
#include "engine/world/HUD.h"
#include "engine/world/InputComponent.h"
#include "engine/world/LevelSequence.h"
#include "engine/world/OverlapTracker.h"
#include "engine/world/PlayerController.h"
#include "engine/world/PrimitiveComponent.h"
#include "engine/world/TimelineComponent.h"

namespace veska {

World* World::CreateWorld(const std::string& name) {
    // A package of its own even when a world of that name exists (the same level loaded again
    // beside the current one, or by another engine), since DestroyWorld frees the package.
    std::string packageName = "/Temp/" + name;
    // Tries the plain name first, then numbers from 1: a second world "Arena" goes into
    // /Temp/Arena_1. The world object itself keeps the name "Arena" in both.
    for (int n = 1; FindPackage(packageName); ++n) packageName = Printf("/Temp/%s_%d", name.c_str(), n);
    return NewObject<World>(FindOrCreatePackage(packageName), Name(name), nullptr, ObjectFlags::Transient);
}

// The order matters: the package is read while the world still exists, actors end play while their
// objects are intact, and the flag then stops BeginDestroy from ending play again. Inner objects
// go before the world, and the package last, if it is an outermost one. Null is ignored.
void World::DestroyWorld(World* world) {
    if (!world) return;
    Object* package = world->GetOuter();
    world->EndPlayAll(EEndPlayReason::LevelTransition);
    world->tearingDown_ = true;
    DestroyInnerObjects(world);
    DestroyObject(world);
    if (package && package->GetOuter() == nullptr) DestroyObject(package);
}

// Covers a world destroyed by another route than DestroyWorld: its actors still end play, and only
// once.
void World::BeginDestroy() {
    if (!tearingDown_) EndPlayAll(EEndPlayReason::LevelTransition);
    tearingDown_ = true;
}

void World::EndPlayAll(EEndPlayReason reason) {
    // A copy, since an end play handler may spawn or destroy actors and so change actors_ during
    // the walk.
    std::vector<ObjectRef<Actor>> actors = actors_;
    for (const auto& a : actors)
        if (a) a->DispatchEndPlay(reason);
    // Sounds of this world stop with it.
    if (AudioDevice* device = GetAudioDevice()) device->StopSoundsOfWorld(this);
    // Cleared after the handlers have run, so latent actions they started are dropped too.
    worldLatent_.Clear();
    widgetLatent_.Clear();
}

// ---- Placing actors ----

Actor* World::PlaceActor(Class* cls, Name name, const Transform& transform) {
    // Both refusals below log an error and return null, so callers have to check the result.
    if (!cls || !cls->IsChildOf(Actor::StaticClass())) {
        log::Write(log::Level::Error, "LogWorld",
                   Printf("Cannot place '%s': %s is not an actor class", name.str().c_str(), cls ? cls->GetPathName().c_str() : "no class"));
        return nullptr;
    }
    // Looks at every object directly inside the world, not only actors, for the name. A None name
    // skips the test.
    if (!name.IsNone() && FindObjectIn(this, name)) {
        log::Write(log::Level::Error, "LogWorld", Printf("Cannot place '%s' in %s: the name is taken", name.str().c_str(), GetName().c_str()));
        return nullptr;
    }
    auto* actor = static_cast<Actor*>(NewObjectOfClass(cls, this, name));
    // The transform is set before PostInitializeComponents, so that code already sees the actor in
    // its final place. The construction script is not run here; SpawnActor or
    // RunConstructionScripts does that.
    if (SceneComponent* root = actor->GetRootComponent()) root->SetWorldTransform(transform);
    actors_.push_back(actor);
    actor->ApplyClassBindings();
    actor->PostInitializeComponents();
    return actor;
}

// Actors that have already run their script are skipped, so this can be called again after placing
// more. Those spawned by a script during the walk are not in the copy, but SpawnActor runs theirs.
void World::RunConstructionScripts() {
    std::vector<ObjectRef<Actor>> actors = actors_;
    for (const auto& a : actors)
        if (a && !a->HasRunConstructionScript() && !a->IsPendingKill()) a->RunConstructionScript();
}

// Can be called repeatedly: the controller and HUD are made on the first call, and a controller
// that has a pawn keeps it. The result may have no pawn when the level offers none.
PlayerController* World::PossessPlayer() {
    if (!playerController_) {
        playerController_ = static_cast<PlayerController*>(NewObjectOfClass(PlayerController::StaticClass(), this, "PlayerController_0"));
        actors_.push_back(playerController_.Get());
        playerController_->RunConstructionScript();
        // Before the world begins play this is left to World::BeginPlay, which finds the
        // controller in actors_.
        if (begunPlay_) playerController_->DispatchBeginPlay();
        SpawnPlayerHUD();
    }
    if (playerController_->GetPawn()) return playerController_.Get();
    Pawn* chosen = nullptr;
    // The first pawn in actor list order that asks for player 0 wins. Failing that, the first
    // Character is taken, so with several candidates the placing order decides.
    for (Actor* a : GetAllActorsOfClass(Pawn::StaticClass()))
        if (static_cast<Pawn*>(a)->AutoPossessPlayer == EAutoReceiveInput::Player0) {
            chosen = static_cast<Pawn*>(a);
            break;
        }
    if (!chosen) {
        std::vector<Actor*> characters = GetAllActorsOfClass(Character::StaticClass());
        if (!characters.empty()) chosen = static_cast<Pawn*>(characters.front());
    }
    if (chosen) playerController_->Possess(chosen);
    return playerController_.Get();
}

// Without a HUD class there is no HUD and no error. A class of the wrong type is logged, and a
// failed spawn, such as a taken name, leaves the player without one.
void World::SpawnPlayerHUD() {
    Class* cls = hudClass_.Get();
    if (!cls) return;
    if (!cls->IsChildOf(HUD::StaticClass())) {
        log::Write(log::Level::Error, "LogWorld", Printf("No HUD for the player: %s is not a HUD class", cls->GetPathName().c_str()));
        return;
    }
    // The name is fixed as the class name plus "_0".
    auto* hud = static_cast<HUD*>(SpawnActor(cls, Name(cls->GetName() + "_0"), {}));
    if (!hud) return;
    hud->PlayerOwner = playerController_.Get();
    playerController_->MyHUD = hud;
}

void World::InitializeWidgetComponents() {
    std::vector<ObjectRef<Actor>> actors = actors_;
    for (const auto& a : actors)
        if (a && !a->IsPendingKill()) InitializeWidgetComponentsOf(*a.Get());
}

void World::InitializeWidgetComponentsOf(Actor& actor) {
    std::vector<ObjectRef<ActorComponent>> components = actor.GetComponents();
    for (const auto& c : components)
        if (c) c->InitializeWidgets();
}

void World::BeginPlay() {
    if (begunPlay_) return;
    // Set before the walk, so that an actor spawned by a begin play handler gets its own begin
    // play from SpawnActor. It is not in the copy below, so it is not called twice.
    begunPlay_ = true;
    std::vector<ObjectRef<Actor>> actors = actors_;
    for (const auto& a : actors)
        if (a) a->DispatchBeginPlay();
}

Actor* World::SpawnActor(Class* cls, Name name, const Transform& transform) {
    Actor* actor = PlaceActor(cls, name, transform);
    if (!actor) return nullptr;
    // Construction comes first, since the script may add components whose widgets are then set up,
    // and begin play comes last so that it finds them ready. In a world that has not begun play,
    // the last two are left to InitializeWidgetComponents and BeginPlay.
    actor->RunConstructionScript();
    if (begunPlay_) {
        InitializeWidgetComponentsOf(*actor);
        actor->DispatchBeginPlay();
    }
    return actor;
}

// Destruction has two stages. This one ends play and cuts the actor off from latent actions,
// timers, input and possession; FreePendingKills then frees the memory. Null, an actor already
// marked, or one of another world is ignored.
void World::DestroyActor(Actor* actor) {
    if (!actor || actor->pendingKill_ || actor->GetWorld() != this) return;
    actor->DispatchEndPlay(EEndPlayReason::Destroyed);
    actor->pendingKill_ = true;
    actor->bActorEnableCollision = false;
    worldLatent_.RemoveActionsForObject(actor);
    timers_.ClearAllTimersForObject(actor);
    if (PlayerController* pc = playerController_.Get()) {
        if (actor->InputComponentRef) pc->PopInputComponent(actor->InputComponentRef.Get());
        if (pc->GetPawn() == actor) pc->UnPossess();
    }
    pendingKill_.push_back(actor);
    // Outside a tick the actor is freed before this returns, so the caller's pointer is dead
    // afterwards. During a tick it stays valid until the frame ends, because code further up the
    // stack may still be using it.
    if (!ticking_) FreePendingKills();
}

void World::FreePendingKills() {
    std::vector<ObjectRef<Actor>> doomed;
    // The list is emptied first, so that an actor destroyed while these are being freed goes into
    // a fresh list and does not disturb this walk.
    doomed.swap(pendingKill_);
    for (const auto& a : doomed) {
        Actor* actor = a.Get();
        if (!actor) continue;
        std::erase_if(actors_, [&](const ObjectRef<Actor>& x) { return x.Get() == actor; });
        // Components and other inner objects go before the actor that contains them.
        DestroyInnerObjects(actor);
        DestroyObject(actor);
    }
    // Also drops entries whose actor was freed by some other route.
    std::erase_if(actors_, [](const ObjectRef<Actor>& x) { return !x; });
}

// ---- Frame ----

bool World::SetGamePaused(bool paused) {
    // Tick reads the flag once for its simulation block, after input. A pause set by an input
    // handler therefore stops the same frame's simulation, while one set by an actor's tick takes
    // effect on the next frame.
    paused_ = paused;
    return true;
}

void World::Tick(float DeltaSeconds) {
    // Raised before anything else runs, so that timers set during this frame carry its number,
    // which is how the timer manager tells them from older ones.
    ++frame_;
    ticking_ = true;
    deltaSeconds_ = DeltaSeconds;
    // Real time also runs while paused, unlike timeSeconds_ below. Screen messages expire by it.
    realTimeSeconds_ += DeltaSeconds;
    debugLines_.BeginFrame(timeSeconds_);
    // Input is handled even while paused, since bindings marked executeWhenPaused still have to
    // fire, among them one that ends the pause.
    ProcessInput();
    if (!paused_) {
        timeSeconds_ += DeltaSeconds;
        TickActors(DeltaSeconds);
        UpdateOverlaps();
        timers_.Tick(DeltaSeconds, frame_);
        TickTimelines(DeltaSeconds);
        worldLatent_.Tick(DeltaSeconds, frame_);
        TickSequences(DeltaSeconds);
    }
    if (AudioDevice* device = GetAudioDevice()) device->Update(this, DeltaSeconds, paused_);
    // Has to be cleared before the freeing, so that a DestroyActor called from there frees its
    // actor at once and leaves nothing waiting for the next frame.
    ticking_ = false;
    FreePendingKills();
}

// Kept apart from worldLatent_ and not called by Tick: whoever drives the widgets calls it, and
// nothing here stops it while the world is paused.
void World::TickWidgetLatentActions(float DeltaSeconds) { widgetLatent_.Tick(DeltaSeconds, frame_); }

void World::TickWidgetComponents(float DeltaSeconds) {
    // This runs outside Tick, where DestroyActor frees at once, so both copies may come to hold
    // references that have gone null. Hence the null tests on each actor and component.
    const ScratchCopy<ObjectRef<Actor>> actors(actors_);
    for (const auto& a : actors) {
        if (!a || a->IsPendingKill()) continue;
        const ScratchCopy<ObjectRef<ActorComponent>> components(a->GetComponents());
        for (const auto& c : components)
            if (c) c->TickWidgets(DeltaSeconds);
    }
}

void World::TickActors(float dt) {
    // An actor spawned by another's tick is not in this copy and first ticks on the next frame.
    const ScratchCopy<ObjectRef<Actor>> actors(actors_);
    for (const auto& a : actors)
        if (a) a->DispatchTick(dt);
}

void World::TickTimelines(float dt) {
    const ScratchCopy<ObjectRef<Actor>> actors(actors_);
    for (const auto& a : actors) {
        if (!a || a->IsPendingKill() || !a->HasActorBegunPlay()) continue;
        // Used twice: to find out whether the actor needs a walk, and again just before each
        // timeline ticks, so that one switched off by an earlier timeline in the same pass is
        // skipped.
        auto ticking = [](const ObjectRef<ActorComponent>& c) {
            const auto* timeline = Cast<TimelineComponent>(c.Get());
            return timeline && timeline->bTickEnabled;
        };
        // Most actors have no timeline: the walk over a copy (a tick may change the list) is for those that do.
        if (std::none_of(a->GetComponents().begin(), a->GetComponents().end(), ticking)) continue;
        const ScratchCopy<ObjectRef<ActorComponent>> components(a->GetComponents());
        for (const auto& c : components)
            if (ticking(c)) static_cast<TimelineComponent*>(c.Get())->TickTimeline(dt);
    }
}

// Registering a player twice has no effect, so it is not updated twice in a frame. A player leaves
// the list once its object is gone.
void World::RegisterSequencePlayer(MovieSceneSequencePlayer* player) {
    if (player && std::find(sequencePlayers_.begin(), sequencePlayers_.end(), ObjectRef<MovieSceneSequencePlayer>(player)) == sequencePlayers_.end())
        sequencePlayers_.push_back(player);
}

void World::TickSequences(float dt) {
    std::erase_if(sequencePlayers_, [](const ObjectRef<MovieSceneSequencePlayer>& p) { return !p; });
    // An update may register further players; they start on the next frame.
    std::vector<ObjectRef<MovieSceneSequencePlayer>> players = sequencePlayers_;
    for (const auto& p : players)
        if (p) p->Update(dt);
}

// ---- Overlaps ----

namespace {
bool Live(const Actor* actor) { return actor && !actor->IsPendingKill() && actor->HasActorBegunPlay() && actor->bActorEnableCollision; }

// Puts the smaller key first so that both orders of a pair share one count: keys 9 and 4 give {4,
// 9}, as do 4 and 9.
ActorPairKey KeyOf(ObjectHandle a, ObjectHandle b) { return a.Key() < b.Key() ? ActorPairKey{a.Key(), b.Key()} : ActorPairKey{b.Key(), a.Key()}; }

// Plain pointers for a tracked pair at one moment. A component that is gone gives null, and the
// owners can be null even when both components exist.
struct LivePair {
    PrimitiveComponent* a = nullptr;
    PrimitiveComponent* b = nullptr;
    Actor* ownerA = nullptr;
    Actor* ownerB = nullptr;
    bool Valid() const { return a && b; }
    bool HasOwners() const { return ownerA && ownerB; }
};
// Called afresh for each pair in the event loops, because a handler of an earlier pair may have
// removed a component.
LivePair Resolve(const OverlapTracker::Change& p) {
    LivePair out{static_cast<PrimitiveComponent*>(p.a.Get()), static_cast<PrimitiveComponent*>(p.b.Get())};
    if (out.Valid()) {
        out.ownerA = out.a->GetOwner();
        out.ownerB = out.b->GetOwner();
    }
    return out;
}
}  // namespace

// Compares this frame's overlaps with the last frame's and sends the differences. Every end event
// goes out before any begin event: two actors that swap their one touching component pair for
// another in a single frame go from 1 to 0 and back to 1, and get an actor end followed by an
// actor begin.
void World::UpdateOverlaps() {
    // A member is reused so that the list keeps its capacity from frame to frame.
    std::vector<OverlapTracker::Entry>& entries = overlapEntries_;
    entries.clear();
    for (const auto& a : actors_) {
        // An actor that is destroyed or has its collision turned off adds no entries, so its pairs
        // drop out of the new set.
        if (!Live(a.Get())) continue;
        for (const auto& c : a->GetComponents()) {
            auto* p = Cast<PrimitiveComponent>(c.Get());
            if (!p || !p->bGenerateOverlapEvents || !p->IsQueryEnabled()) continue;
            CollisionShape shape = p->GetCollisionShape();
            if (shape.IsValid()) entries.push_back({p, a.Get(), shape});
        }
    }
    std::vector<OverlapTracker::Change> ended, begun;
    overlaps_.Update(entries, ended, begun);
    if (ended.empty() && begun.empty()) return;

    // How many component pairs of two actors overlap: an actor pair begins overlapping with its
    // first component pair and ends with its last. The counts hold last frame's pairs; a pair whose
    // component is gone no longer counts, and one that a handler takes away during this frame's
    // events is settled after them.
    auto count = [&](const OverlapTracker::Change& p) -> int& { return actorPairs_[KeyOf(p.ownerA, p.ownerB)]; };
    auto counted = [](const LivePair& l) { return l.Valid() && l.HasOwners(); };
    std::vector<char> countedAtStart(ended.size());
    // A pair whose component is already gone is taken off the count here, without events. Say two
    // actors share two pairs, and one has lost its component: the count falls to 1 now, and the
    // other pair's end brings it to 0 and sends the actor event.
    for (size_t i = 0; i < ended.size(); ++i)
        if (!(countedAtStart[i] = counted(Resolve(ended[i])))) --count(ended[i]);

    // The records of ended pairs go first, in one pass over each touched list, so that an end
    // handler sees this frame's overlaps. A gone component leaves a null entry, dropped too.
    std::unordered_map<PrimitiveComponent*, std::unordered_set<const Object*>> endedOf;
    for (const OverlapTracker::Change& p : ended) {
        auto* a = static_cast<PrimitiveComponent*>(p.a.Get());
        auto* b = static_cast<PrimitiveComponent*>(p.b.Get());
        if (a) endedOf[a].insert(b);
        if (b) endedOf[b].insert(a);
    }
    // A component with 1000 ended pairs has its list walked once, with a set lookup for each
    // entry, and not 1000 times.
    for (auto& entry : endedOf) {
        const std::unordered_set<const Object*>& others = entry.second;
        std::erase_if(entry.first->OverlappingComponents, [&](const ObjectRef<PrimitiveComponent>& x) { return !x || others.contains(x.Get()); });
    }

    // Each step below costs its own pairs only, never the length of a component's list per pair:
    // thousands of actors on one spot begin millions of pairs in one frame.
    std::vector<const OverlapTracker::Change*> lateEnded, lateBegun;
    for (size_t i = 0; i < ended.size(); ++i) {
        const OverlapTracker::Change& p = ended[i];
        const LivePair l = Resolve(p);
        // A component was lost to an earlier handler in this loop. Its count is left alone until
        // the events are over.
        if (countedAtStart[i] && !counted(l)) lateEnded.push_back(&p);
        if (!l.Valid()) continue;
        l.a->OnComponentEndOverlap.Broadcast({ObjectRef<PrimitiveComponent>(l.a), ObjectRef<Actor>(l.ownerB), ObjectRef<PrimitiveComponent>(l.b), int32_t{0}});
        l.b->OnComponentEndOverlap.Broadcast({ObjectRef<PrimitiveComponent>(l.b), ObjectRef<Actor>(l.ownerA), ObjectRef<PrimitiveComponent>(l.a), int32_t{0}});
        // The actor event follows the component events and is sent for the last shared pair only.
        if (countedAtStart[i] && counted(l) && --count(p) == 0) {
            l.ownerA->DispatchActorOverlap(l.ownerB, false);
            l.ownerB->DispatchActorOverlap(l.ownerA, false);
        }
    }
    // Each begun pair adds at most one actor pair, so this bound avoids rehashing inside the loop.
    actorPairs_.reserve(actorPairs_.size() + begun.size());
    for (const OverlapTracker::Change& p : begun) {
        const LivePair l = Resolve(p);
        if (!counted(l)) lateBegun.push_back(&p);
        if (!l.Valid()) continue;
        // Tests the old count while raising it. When two component pairs of the same actors begin
        // together, the first sees 0 and announces the actors, the second sees 1 and does not.
        const bool actorsNew = counted(l) && count(p)++ == 0;
        // A begun pair is in neither list yet: the lists mirror the pairs of the last frame.
        l.a->OverlappingComponents.push_back(l.b);
        // Both lists are filled before the broadcasts, so a begin handler that asks for the
        // current overlaps finds this one.
        l.b->OverlappingComponents.push_back(l.a);
        l.a->OnComponentBeginOverlap.Broadcast(
            {ObjectRef<PrimitiveComponent>(l.a), ObjectRef<Actor>(l.ownerB), ObjectRef<PrimitiveComponent>(l.b), int32_t{0}, false, HitResult()});
        l.b->OnComponentBeginOverlap.Broadcast(
            {ObjectRef<PrimitiveComponent>(l.b), ObjectRef<Actor>(l.ownerA), ObjectRef<PrimitiveComponent>(l.a), int32_t{0}, false, HitResult()});
        if (actorsNew) {
            l.ownerA->DispatchActorOverlap(l.ownerB, true);
            l.ownerB->DispatchActorOverlap(l.ownerA, true);
        }
    }
    // Settles what the handlers disturbed. A begun pair that lost its component still counts,
    // because the count is taken off again when that pair is reported as ended; without this the
    // number would fall below zero.
    for (const OverlapTracker::Change* p : lateEnded) --count(*p);
    for (const OverlapTracker::Change* p : lateBegun) ++count(*p);
    // Counts are lowered for ended pairs only, so these are the only entries that can have reached
    // zero. Removing them last keeps an actor pair that began again this frame.
    for (const OverlapTracker::Change& p : ended)
        if (auto it = actorPairs_.find(KeyOf(p.ownerA, p.ownerB)); it != actorPairs_.end() && it->second == 0) actorPairs_.erase(it);
}

// ---- Queries ----

std::vector<Actor*> World::GetAllActorsOfClass(const Class* cls) const {
    std::vector<Actor*> out;
    if (!cls) return out;
    for (const auto& a : actors_)
        if (a && !a->IsPendingKill() && a->IsA(cls)) out.push_back(a.Get());
    return out;
}

GameInstance* World::GetGameInstance() const { return gameInstance_.Get(); }
void World::SetGameInstance(GameInstance* instance) { gameInstance_ = instance; }
// The engine is reached through the game instance, so a world without one has no engine and no
// audio device. Callers test for null.
EngineServices* World::GetEngine() const {
    const GameInstance* instance = gameInstance_.Get();
    return instance ? instance->GetEngine() : nullptr;
}
AudioDevice* World::GetAudioDevice() const {
    EngineServices* engine = GetEngine();
    return engine ? engine->GetAudioDevice() : nullptr;
}
// Input code uses the result without a null test, so the class defaults stand in when there is no
// engine or it has no settings.
const InputSettings* World::GetInputSettings() const {
    if (EngineServices* engine = GetEngine())
        if (const InputSettings* settings = engine->GetInputSettings()) return settings;
    return static_cast<const InputSettings*>(InputSettings::StaticClass()->GetDefaultObject());
}

PlayerController* World::GetFirstPlayerController() const { return playerController_.Get(); }

// Walks the live lists, not copies, so fn must not add or remove actors or components.
template <class Fn>
void World::ForEachBlockingComponent(ECollisionChannel channel, const TraceParams& params, Fn&& fn) const {
    for (const auto& a : actors_) {
        Actor* actor = a.Get();
        if (!actor || actor->IsPendingKill() || !actor->bActorEnableCollision) continue;
        if (std::find(params.ignoredActors.begin(), params.ignoredActors.end(), a) != params.ignoredActors.end()) continue;
        for (const auto& c : actor->GetComponents()) {
            auto* p = Cast<PrimitiveComponent>(c.Get());
            if (!p || !p->IsQueryEnabled()) continue;
            if (std::find(params.ignoredComponents.begin(), params.ignoredComponents.end(), ObjectRef<PrimitiveComponent>(p)) != params.ignoredComponents.end())
                continue;
            // With a response source both sides have to block each other, each judged by the
            // other's object type, and channel is not used. Without one, only the component's
            // response to channel counts.
            const bool blocks = params.responseSource
                                    ? std::min(p->GetCollisionResponseToChannel(params.responseSource->ObjectType),
                                               params.responseSource->GetCollisionResponseToChannel(p->ObjectType)) == ECollisionResponse::Block
                                    : p->GetCollisionResponseToChannel(channel) == ECollisionResponse::Block;
            if (blocks) fn(actor, p);
        }
    }
}

bool World::LineTraceSingleByChannel(const Vector& start, const Vector& end, ECollisionChannel channel, const TraceParams& params, HitResult& outHit) const {
    // A line is a sphere sweep of radius 0, so both kinds of trace share their filtering and hit
    // rules.
    return SweepSphereSingleByChannel(start, end, 0.f, channel, params, outHit);
}

bool World::SweepSphereSingleByChannel(const Vector& start, const Vector& end, float radius, ECollisionChannel channel, const TraceParams& params,
                                       HitResult& outHit) const {
    // Reset first, so a miss leaves no data of an earlier trace, only the start and end.
    outHit = HitResult();
    outHit.TraceStart = start;
    outHit.TraceEnd = end;
    // Hit times are fractions of the way from start to end, so 2 lies beyond any hit and the first
    // one is accepted.
    float best = 2.f;
    ForEachBlockingComponent(channel, params, [&](Actor* actor, PrimitiveComponent* p) {
        const CollisionShape shape = p->GetCollisionShape();
        float t;
        Vector normal;
        bool inside;
        // An equal time does not replace the earlier hit, so ties go to the component found first.
        if (!SphereSweepHitsShape(start, end, radius, shape, t, normal, inside) || t >= best) return;
        best = t;
        outHit.bBlockingHit = true;
        outHit.bStartPenetrating = inside;
        outHit.Time = t;
        outHit.Distance = (end - start).Size() * t;
        outHit.Location = start + (end - start) * t;  // the sphere's centre at the touch
        // The touch lies one radius from the sphere's centre, against the normal: with radius 10,
        // the centre at X 90 and a normal of -1 along X, the impact point is at X 100.
        outHit.ImpactPoint = outHit.Location - normal * radius;
        outHit.Normal = outHit.ImpactNormal = normal;
        outHit.Actor = actor;
        outHit.Component = p;
    });
    return outHit.bBlockingHit;
}

// Collects what could block the mover within reach. It is a coarse test on bounding spheres, so a
// shape in the result may still be out of reach. The mover's own actor is left out.
void World::GatherBlockingShapes(const PrimitiveComponent& mover, const Vector& center, float reach, std::vector<BlockingShape>& out) const {
    out.clear();
    TraceParams params;
    if (Actor* owner = mover.GetOwner()) params.ignoredActors.push_back(owner);
    params.responseSource = &mover;
    ForEachBlockingComponent(mover.ObjectType, params, [&](Actor*, PrimitiveComponent* p) {
        const CollisionShape shape = p->GetCollisionShape();
        if (!shape.IsValid()) return;
        // Compared squared to avoid a root: reach 100 and a bounding radius of 50 accept centres
        // up to 150 away, or 22500 squared.
        const float within = reach + ShapeBoundingRadius(shape);
        if ((shape.center - center).SizeSquared() <= within * within) out.push_back({shape, p});
    });
}

// ---- Input ----

void World::InjectAction(Name action, bool pressed) { inputQueue_.push_back({InputEvent::Kind::Action, action, pressed, {}}); }

// The value holds until it is set again; no frame resets it. An axis not seen before gets a new
// entry.
void World::SetAxis(Name axis, float value) {
    for (auto& [name, v] : axisValues_)
        if (name == axis) {
            v = value;
            return;
        }
    axisValues_.push_back({axis, value});
}

void World::InjectKey(const Key& key, bool pressed) {
    // Read before the list changes, since the test for a repeat below compares the old state with
    // the new one.
    const bool wasDown = IsKeyDown(key);
    if (pressed && !wasDown) keysDown_.push_back(key);
    if (!pressed) std::erase(keysDown_, key);
    if (pressed == wasDown) return;  // no repeat events
    inputQueue_.push_back({InputEvent::Kind::Key, key.KeyName, pressed, key});
    // The key event is queued before the actions mapped to it. IsKeyDown already reports the new
    // state, while handlers wait for the next ProcessInput.
    for (Name action : GetInputSettings()->ActionsForKey(key)) inputQueue_.push_back({InputEvent::Kind::Action, action, pressed, key});
}

bool World::IsKeyDown(const Key& key) const { return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end(); }

// Adds the injected value and the scale of every held key mapped to the axis, without a clamp:
// held keys of scale 1 and -1 cancel out, and an injected 0.5 plus a key of scale 1 gives 1.5.
float World::GetAxisValue(Name axis) const {
    float value = 0.f;
    for (const auto& [name, v] : axisValues_)
        if (name == axis) value += v;
    for (const auto& m : GetInputSettings()->AxisMappings)
        if (m.AxisName == axis && IsKeyDown(m.Key)) value += m.Scale;
    return value;
}

namespace {
void CallHandler(ObjectHandle target, Name function, Name param, const std::any& value) {
    Object* object = target.Get();
    if (!object) return;
    Function* fn = object->FindFunction(function);
    if (!fn) {
        object->CallFunctionByName(function);  // reports the missing handler
        return;
    }
    ParamBlock params(*fn);
    int index = params.IndexOf(param);
    // A handler may name its parameter differently, so the first one is used if the expected name
    // is absent, unless it is the return value.
    if (index < 0 && params.Count() > 0 && !fn->Params()[0].IsReturn()) index = 0;
    // On a type mismatch the parameter keeps its initial value and the handler is still called.
    if (index >= 0 && params.At(static_cast<size_t>(index)).type() == value.type()) params.At(static_cast<size_t>(index)) = value;
    object->ProcessEvent(fn, params);
}
}  // namespace

void World::ProcessInput() {
    std::vector<InputEvent> events;
    // Events injected by a handler land in the emptied queue and wait for the next frame. The swap
    // comes before the controller test, so input that arrives while there is no player is dropped
    // and not saved up.
    events.swap(inputQueue_);
    PlayerController* pc = playerController_.Get();
    if (!pc) return;
    const std::vector<InputComponent*> stack = pc->BuildInputStack();
    // Held as references because a handler may destroy an input component further down the stack,
    // which then reads as null.
    std::vector<ObjectRef<InputComponent>> stackRefs(stack.begin(), stack.end());
    for (const InputEvent& e : events) {
        const EInputEvent kind = e.pressed ? EInputEvent::Pressed : EInputEvent::Released;
        // An action injected without a key reports the first key mapped to it; one that came from
        // a key press reports that key.
        const Key key = e.kind == InputEvent::Kind::Key ? e.key : (e.key.KeyName.IsNone() ? GetInputSettings()->FirstKeyForAction(e.name) : e.key);
        for (const auto& ref : stackRefs) {
            InputComponent* input = ref.Get();
            if (!input) continue;
            bool consumed = false;
            struct Call {
                ObjectHandle target;
                Name function;
            };
            // Calls are collected before any is made, since a handler may add or remove bindings
            // on this component.
            std::vector<Call> calls;
            if (e.kind == InputEvent::Kind::Action) {
                for (const auto& b : input->ActionBindings)
                    if (b.actionName == e.name && b.event == kind && (!paused_ || b.executeWhenPaused)) {
                        calls.push_back({b.target, b.function});
                        consumed |= b.consume;
                    }
            } else {
                for (const auto& b : input->KeyBindings)
                    if (b.key == e.key && b.event == kind && (!paused_ || b.executeWhenPaused)) {
                        calls.push_back({b.target, b.function});
                        consumed |= b.consume;
                    }
            }
            static const Name keyParam("Key");
            for (const Call& c : calls) CallHandler(c.target, c.function, keyParam, std::any(key));
            // Consuming stops the components below, not the other matching bindings of this one. A
            // component that blocks input stops the event even if nothing in it matched.
            if (consumed || input->bBlockInput) break;
        }
    }
    // Axes: every binding every frame; a consuming binding leaves 0 for those below it.
    std::vector<Name> consumedAxes;
    for (const auto& ref : stackRefs) {
        InputComponent* input = ref.Get();
        if (!input) continue;
        struct Call {
            ObjectHandle target;
            Name function;
            float value;
        };
        std::vector<Call> calls;
        // Kept apart until this component is done, so that two of its bindings on one axis both
        // get the value. With the axis at 1, a consuming component gets 1 and the ones below get
        // 0.
        std::vector<Name> consumedHere;
        for (auto& b : input->AxisBindings) {
            if (paused_ && !b.executeWhenPaused) continue;
            const bool taken = std::find(consumedAxes.begin(), consumedAxes.end(), b.axisName) != consumedAxes.end();
            const float value = taken ? 0.f : GetAxisValue(b.axisName);
            b.lastValue = value;
            calls.push_back({b.target, b.function, value});
            if (b.consume) consumedHere.push_back(b.axisName);
        }
        consumedAxes.insert(consumedAxes.end(), consumedHere.begin(), consumedHere.end());
        static const Name axisValueParam("AxisValue");  // every axis binding, every frame
        for (const Call& c : calls) CallHandler(c.target, c.function, axisValueParam, std::any(c.value));
        if (input->bBlockInput) break;
    }
    // Comes after the axis handlers, so that turning input they pass on is applied in the same
    // frame.
    if (!paused_) pc->UpdateRotation();
}

// ---- Screen messages ----

void World::AddScreenMessage(const std::string& text, const LinearColor& color, float duration) {
    screenMessages_.push_back({text, color, duration, realTimeSeconds_});
}

std::vector<ScreenMessage> World::GetScreenMessages() const {
    std::vector<ScreenMessage> out;
    // A message shown at second 10 for 2 seconds is returned until real time reaches 12, paused or
    // not. A duration of zero is not returned at all.
    for (const ScreenMessage& m : screenMessages_)
        if (realTimeSeconds_ < m.shownAt + m.duration) out.push_back(m);
    return out;
}

VESKA_IMPLEMENT_CLASS(World, "/Script/Engine", "World", "Engine", ClassFlags::Transient)
void World::RegisterReflection(ClassBuilder<World>&) {}

}  // namespace veska

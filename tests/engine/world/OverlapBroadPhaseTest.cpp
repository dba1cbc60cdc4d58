// The broad phase keeps pairs from frame to frame and tests only what changed; these tests hold it
// to the events a test of every pair in order gives, frame by frame, in a large random scene.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/core/Format.h"
#include "engine/object/Registration.h"
#include "engine/world/AabbTree.h"
#include "engine/world/ShapeComponent.h"
#include "engine/world/WorldFixtures.h"

namespace veska::test {

// Logs every overlap event it receives, component and actor alike.
class PairProbe : public Actor {
    // The names logged here are those of the engine objects, so a line reads "+ P3.S0 P7 P7.S1":
    // own component, other actor, other component. BruteForcePairing::Frame builds the same text
    // by hand, so a change of format must be made in both.
    VESKA_CLASS(PairProbe, Actor)

public:
    // The root is a bare scene component; AddProbe attaches the shapes to it, so one move of the
    // actor carries them all.
    PairProbe() { SetRootComponent(CreateDefaultSubobject<SceneComponent>("Root")); }
    void OnBegin(ObjectRef<PrimitiveComponent> OverlappedComponent, ObjectRef<Actor> OtherActor, ObjectRef<PrimitiveComponent> OtherComp, int32_t,
                 bool, const HitResult&) {
        Events().push_back("+ " + Describe(OverlappedComponent) + " " + OtherActor->GetName() + " " + Describe(OtherComp));
    }
    void OnEnd(ObjectRef<PrimitiveComponent> OverlappedComponent, ObjectRef<Actor> OtherActor, ObjectRef<PrimitiveComponent> OtherComp, int32_t) {
        Events().push_back("- " + Describe(OverlappedComponent) + " " + OtherActor->GetName() + " " + Describe(OtherComp));
    }
    void ReceiveActorBeginOverlap(ObjectRef<Actor> OtherActor) { Events().push_back("A+ " + GetName() + " " + OtherActor->GetName()); }
    void ReceiveActorEndOverlap(ObjectRef<Actor> OtherActor) { Events().push_back("A- " + GetName() + " " + OtherActor->GetName()); }
    static std::string Describe(const ObjectRef<PrimitiveComponent>& c) { return c->GetOwner()->GetName() + "." + c->GetName(); }
};

}  // namespace veska::test

namespace veska::test {
VESKA_IMPLEMENT_CLASS(PairProbe, "/Script/VeskaWorldTests", "PairProbe", "Engine", 0)
void PairProbe::RegisterReflection(ClassBuilder<PairProbe>& b) {
    // AddProbe binds its delegates by the names "OnBegin" and "OnEnd", so the strings registered
    // here must stay equal to those.
    b.Function<&PairProbe::OnBegin>("OnBegin", {"OverlappedComponent", "OtherActor", "OtherComp", "OtherBodyIndex", "bFromSweep", "SweepResult"},
                                    FunctionFlags::BoundHandler)
        .Function<&PairProbe::OnEnd>("OnEnd", {"OverlappedComponent", "OtherActor", "OtherComp", "OtherBodyIndex"}, FunctionFlags::BoundHandler)
        .Function<&PairProbe::ReceiveActorBeginOverlap>("ReceiveActorBeginOverlap", {"OtherActor"}, FunctionFlags::EngineEvent)
        .Function<&PairProbe::ReceiveActorEndOverlap>("ReceiveActorEndOverlap", {"OtherActor"}, FunctionFlags::EngineEvent);
}

namespace {

using Strings = std::vector<std::string>;

// The events of one frame as testing every pair in order gives them: the pairs of the shapes taking
// part (actors in placement order, their components in order), ended pairs in last frame's order,
// then begun pairs in this frame's, each with its actor pair's first begin or last end.
class BruteForcePairing {
public:
    // Works from the world as it stands at the call and then keeps the result as "last frame", so
    // it must run exactly once for each Tick, after that frame's changes have been made.
    Strings Frame(const World& world) {
        struct Entry {
            PrimitiveComponent* c;
            Actor* owner;
            CollisionShape shape;
        };
        std::vector<Entry> entries;
        for (const auto& a : world.GetActors()) {
            Actor* actor = a.Get();
            // An actor skipped here puts no pairs in now, so pairs it had last frame come out
            // below as ended, with events.
            if (!actor || actor->IsPendingKill() || !actor->HasActorBegunPlay() || !actor->bActorEnableCollision) continue;
            for (const auto& comp : actor->GetComponents()) {
                auto* p = Cast<PrimitiveComponent>(comp.Get());
                if (!p || !p->bGenerateOverlapEvents || !p->IsQueryEnabled()) continue;
                if (CollisionShape s = p->GetCollisionShape(); s.IsValid()) entries.push_back({p, actor, s});
            }
        }
        std::vector<std::pair<PrimitiveComponent*, PrimitiveComponent*>> now;
        // Starting j at i + 1 visits each pair once with the earlier entry first. That order is
        // what the begun events follow, and through last_ the ended ones of the next frame.
        for (size_t i = 0; i < entries.size(); ++i)
            for (size_t j = i + 1; j < entries.size(); ++j) {
                const Entry& x = entries[i];
                const Entry& y = entries[j];
                // The lower of the two responses decides, so both sides have a say: the pair
                // counts only when that lower value is exactly Overlap.
                const bool respond = std::min(x.c->GetCollisionResponseToChannel(y.c->ObjectType), y.c->GetCollisionResponseToChannel(x.c->ObjectType)) ==
                                     ECollisionResponse::Overlap;
                if (x.owner != y.owner && respond && ShapesOverlap(x.shape, y.shape)) now.push_back({x.c, y.c});
            }
        // Finds a pair whichever way round it is stored.
        auto has = [](const auto& list, PrimitiveComponent* a, PrimitiveComponent* b) {
            return std::find_if(list.begin(), list.end(), [&](const auto& p) { return (p.first == a && p.second == b) || (p.first == b && p.second == a); }) !=
                   list.end();
        };
        Strings out;
        // Ends are worked out before begins. If two actors swap one touching component pair for
        // another in the same frame, their count goes 1 to 0 and back to 1, which gives "A-" and
        // then "A+".
        for (const auto& [a, b] : last_)
            if (!has(now, a, b)) {
                out.push_back("- " + PairProbe::Describe(a) + " " + b->GetOwner()->GetName() + " " + PairProbe::Describe(b));
                out.push_back("- " + PairProbe::Describe(b) + " " + a->GetOwner()->GetName() + " " + PairProbe::Describe(a));
                // Two actors touching through two component pairs have a count of 2: the first end
                // leaves 1 and logs no actor event, the second reaches 0 and logs "A-" straight
                // after its component lines.
                if (--actorPairs_[Key(a, b)] == 0) Actors(out, "A-", a, b);
            }
        for (const auto& [a, b] : now)
            if (!has(last_, a, b)) {
                out.push_back("+ " + PairProbe::Describe(a) + " " + b->GetOwner()->GetName() + " " + PairProbe::Describe(b));
                out.push_back("+ " + PairProbe::Describe(b) + " " + a->GetOwner()->GetName() + " " + PairProbe::Describe(a));
                if (actorPairs_[Key(a, b)]++ == 0) Actors(out, "A+", a, b);
            }
        last_ = now;
        return out;
    }
    // The scene's pairs that involve an actor about to be freed end without events.
    void Forget(const Actor* actor) {
        // Reads owners through the stored component pointers, so it must be called while the actor
        // still exists. The counts are lowered as well because they are keyed by address: a later
        // actor at the same address would otherwise start above 0 and miss its "A+".
        std::erase_if(last_, [&](const auto& p) {
            if (p.first->GetOwner() != actor && p.second->GetOwner() != actor) return false;
            --actorPairs_[Key(p.first, p.second)];
            return true;
        });
    }

private:
    // Puts the two owners in one order, so that (a, b) and (b, a) share a single count.
    static std::pair<const Actor*, const Actor*> Key(PrimitiveComponent* a, PrimitiveComponent* b) {
        const Actor* x = a->GetOwner();
        const Actor* y = b->GetOwner();
        return x < y ? std::pair{x, y} : std::pair{y, x};
    }
    static void Actors(Strings& out, const char* sign, PrimitiveComponent* a, PrimitiveComponent* b) {
        out.push_back(std::string(sign) + " " + a->GetOwner()->GetName() + " " + b->GetOwner()->GetName());
        out.push_back(std::string(sign) + " " + b->GetOwner()->GetName() + " " + a->GetOwner()->GetName());
    }
    // The pairs of the last Frame call, in its order. The pointers are raw and are followed on the
    // next call, hence Forget before a destroy.
    std::vector<std::pair<PrimitiveComponent*, PrimitiveComponent*>> last_;
    // How many component pairs of last_ join each two actors; a count of 0 may stay in the map and
    // means the same as no entry.
    std::map<std::pair<const Actor*, const Actor*>, int> actorPairs_;
};

// Builds random probes from a single generator, so the scene depends on the order of the draws:
// one draw added or removed changes everything drawn after it.
class OverlapBroadPhaseTest : public WorldTest {
protected:
    PairProbe* AddProbe(const std::string& name) {
        auto* actor = world->SpawnActor<PairProbe>(Name(name), {});
        // One to three shapes, so that two actors can touch through several component pairs and
        // the counting of actor events is put to use.
        const int shapes = 1 + Pick(3);
        for (int s = 0; s < shapes; ++s) {
            static const Class* kinds[] = {BoxComponent::StaticClass(), SphereComponent::StaticClass(), CapsuleComponent::StaticClass()};
            auto* shape = static_cast<ShapeComponent*>(actor->CreateComponentOfClass(const_cast<Class*>(kinds[Pick(3)]), Name(Printf("S%d", s))));
            shape->SetupAttachment(actor->GetRootComponent());
            shape->RelativeLocation = {Uniform(-60.f, 60.f), Uniform(-60.f, 60.f), Uniform(-30.f, 30.f)};
            shape->RelativeRotation = {Uniform(-90.f, 90.f), Uniform(-180.f, 180.f), 0.f};
            // Just one of these three casts succeeds for a given shape, as the kinds are separate
            // classes. For the capsule, the second size is drawn from where the radius range ends,
            // so it is never smaller than the radius.
            if (auto* box = Cast<BoxComponent>(shape)) box->BoxExtent = {Uniform(5.f, 120.f), Uniform(5.f, 60.f), Uniform(5.f, 40.f)};
            if (auto* sphere = Cast<SphereComponent>(shape)) sphere->SetSphereRadius(Uniform(5.f, 90.f), false);
            if (auto* capsule = Cast<CapsuleComponent>(shape)) capsule->SetCapsuleSize(Uniform(5.f, 40.f), Uniform(40.f, 120.f), false);
            static const char* profiles[] = {"OverlapAll", "OverlapAllDynamic", "Pawn", "OverlapOnlyPawn", "BlockAll"};
            // Mixed profiles make the response of a pair matter, not just its geometry.
            shape->SetCollisionProfileName(profiles[Pick(5)]);
            shape->OnComponentBeginOverlap.AddDynamic(actor, "OnBegin");
            shape->OnComponentEndOverlap.AddDynamic(actor, "OnEnd");
        }
        Place(*actor);
        return actor;
    }
    // Most actors in a wide room, some crowded near the middle; now and then a long jump.
    void Place(Actor& actor) {
        // One placement in four falls in the middle 300 by 300 units, the others anywhere in 5000
        // by 5000.
        const float side = Pick(4) == 0 ? 150.f : 2500.f;
        actor.SetActorLocation({Uniform(-side, side), Uniform(-side, side), Uniform(-200.f, 200.f)});
    }
    // The distribution includes both ends, hence n - 1; n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }
    // A fixed seed repeats the same scene on each run. The standard does not fix the algorithm of
    // the distributions, so another standard library may give a different scene.
    std::mt19937 random{20261219};
};

TEST_F(OverlapBroadPhaseTest, ALargeRandomSceneGivesTheEventsOfTestingEveryPair) {
    BruteForcePairing reference;
    std::vector<PairProbe*> probes;
    int spawned = 0;
    // The counter never goes back, so a name is not used twice and a failing line points to one
    // actor.
    for (int i = 0; i < 400; ++i) probes.push_back(AddProbe(Printf("P%d", spawned++)));
    size_t events = 0;
    for (int frame = 0; frame < 40; ++frame) {
        for (PairProbe* p : probes) {
            // Of 40 values, 0 to 2 jump, 3 to 7 take a short step, 8 to 11 each switch one
            // setting, and 12 to 39 do nothing. About 70 % of the actors thus stay as they are,
            // which exercises pairs kept from earlier frames.
            const int what = Pick(40);
            if (what < 3) {
                Place(*p);  // a jump
            } else if (what < 8) {
                p->SetActorLocation(p->K2_GetActorLocation() + Vector(Uniform(-40.f, 40.f), Uniform(-40.f, 40.f), Uniform(-10.f, 10.f)));
            } else if (what == 8) {
                p->bActorEnableCollision = !p->bActorEnableCollision;
            } else if (what == 9) {
                // Relies on the last component being a shape; AddProbe adds at least one after the
                // root.
                auto* shape = Cast<PrimitiveComponent>(p->GetComponents().back().Get());
                shape->SetCollisionEnabled(shape->IsQueryEnabled() ? ECollisionEnabled::NoCollision : ECollisionEnabled::QueryOnly);
            } else if (what == 10) {
                auto* shape = Cast<PrimitiveComponent>(p->GetComponents().back().Get());
                // Whatever the first profile was, it becomes "Pawn" at the first switch, then
                // alternates with "OverlapAll".
                shape->SetCollisionProfileName(shape->GetCollisionProfileName() == Name("Pawn") ? "OverlapAll" : "Pawn");
            } else if (what == 11) {
                auto* shape = Cast<PrimitiveComponent>(p->GetComponents().back().Get());
                shape->SetGenerateOverlapEvents(!shape->bGenerateOverlapEvents);
            }
        }
        // Destroyed between frames (freed at once, its pairs gone without events), and new ones.
        for (int k = 0; k < 3; ++k) {
            const size_t victim = size_t(Pick(int(probes.size())));
            // Forget has to come before the destroy, since it looks up owners through the actor's
            // components.
            reference.Forget(probes[victim]);
            probes[victim]->K2_DestroyActor();
            probes.erase(probes.begin() + std::ptrdiff_t(victim));
            probes.push_back(AddProbe(Printf("P%d", spawned++)));
        }
        const Strings expected = reference.Frame(*world);
        // Clearing right before Tick drops anything logged while actors were spawned, moved or
        // destroyed, so only the tick's own events are compared.
        Events().clear();
        world->Tick(1.f / 60.f);
        // Stops at the first frame that differs: each frame builds on the pairs of the one before,
        // so later differences would tell little.
        ASSERT_EQ(Events(), expected) << "frame " << frame;
        events += expected.size();
    }
    EXPECT_GT(events, 2000u) << "the scene should begin and end many pairs";
}

// A crowd on one spot begins every pair in the first frame and, when nothing moves, none after;
// one that walks away ends its pairs in the order of the others.
TEST_F(OverlapBroadPhaseTest, ACrowdOnOneSpotBeginsEveryPairOnceAndEndsThemInOrder) {
    std::vector<PairProbe*> crowd;
    for (int i = 0; i < 5; ++i) {
        auto* p = world->SpawnActor<PairProbe>(Name(Printf("C%d", i)), {});
        auto* ball = static_cast<SphereComponent*>(p->CreateComponentOfClass(SphereComponent::StaticClass(), "Ball"));
        ball->SetupAttachment(p->GetRootComponent());
        ball->SetCollisionProfileName("OverlapAll");
        ball->OnComponentBeginOverlap.AddDynamic(p, "OnBegin");
        ball->OnComponentEndOverlap.AddDynamic(p, "OnEnd");
        crowd.push_back(p);
    }
    world->Tick(0.1f);
    EXPECT_EQ(EventsWith("A+").size(), 20u) << "each of the ten actor pairs, from both sides";
    Events().clear();
    world->Tick(0.1f);
    EXPECT_TRUE(Events().empty());
    crowd[2]->SetActorLocation({1000.f, 0.f, 0.f});
    world->Tick(0.1f);
    // The pairs end in the order they were found, earlier actor first: (C0, C2), (C1, C2), (C2,
    // C3), (C2, C4), each written from both sides.
    EXPECT_EQ(EventsWith("A-"), (Strings{"A- C0 C2", "A- C2 C0", "A- C1 C2", "A- C2 C1", "A- C2 C3", "A- C3 C2", "A- C2 C4", "A- C4 C2"}));
}

TEST(AabbTreeTest, QueriesFindTouchingProxiesAndStayBalancedAsTheyMove) {
    AabbTree tree;
    std::vector<int32_t> ids;
    for (int i = 0; i < 1024; ++i) {  // a row: inserting in order is the worst case without rotations
        const float x = float(i) * 10.f;
        ids.push_back(tree.Insert({{x, 0.f, 0.f}, {x + 4.f, 4.f, 4.f}}, i));
    }
    // A perfectly balanced tree of 1024 leaves is 10 levels deep and a plain chain about 1023, so
    // 20 leaves room for imperfect balance but not for a chain.
    EXPECT_LE(tree.Height(), 20);
    std::vector<int32_t> found;
    // The margin has to cover the 1 unit from 94 to 95, yet not the 4 units from 96 to proxy 10 at
    // 100. The callback gets the user value given to Insert, not the proxy id.
    tree.Query({{95.f, 1.f, 1.f}, {96.f, 2.f, 2.f}}, [&](int32_t user) { found.push_back(user); });
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<int32_t>{9})) << "9 (90..94) is made a little larger, and reaches 95; 8 (80..84) does not";
    // The same query now shows both changes: 500 keeps its user value at its new place, and 9 is
    // no longer reported although its box was there.
    tree.Move(ids[500], {{95.f, 1.f, 1.f}, {96.f, 2.f, 2.f}});
    tree.Remove(ids[9]);
    found.clear();
    tree.Query({{95.f, 1.f, 1.f}, {96.f, 2.f, 2.f}}, [&](int32_t user) { found.push_back(user); });
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<int32_t>{500}));
}

}  // namespace
}  // namespace veska::test

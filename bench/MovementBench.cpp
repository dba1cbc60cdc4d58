// Cost of the world's collision queries as a room makes them: a character walking over a floor
// among blocking boxes (its floor search, push-out and the shapes it gathers), and a line trace
// across the room (the overseer's sight line and the interaction ray are one each a frame).
// Boxes stand on a grid with a turn each, as furniture does; the count is the argument.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/world/MovementComponent.h"
#include "engine/world/ShapeComponent.h"
#include "engine/world/World.h"

namespace {

class BenchBlock : public veska::Actor {
    VESKA_CLASS(BenchBlock, veska::Actor)

public:
    BenchBlock() {
        Box = CreateDefaultSubobject<veska::BoxComponent>("Box");
        SetRootComponent(Box.Get());
    }
    veska::ObjectRef<veska::BoxComponent> Box;
};

}  // namespace

VESKA_IMPLEMENT_CLASS(BenchBlock, "/Script/VeskaBench", "BenchBlock", "Engine", 0)
void BenchBlock::RegisterReflection(veska::ClassBuilder<BenchBlock>&) {}

namespace {

// A floor 4000 units square with its top at 0, and `count` boxes on it, a 200-unit grid apart.
veska::World* Room(int count) {
    veska::ProcessDeferredRegistrations();
    veska::World* world = veska::World::CreateWorld("BenchRoom");
    auto block = [&](const std::string& name, veska::Vector center, veska::Rotator rotation, veska::Vector half) {
        auto* b = world->SpawnActor<BenchBlock>(veska::Name(name), veska::Transform{center, rotation, {1.f, 1.f, 1.f}});
        b->Box->SetBoxExtent(half, false);
        b->Box->SetCollisionProfileName("BlockAll");
    };
    block("Floor", {0.f, 0.f, -50.f}, {}, {2000.f, 2000.f, 50.f});
    for (int i = 0; i < count; ++i) {
        const veska::Vector at(static_cast<float>(i % 16) * 200.f - 1500.f, static_cast<float>(i / 16) * 200.f - 1500.f, 40.f);
        block("Block" + std::to_string(i), at, {0.f, static_cast<float>(i * 37 % 90), 0.f}, {30.f, 20.f, 40.f});
    }
    return world;
}

// The character walks to and fro along the corridor between the first two rows of boxes.
void BM_CharacterWalkFrame(benchmark::State& state) {
    veska::World* world = Room(static_cast<int>(state.range(0)));
    auto* walker = world->SpawnActor<veska::Character>("Walker", veska::Transform{{-1400.f, -1400.f, 200.f}, {}, {1.f, 1.f, 1.f}});
    world->BeginPlay();
    for (int i = 0; i < 120; ++i) world->Tick(1.f / 60.f);  // lands
    int frame = 0;
    for (auto _ : state) {
        const float direction = (frame++ / 200) % 2 == 0 ? 1.f : -1.f;
        walker->AddMovementInput({direction, 0.f, 0.f}, 1.f, false);
        world->Tick(1.f / 60.f);
    }
    if (!walker->GetCharacterMovement()->IsMovingOnGround()) state.SkipWithError("the character is not walking on the floor");
    veska::World::DestroyWorld(world);
}
BENCHMARK(BM_CharacterWalkFrame)->Arg(0)->Arg(50)->Arg(200);

// One trace across the room, over every box, that ends on the far wall of boxes.
void BM_LineTraceAcrossTheRoom(benchmark::State& state) {
    veska::World* world = Room(static_cast<int>(state.range(0)));
    world->BeginPlay();
    veska::TraceParams params;
    veska::HitResult hit;
    for (auto _ : state) {
        world->LineTraceSingleByChannel({-1900.f, -1900.f, 40.f}, {1900.f, 1900.f, 40.f}, veska::ECollisionChannel::Visibility, params, hit);
        benchmark::DoNotOptimize(hit);
    }
    if (state.range(0) > 0 && !hit.bBlockingHit) state.SkipWithError("the trace hit nothing");
    veska::World::DestroyWorld(world);
}
BENCHMARK(BM_LineTraceAcrossTheRoom)->Arg(0)->Arg(50)->Arg(200);

}  // namespace

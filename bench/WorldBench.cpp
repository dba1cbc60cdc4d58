// Cost of one world frame: actors ticked through their reflected "ReceiveTick" and overlap tests
// between trigger boxes, from the scale of a level (tens of actors) to thousands; the cost per actor
// (items_per_second) should stay flat, spread out or all on one spot.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/world/ShapeComponent.h"
#include "engine/world/World.h"

namespace {

class BenchTicker : public veska::Actor {
    VESKA_CLASS(BenchTicker, veska::Actor)

public:
    BenchTicker() {
        Box = CreateDefaultSubobject<veska::BoxComponent>("Box");
        SetRootComponent(Box.Get());
        bCanEverTick = true;
    }
    void ReceiveTick(float DeltaSeconds) { Elapsed += DeltaSeconds; }

    veska::ObjectRef<veska::BoxComponent> Box;
    float Elapsed = 0.f;
};

}  // namespace

VESKA_IMPLEMENT_CLASS(BenchTicker, "/Script/VeskaBench", "BenchTicker", "Engine", 0)
void BenchTicker::RegisterReflection(veska::ClassBuilder<BenchTicker>& b) {
    b.Function<&BenchTicker::ReceiveTick>("ReceiveTick", {"DeltaSeconds"}, veska::FunctionFlags::EngineEvent);
}

// Spread out: a grid where neighbours overlap. On one spot: every pair overlaps, and stays so.
static void WorldFrame(benchmark::State& state, bool oneSpot) {
    veska::ProcessDeferredRegistrations();
    veska::World* world = veska::World::CreateWorld("BenchWorld");
    const int count = static_cast<int>(state.range(0));
    BenchTicker* first = nullptr;
    for (int i = 0; i < count; ++i) {
        veska::Transform where;
        if (!oneSpot) where.Location = {static_cast<float>(i % 10) * 50.f, static_cast<float>(i / 10) * 50.f, 0.f};  // neighbours overlap
        BenchTicker* ticker = world->SpawnActor<BenchTicker>(veska::Name("Ticker" + std::to_string(i)), where);
        if (!first) first = ticker;
    }
    world->BeginPlay();
    world->Tick(1.f / 60.f);  // the pairs begin
    for (auto _ : state) world->Tick(1.f / 60.f);
    if (first->Elapsed <= 0.f) state.SkipWithError("the actors were not ticked");
    state.SetItemsProcessed(state.iterations() * count);
    veska::World::DestroyWorld(world);
}
static void BM_WorldFrame(benchmark::State& state) { WorldFrame(state, false); }
static void BM_WorldFrameOnOneSpot(benchmark::State& state) { WorldFrame(state, true); }
BENCHMARK(BM_WorldFrame)->Arg(10)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000);
BENCHMARK(BM_WorldFrameOnOneSpot)->Arg(10)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000);

// One actor of the crowd moves each frame: it alone is tested again, against the boxes it touches.
static void BM_WorldFrameOneMoving(benchmark::State& state) {
    veska::ProcessDeferredRegistrations();
    veska::World* world = veska::World::CreateWorld("BenchWorld");
    const int count = static_cast<int>(state.range(0));
    std::vector<BenchTicker*> tickers;
    for (int i = 0; i < count; ++i) {
        veska::Transform where;
        where.Location = {static_cast<float>(i % 10) * 50.f, static_cast<float>(i / 10) * 50.f, 0.f};
        tickers.push_back(world->SpawnActor<BenchTicker>(veska::Name("Ticker" + std::to_string(i)), where));
    }
    world->BeginPlay();
    world->Tick(1.f / 60.f);
    int frame = 0;
    for (auto _ : state) {
        BenchTicker* mover = tickers[size_t(frame++ % count)];
        mover->SetActorLocation(mover->K2_GetActorLocation() + veska::Vector(frame % 2 ? 30.f : -30.f, 0.f, 0.f));
        world->Tick(1.f / 60.f);
    }
    state.SetItemsProcessed(state.iterations() * count);
    veska::World::DestroyWorld(world);
}
BENCHMARK(BM_WorldFrameOneMoving)->Arg(100)->Arg(1000)->Arg(3000);

// The first frame of a crowd on one spot: every pair of trigger boxes begins to overlap at once,
// so the frame costs at least the square of the count; more than that is waste.
static void BM_CrowdOnOneSpotFirstFrame(benchmark::State& state) {
    veska::ProcessDeferredRegistrations();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        veska::World* world = veska::World::CreateWorld("CrowdWorld");
        for (int i = 0; i < count; ++i) world->SpawnActor<BenchTicker>(veska::Name("Ticker" + std::to_string(i)), veska::Transform());
        world->BeginPlay();
        state.ResumeTiming();
        world->Tick(1.f / 60.f);
        state.PauseTiming();
        veska::World::DestroyWorld(world);
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_CrowdOnOneSpotFirstFrame)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(3000)->Unit(benchmark::kMillisecond)->Complexity();

// Cost of one world frame: actors ticked through their reflected "ReceiveTick" and overlap tests
// between trigger boxes, at the scale of a level (tens to hundreds of actors).
#include <benchmark/benchmark.h>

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

static void BM_WorldFrame(benchmark::State& state) {
    veska::ProcessDeferredRegistrations();
    veska::World* world = veska::World::CreateWorld("BenchWorld");
    const int count = static_cast<int>(state.range(0));
    BenchTicker* first = nullptr;
    for (int i = 0; i < count; ++i) {
        veska::Transform where;
        where.Location = {static_cast<float>(i % 10) * 50.f, static_cast<float>(i / 10) * 50.f, 0.f};  // neighbours overlap
        BenchTicker* ticker = world->SpawnActor<BenchTicker>(veska::Name("Ticker" + std::to_string(i)), where);
        if (!first) first = ticker;
    }
    world->BeginPlay();
    for (auto _ : state) world->Tick(1.f / 60.f);
    if (first->Elapsed <= 0.f) state.SkipWithError("the actors were not ticked");
    state.SetItemsProcessed(state.iterations() * count);
    veska::World::DestroyWorld(world);
}
BENCHMARK(BM_WorldFrame)->Arg(10)->Arg(100)->Arg(300);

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
BENCHMARK(BM_CrowdOnOneSpotFirstFrame)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

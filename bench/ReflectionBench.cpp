// Cost of the reflected paths the engine takes every frame: calls by name (latent resumes, bindings,
// level scripts) and property reads by registered name (bindings re-read on paint).
#include <benchmark/benchmark.h>

#include "engine/object/Registration.h"

namespace {

// Times reflected calls and property reads on one small object whose members are registered by
// name. Each benchmark first processes the deferred registrations, then creates its target and
// looks members up by the registered strings. What sits inside the timed loop differs: one
// benchmark calls by name, one calls through a function found beforehand, and one repeats the
// property lookup on each pass.
class BenchTarget : public veska::Object {
    VESKA_CLASS(BenchTarget, veska::Object)

public:
    int32_t Total = 0;
    void Add(int32_t Amount) { Total += Amount; }
    void Read(int32_t& Out) { Out = Total; }
};

}  // namespace

VESKA_IMPLEMENT_CLASS(BenchTarget, "/Script/VeskaBench", "BenchTarget", "Engine", 0)
void BenchTarget::RegisterReflection(veska::ClassBuilder<BenchTarget>& b) {
    b.Function<&BenchTarget::Add>("Add", {"Amount"}, veska::FunctionFlags::Callable)
        .Function<&BenchTarget::Read>("Read", {"Out"}, veska::FunctionFlags::Callable);
    b.Property("Total", &BenchTarget::Total, veska::PropertyFlags::EditAnywhere);
}

static void BM_CallByName(benchmark::State& state) {
    veska::ProcessDeferredRegistrations();
    auto* target = veska::NewObject<BenchTarget>(veska::FindOrCreatePackage("/Temp/Bench"));
    // The block is laid out for this function and filled once, so the loop times the call and not
    // the preparation.
    veska::ParamBlock params(*target->FindFunction("Add"));
    params.Set("Amount", int32_t{1});
    for (auto _ : state) target->CallFunctionByName("Add", params);
    benchmark::DoNotOptimize(target->Total);
}
BENCHMARK(BM_CallByName);

static void BM_CallWithOutParameter(benchmark::State& state) {
    veska::ProcessDeferredRegistrations();
    auto* target = veska::NewObject<BenchTarget>(veska::FindOrCreatePackage("/Temp/Bench"));
    // Found once outside the loop, leaving only the call and the reading of its out value to be
    // timed.
    veska::Function* read = target->FindFunction("Read");
    veska::ParamBlock params(*read);
    for (auto _ : state) {
        target->ProcessEvent(read, params);
        benchmark::DoNotOptimize(params.Get<int32_t>("Out"));
    }
}
BENCHMARK(BM_CallWithOutParameter);

static void BM_PropertyReadByName(benchmark::State& state) {
    veska::ProcessDeferredRegistrations();
    auto* target = veska::NewObject<BenchTarget>(veska::FindOrCreatePackage("/Temp/Bench"));
    for (auto _ : state) {
        // The lookup stays inside the loop because it is part of the measured cost.
        veska::Property* p = target->FindProperty("Total");
        benchmark::DoNotOptimize(*p->ValuePtrAs<int32_t>(target));
    }
}
BENCHMARK(BM_PropertyReadByName);

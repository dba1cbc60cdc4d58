/*
 * Registers the enum, struct and classes that the object-model tests look up by name, and defines
 * their functions. The tests compare against the names, the order and the flags given here, so
 * changing a registration changes what they expect. Static counters record how often the class
 * initialisation hooks run, and one class lists used assets whose positions the tests rely on.
 */
#include "engine/object/ReflectionFixtures.h"

namespace veska::test {

Enum* StaticEnumOf(Colour) {
    return FindOrCreateEnum("/Game/Tests/Colour", "Colour", [](Enum& e) {
        // The registered names differ from the C++ enumerators: Colour::Green has the value 1 and
        // is found as Colour::NewEnumerator1.
        e.SetEnums({{"Colour::NewEnumerator0", 0}, {"Colour::NewEnumerator1", 1}, {"Colour::NewEnumerator2", 2}, {"Colour::Colour_MAX", 3}});
    });
}

ScriptStruct* Pair::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Game/Tests/Pair", "Pair", MakeStructOps<Pair>(false, true), [](ScriptStruct& st) {
        // The long names are the real keys: looking up plain "First" in this struct finds nothing.
        StructBuilder<Pair>(st)
            .Property("First_2_0123456789ABCDEF0123456789ABCDEF", &Pair::First, PropertyFlags::Edit | PropertyFlags::BlueprintVisible)
            .Property("Second_3_0123456789ABCDEF0123456789ABCDEF", &Pair::Second, PropertyFlags::Edit | PropertyFlags::BlueprintVisible);
    });
    return s;
}

int Counter::initialisations = 0;
int DoubleCounter::initialisations = 0;

void Counter::Describe(int32_t Scale, bool& Positive, int32_t& Scaled) {
    Positive = Count > 0;
    Scaled = Count * Scale;
}

void Counter::MaybeReport(int32_t& Reported) {
    if (Count != 0) Reported = Count;
}

VESKA_IMPLEMENT_GAME_CLASS(Counter, "/Game/Tests/Counter")
void Counter::RegisterReflection(ClassBuilder<Counter>& b) {
    // Parameter names follow the order of the C++ parameters. Non-const references such as
    // Positive and Scaled become out parameters, and the result of Label is read as ReturnValue.
    b.Function<&Counter::Add>("Add", {"Amount"}, FunctionFlags::Callable)
        .Function<&Counter::Describe>("Describe", {"Scale", "Positive", "Scaled"}, FunctionFlags::Callable)
        .Function<&Counter::Label>("Label", {}, FunctionFlags::Callable | FunctionFlags::BlueprintPure)
        .Function<&Counter::MaybeReport>("MaybeReport", {"Reported"}, FunctionFlags::Callable);
    // This order is the order of OwnProperties, which a test compares in full and also indexes: 1
    // is Rate and 2 is Other.
    b.Property("Count", &Counter::Count, PropertyFlags::EditAnywhere)
        .Property("Rate", &Counter::Rate, PropertyFlags::EditDefaultsOnly)
        .Property("Other", &Counter::Other, PropertyFlags::EditInstanceOnly)
        .Property("History", &Counter::History, PropertyFlags::EditAnywhere)
        .Property("Tint", &Counter::Tint, PropertyFlags::EditAnywhere)
        .Property("Stored", &Counter::Stored, PropertyFlags::EditAnywhere)
        .Property("HUD Reference", &Counter::ShadowCount, PropertyFlags::EditAnywhere);
}
// Empty, yet the declaration matters: the class info of Counter holds a pointer to this hook,
// while that of DoubleCounter, which declares none, holds null.
void Counter::GetUsedAssetList(std::vector<DependencyRecord>&) {}
void Counter::GetDependencyList(std::vector<DependencyRecord>&) {}
void Counter::InitializeClass(DynamicClass&) { ++initialisations; }

VESKA_IMPLEMENT_GAME_CLASS(DoubleCounter, "/Game/Tests/DoubleCounter", ConfigName{"Game"}, ClassFlags::Transient)
void DoubleCounter::RegisterReflection(ClassBuilder<DoubleCounter>& b) {
    // Label is not registered again; it is found through Counter, and the virtual call still
    // answers "double".
    b.Function<&DoubleCounter::Add>("Add", {"Amount"}, FunctionFlags::Callable);
}
void DoubleCounter::InitializeClass(DynamicClass&) { ++initialisations; }

VESKA_IMPLEMENT_GAME_CLASS(AssetUser, "/Game/Tests/AssetUser")
void AssetUser::RegisterReflection(ClassBuilder<AssetUser>&) {}
void AssetUser::GetUsedAssetList(std::vector<DependencyRecord>& out) {
    // The position in this list is the index passed to GetUsedAsset: 0 resolves, 1 is empty, and 2
    // is an OtherAsset, which fails when asked for as a TestAsset.
    out.push_back({{"/Game/Tests/Assets/Present", "Present", "/Script/VeskaTests", "TestAsset"}, 2, 0, 0});
    out.push_back({{"/Game/Tests/Assets/Missing", "Missing", "/Script/VeskaTests", "TestAsset"}, 2, 0, 1});
    out.push_back({{"/Game/Tests/Assets/Wrong", "Wrong", "/Script/VeskaTests", "OtherAsset"}, 2, 0, 2});
}
void AssetUser::GetDependencyList(std::vector<DependencyRecord>& out) { GetUsedAssetList(out); }

VESKA_IMPLEMENT_CLASS(TestAsset, "/Script/VeskaTests", "TestAsset", "Engine", 0)
void TestAsset::RegisterReflection(ClassBuilder<TestAsset>&) {}
VESKA_IMPLEMENT_CLASS(OtherAsset, "/Script/VeskaTests", "OtherAsset", "Engine", 0)
void OtherAsset::RegisterReflection(ClassBuilder<OtherAsset>&) {}

}  // namespace veska::test

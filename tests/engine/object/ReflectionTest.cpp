/*
 * Checks the reflection layer from both sides: values changed through functions and properties
 * found by name are read back from the C++ members, and the class objects are compared with what
 * the fixtures registered. Classes, default objects and static counters last for the whole
 * process, so tests that share them work from the current state rather than assume a fresh one.
 * Fatal checks are exercised as death tests, which run the failing statement in a child process
 * and match its message.
 */
#include <gtest/gtest.h>

#include "engine/core/ScriptMessages.h"
#include "engine/object/ReflectionFixtures.h"

using namespace veska;
using namespace veska::test;

namespace {
class ReflectionTest : public ::testing::Test {
protected:
    void SetUp() override { ProcessDeferredRegistrations(); }
};
}  // namespace

TEST_F(ReflectionTest, CallByNameWritesOutsAndKeepsUnwrittenOnes) {
    Counter* c = NewObject<Counter>(FindOrCreatePackage("/Game/Tests/World"));
    c->Count = 4;
    // The block is built from the function it will be passed to, and its parameters are then set
    // and read by their registered names.
    ParamBlock describe(*c->FindFunction("Describe"));
    describe.Set("Scale", int32_t{3});
    ASSERT_TRUE(c->CallFunctionByName("Describe", describe));
    EXPECT_TRUE(describe.Get<bool>("Positive"));
    EXPECT_EQ(describe.Get<int32_t>("Scaled"), 12);

    c->Count = 0;
    ParamBlock report(*c->FindFunction("MaybeReport"));
    // Set before the call although it is an out parameter: the callee writes nothing at zero, so
    // 77 can come back only if the block hands it in and leaves it alone.
    report.Set("Reported", int32_t{77});
    c->CallFunctionByName("MaybeReport", report);
    EXPECT_EQ(report.Get<int32_t>("Reported"), 77) << "an out parameter the callee leaves alone keeps the caller's value";

    ParamBlock label(*c->FindFunction("Label"));
    c->CallFunctionByName("Label", label);
    EXPECT_EQ(label.Get<std::string>("ReturnValue"), "counter");
    EXPECT_FALSE(c->CallFunctionByName("NoSuchFunction"));
}

TEST_F(ReflectionTest, SubclassOverrideIsReachedByName) {
    Package* pkg = FindOrCreatePackage("/Game/Tests/World");
    Counter* d = NewObject<DoubleCounter>(pkg);
    ParamBlock add(*d->FindFunction("Add"));
    // The override adds twice the amount, so 5 gives 0 + 2 * 5 = 10; the parent's Add would have
    // given 5.
    add.Set("Amount", int32_t{5});
    d->CallFunctionByName("Add", add);
    EXPECT_EQ(d->Count, 10);
    // A function registered only on the parent still reaches the override through the virtual call.
    ParamBlock label(*d->FindFunction("Label"));
    d->CallFunctionByName("Label", label);
    EXPECT_EQ(label.Get<std::string>("ReturnValue"), "double");
}

TEST_F(ReflectionTest, PropertiesByRegisteredNameIncludingSpaces) {
    Counter* c = NewObject<Counter>(FindOrCreatePackage("/Game/Tests/World"));
    Property* p = c->FindProperty("HUD Reference");
    ASSERT_NE(p, nullptr);
    *p->ValuePtrAs<int32_t>(c) = 9;
    EXPECT_EQ(c->ShadowCount, 9);
    EXPECT_EQ(p->ValuePtrAs<float>(c), nullptr) << "a typed access with the wrong type finds nothing";
    // Names match exactly: the lookup does not drop the space.
    EXPECT_EQ(c->FindProperty("HUDReference"), nullptr);

    Property* stored = c->FindProperty("Stored");
    ScriptStruct* pair = stored->Type().structType();
    EXPECT_EQ(pair->FindPropertyByName("First"), nullptr);
    // First is reached in two steps: `stored` finds the Pair inside the counter, then `first`
    // finds the integer inside that Pair. Its ValuePtrAs therefore takes the address of the
    // struct, not of the counter.
    Property* first = pair->FindPropertyByName("First_2_0123456789ABCDEF0123456789ABCDEF");
    ASSERT_NE(first, nullptr);
    *first->ValuePtrAs<int32_t>(stored->ValuePtr(c)) = 42;
    EXPECT_EQ(c->Stored.First, 42);

    Property* history = c->FindProperty("History");
    const TypeDesc& t = history->Type();
    // Growing the array through its type description has to zero the new elements: the resize
    // gives {0, 0}, and writing index 1 gives {0, 5}.
    t.arrayResize(history->ValuePtr(c), 2);
    *static_cast<int32_t*>(t.arrayAt(history->ValuePtr(c), 1)) = 5;
    EXPECT_EQ(c->History, (std::vector<int32_t>{0, 5}));
    EXPECT_EQ(t.name(), "TArray<int32>");
    EXPECT_EQ(c->FindProperty("Other")->Type().name(), "Counter_C*");
    // Value 1 is Colour::Green, which goes by its registered name here.
    EXPECT_EQ(c->FindProperty("Tint")->Type().enumType()->GetNameByValue(1), Name("Colour::NewEnumerator1"));
}

TEST_F(ReflectionTest, MembersListInDeclarationOrderWithFlags) {
    const auto& props = Counter::StaticClass()->OwnProperties();
    std::vector<std::string> names;
    for (const auto& p : props) names.push_back(p->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"Count", "Rate", "Other", "History", "Tint", "Stored", "HUD Reference"}));
    // Rate was registered as EditDefaultsOnly, which includes the flag against editing on
    // instances; Other was EditInstanceOnly, which includes the one against editing on templates.
    EXPECT_TRUE(props[1]->HasFlags(PropertyFlags::DisableEditOnInstance));
    EXPECT_TRUE(props[2]->HasFlags(PropertyFlags::DisableEditOnTemplate));
    Function* describe = Counter::StaticClass()->FindFunctionByName("Describe");
    EXPECT_TRUE(describe->HasFlags(FunctionFlags::HasOutParms));
    EXPECT_FALSE(Counter::StaticClass()->FindFunctionByName("Add")->HasFlags(FunctionFlags::HasOutParms));
    // Index 1 is Positive, taken by reference, and index 0 is Scale, taken by value.
    EXPECT_TRUE(describe->Params()[1].IsOut());
    EXPECT_FALSE(describe->Params()[0].IsOut());
}

TEST_F(ReflectionTest, GetterAndBuilderAreIdempotent) {
    Class* first = Counter::StaticClass();
    EXPECT_EQ(first, GetOrCreateClass(Counter::StaticClassInfo()));
    size_t functions = first->OwnFunctions().size();
    // Building a class that is already built has to return the same object and leave its function
    // list alone, however often it is repeated.
    EXPECT_EQ(BuildClass(Counter::StaticClassInfo()), first);
    EXPECT_EQ(BuildClass(Counter::StaticClassInfo()), first);
    EXPECT_EQ(first->OwnFunctions().size(), functions) << "a second build adds nothing";
    EXPECT_TRUE(first->HasClassFlags(ClassFlags::Native | ClassFlags::Constructed));
    EXPECT_EQ(first->GetPathName(), "/Game/Tests/Counter.Counter_C");
    EXPECT_EQ(FindClassByPath("/Game/Tests/Counter.Counter_C"), first);
    EXPECT_EQ(FindClassByPath("/Game/Tests/Nothing.Nothing_C"), nullptr);
    // IsA asks what the class object itself is, while IsChildOf below asks which class it derives
    // from.
    EXPECT_TRUE(first->IsA(DynamicClass::StaticClass()));
    EXPECT_TRUE(DoubleCounter::StaticClass()->IsChildOf(first));
    EXPECT_EQ(DoubleCounter::StaticClass()->GetSuperClass(), first);
}

TEST_F(ReflectionTest, ClassInitialisationRunsOncePerClassWithItsFirstDefaultObject) {
    Package* pkg = FindOrCreatePackage("/Game/Tests/World");
    // Other tests of this process may have made counters already; nothing else initialises them.
    EXPECT_EQ(Counter::initialisations, Counter::StaticClass()->ClassInitialised() ? 1 : 0);
    EXPECT_EQ(DoubleCounter::initialisations, DoubleCounter::StaticClass()->ClassInitialised() ? 1 : 0);
    NewObject<DoubleCounter>(pkg);
    NewObject<Counter>(pkg);
    NewObject<DoubleCounter>(pkg);
    // Two DoubleCounters and one Counter leave both counts at 1, so neither a second object nor a
    // subclass runs a hook again.
    EXPECT_EQ(Counter::initialisations, 1);
    EXPECT_EQ(DoubleCounter::initialisations, 1);
    EXPECT_TRUE(Counter::StaticClass()->GetDefaultObject()->IsDefaultObject());
}

// A game class registers only what differs from its parent; a hook it does not declare is not its parent's.
TEST_F(ReflectionTest, AGameClassDerivesItsNameAndTakesOnlyTheHooksItDeclares) {
    const ClassInfo& counter = Counter::StaticClassInfo();
    const ClassInfo& twice = DoubleCounter::StaticClassInfo();
    EXPECT_EQ(counter.name, "Counter_C");
    EXPECT_NE(counter.usedAssetList, nullptr);
    EXPECT_NE(counter.dependencyList, nullptr);
    EXPECT_NE(counter.classInit, nullptr);
    // Plain C++ name lookup on DoubleCounter would find the functions inherited from Counter, so
    // null shows that inherited hooks are not taken over.
    EXPECT_EQ(twice.usedAssetList, nullptr);
    EXPECT_EQ(twice.dependencyList, nullptr);
    EXPECT_NE(twice.classInit, nullptr);
    EXPECT_NE(twice.classInit, counter.classInit);
    EXPECT_NE(FindConvertedClassDependencies("/Game/Tests/DoubleCounter"), nullptr) << "still entered as a converted class";

    Class* c = Counter::StaticClass();
    Class* d = DoubleCounter::StaticClass();
    EXPECT_EQ(c->ConfigName(), "Engine") << "the parent's";
    EXPECT_EQ(d->ConfigName(), "Game");
    EXPECT_FALSE(c->HasClassFlags(ClassFlags::Transient));
    EXPECT_TRUE(d->HasClassFlags(ClassFlags::Transient | ClassFlags::Native));
}

TEST_F(ReflectionTest, UsedAssetsResolveInOrderAndMissingOnesAreEmpty) {
    NewObject<TestAsset>(FindOrCreatePackage("/Game/Tests/Assets/Present"), "Present");
    NewObject<OtherAsset>(FindOrCreatePackage("/Game/Tests/Assets/Wrong"), "Wrong");
    Class* cls = AssetUser::StaticClass();
    // Making the default object initialises the class, and the used assets resolve at that point,
    // so the two objects above have to exist first.
    cls->GetDefaultObject();
    EXPECT_NE(GetUsedAsset<TestAsset>(cls, 0), nullptr);
    EXPECT_EQ(GetUsedAsset<TestAsset>(cls, 1), nullptr) << "a missing asset passes the checked cast as nothing";
    // Index 2 did resolve, but to an object of another class, and that is fatal where the missing
    // asset at index 1 was not.
    EXPECT_DEATH(GetUsedAsset<TestAsset>(cls, 2), "Cast of OtherAsset /Game/Tests/Assets/Wrong.Wrong to TestAsset failed");
    // The list has three entries, so 2 is the last valid index.
    EXPECT_DEATH(GetUsedAsset<TestAsset>(cls, 3), "Array index out of bounds: 3 from an array of size 3");
}

TEST_F(ReflectionTest, RegistrationFatalChecks) {
    static ClassInfo info = MakeClassInfo<Counter>("/Game/Tests/Bad", "Bad_C", true);
    // The path ends in Other_C while the info is named Bad_C, so the suffix check fails. The
    // parentheses are escaped because EXPECT_DEATH takes a regular expression.
    EXPECT_DEATH(RegisterDeferredClass(info, "/Game/Tests/Bad.Other_C"), "OriginalPackageName.EndsWith\\(Name\\)");
    // Counter's own registration has already entered this package name, so a second entry trips
    // the check for duplicates.
    EXPECT_DEATH(RegisterConvertedClass("/Game/Tests/Counter", nullptr), "!PackageNameToGetter.Contains\\(PackageName\\)");
}

TEST_F(ReflectionTest, HandlesToDestroyedObjectsAreInvalid) {
    Package* pkg = FindOrCreatePackage("/Game/Tests/World");
    Counter* a = NewObject<Counter>(pkg, "A");
    Counter* b = NewObject<Counter>(pkg, "B");
    // Other is a handle and not a raw pointer, so it can still be asked about after its object is
    // gone.
    b->Other = a;
    EXPECT_EQ(FindObjectByPath("/Game/Tests/World.A"), a);
    DestroyObject(a);
    EXPECT_FALSE(IsValid(b->Other));
    EXPECT_EQ(FindObjectByPath("/Game/Tests/World.A"), nullptr);
    Counter* c = NewObject<Counter>(pkg, "C");  // may reuse a's slot
    EXPECT_FALSE(IsValid(b->Other)) << "a reused slot does not revive an old handle";
    EXPECT_TRUE(IsValid(c));
}

TEST_F(ReflectionTest, DestroyingAnOuterDestroysItsInnerObjects) {
    Package* pkg = FindOrCreatePackage("/Game/Tests/World");
    Counter* outer = NewObject<Counter>(pkg, "Outer");
    // Held as handles because they are examined after the objects are destroyed, when raw pointers
    // would dangle.
    ObjectRef<Counter> inner = NewObject<Counter>(outer, "Inner");
    ObjectRef<Counter> innermost = NewObject<Counter>(inner.Get(), "Innermost");
    // Taken once all three objects exist, so destroying the outermost has to lower the count by
    // exactly 3: itself, Inner and Innermost.
    const int before = LiveObjectCount();
    DestroyObject(outer);
    EXPECT_FALSE(IsValid(inner));
    EXPECT_FALSE(IsValid(innermost));
    EXPECT_EQ(LiveObjectCount(), before - 3);
}

TEST_F(ReflectionTest, CastsFollowTheClassChain) {
    Package* pkg = FindOrCreatePackage("/Game/Tests/World");
    // Both are held as Object pointers, so the casts have to go by the class of the object and not
    // by the static type.
    Object* d = NewObject<DoubleCounter>(pkg);
    Object* c = NewObject<Counter>(pkg);
    EXPECT_EQ(Cast<DoubleCounter>(c), nullptr);
    EXPECT_NE(Cast<Counter>(d), nullptr);
    // Null passes even the checked cast; a live object of the wrong class is what ends the
    // program.
    EXPECT_EQ(CastChecked<Counter>(nullptr), nullptr);
    EXPECT_DEATH(CastChecked<DoubleCounter>(c), "Cast of Counter_C .* to DoubleCounter_C failed");
}

TEST_F(ReflectionTest, StructValueOperations) {
    ScriptStruct* s = Pair::StaticStruct();
    EXPECT_EQ(s, Pair::StaticStruct());
    Pair a{3, "x"}, b{3, "x"}, c{4, "x"};
    // The strings of `a` and `b` are separate objects with equal text, so equal hashes mean that
    // the contents are hashed and not their addresses.
    EXPECT_EQ(s->HashValue(&a), s->HashValue(&b));
    EXPECT_NE(s->HashValue(&a), s->HashValue(&c));
    // Source and target are the same object, and the string has to survive being copied onto
    // itself.
    s->GetOps().copy(&a, &a, 1);
    EXPECT_EQ(a.Second, "x");
    EXPECT_TRUE(s->DerivedPropertyFlags() & PropertyFlags::HasGetValueTypeHash);
    // The std::string member rules this out: a Pair cannot be copied as raw bytes.
    EXPECT_FALSE(s->DerivedPropertyFlags() & PropertyFlags::IsPlainOldData);
}

#pragma once
// Small reflected classes for the object-model tests.
#include <string>
#include <vector>

#include "engine/object/Registration.h"

namespace veska::test {

enum class Colour : uint8_t { Red, Green, Blue, Colour_MAX };
Enum* StaticEnumOf(Colour);

struct Pair {
    static ScriptStruct* StaticStruct();
    int32_t First = 0;
    std::string Second;
};

class Counter : public Object {
    VESKA_GAME_CLASS(Counter, Object)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    int32_t Count = 0;
    float Rate = 1.5f;
    ObjectRef<Counter> Other;
    std::vector<int32_t> History;
    Colour Tint = Colour::Green;
    Pair Stored;
    int32_t ShadowCount = 0;  // registered as "HUD Reference" to show names with spaces

    virtual void Add(int32_t Amount) { Count += Amount; }
    virtual void Describe(int32_t Scale, bool& Positive, int32_t& Scaled);
    // Leaves its out parameter unwritten when the count is zero.
    virtual void MaybeReport(int32_t& Reported);
    virtual std::string Label() const { return "counter"; }

    static int initialisations;
};

// Declares a class initialisation but no asset lists, and registers its own configuration and a flag.
class DoubleCounter : public Counter {
    VESKA_GAME_CLASS(DoubleCounter, Counter)
    static void InitializeClass(DynamicClass& cls);

public:
    void Add(int32_t Amount) override { Count += 2 * Amount; }
    std::string Label() const override { return "double"; }

    static int initialisations;
};

// Uses three assets (present, missing, of the wrong class). Used assets resolve when the class is
// initialised, once per process: only the used-asset test touches this class, after making them.
class AssetUser : public Object {
    VESKA_GAME_CLASS(AssetUser, Object)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
};

// A plain asset class, for used-asset tests.
class TestAsset : public Object {
    VESKA_CLASS(TestAsset, Object)
};
class OtherAsset : public Object {
    VESKA_CLASS(OtherAsset, Object)
};

}  // namespace veska::test

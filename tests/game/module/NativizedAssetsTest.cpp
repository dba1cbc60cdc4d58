/*
 * Checks the asset table by index, the expansion of compact dependency records that refer to it,
 * the life of the module, and the table dump of the executable. The table has 220 entries,
 * numbered 0 to 219, and -1 is a valid index that stands for an empty entry. The first tests read
 * samples through the lookup, while the dump test confirms the number of entries in a separate
 * process.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/object/Class.h"
#include "game/module/Dependencies.h"
#include "game/module/NativizedAssets.h"
#include "game/module/RunVeska.h"

using namespace veska;
using namespace veska::game;

namespace {

// The first two names locate the object and the last two locate its class. Entry 3 is itself a
// class, so its object is CameraComponent and its class name is Class.
struct ExpectedEntry {
    int16_t index;
    const char* package;
    const char* object;
    const char* classPackage;
    const char* className;
};

// Entries as the module's asset table lists them: a content asset, a game class whose object
// name differs from its package, a texture, the last entry, and one of each type kind.
const ExpectedEntry kEntries[] = {
    {0, "/Game/Assets/Characters/FirstPerson/Character/Mesh/SK_Mannequin_Arms", "SK_Mannequin_Arms", "/Script/Engine", "SkeletalMesh"},
    {16, "/Game/UI/VESKA_GameInstance", "VESKA_GameInstance_C", "/Script/CoreUObject", "DynamicClass"},
    {47, "/Game/UI/Images/User/citizen_points_frame", "citizen_points_frame", "/Script/Engine", "Texture2D"},
    {219, "/Script/Engine", "OnCanvasRenderTargetUpdate__DelegateSignature", "/Script/CoreUObject", "DelegateFunction"},
    {3, "/Script/Engine", "CameraComponent", "/Script/CoreUObject", "Class"},
    {68, "/Game/Blueprints/Achievements/Goal", "Goal", "/Script/CoreUObject", "ScriptStruct"},
    {75, "/Game/Blueprints/Upgrades/JobType", "JobType", "/Script/CoreUObject", "Enum"},
    {81, "/Game/Blueprints/VESKA/VESKA_PowerState", "VESKA_PowerState", "/Script/CoreUObject", "Enum"},
    {85, "/Game/Assets/Audio/SFX/VE_SFX_Workstation3_Off", "VE_SFX_Workstation3_Off", "/Script/Engine", "SoundWave"},
};

}  // namespace

// Uses expectations that let the loop go on, so one wrong entry does not hide the others; the
// trace names the index.
TEST(NativizedAssetsTest, EntriesNameTheirObjectAndClass) {
    for (const ExpectedEntry& e : kEntries) {
        SCOPED_TRACE(e.index);
        const AssetReference& entry = GetNativizedAssetDependency(e.index);
        EXPECT_EQ(entry.PackageName.str(), e.package);
        EXPECT_EQ(entry.ObjectName.str(), e.object);
        EXPECT_EQ(entry.ClassPackageName.str(), e.classPackage);
        EXPECT_EQ(entry.ClassName.str(), e.className);
    }
}

TEST(NativizedAssetsTest, MinusOneIsOneSharedEmptyEntry) {
    const AssetReference& first = GetNativizedAssetDependency(-1);
    const AssetReference& second = GetNativizedAssetDependency(-1);
    // Compares addresses, not contents: two equal but separate empty entries would fail.
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(first.PackageName.IsNone());
    EXPECT_TRUE(first.ObjectName.IsNone());
    EXPECT_TRUE(first.ClassPackageName.IsNone());
    EXPECT_TRUE(first.ClassName.IsNone());
    // The same entry is returned by reference every time: the table never moves.
    EXPECT_EQ(&GetNativizedAssetDependency(47), &GetNativizedAssetDependency(47));
}

// Tries both sides of the valid range: 220 is the first index past the last entry, -2 is the first
// below the permitted -1, and the other two are the limits of int16_t. -1 is absent because it is
// valid.
TEST(NativizedAssetsDeathTest, IndexOutsideTheTableStopsTheProgram) {
    for (int16_t index : {int16_t{220}, int16_t{-2}, int16_t{32767}, int16_t{-32768}}) {
        SCOPED_TRACE(index);
        // The statement runs in a child process, so the stop does not end the test program. The
        // text is a regular expression matched against the child's error output, hence the escaped
        // parentheses.
        EXPECT_DEATH(GetNativizedAssetDependency(index), "Assertion failed: \\(Index >= 0\\) && \\(Index < 220\\)");
    }
}

// Two used assets and three dependencies must give five records in the order they were passed, the
// second call adding after the first.
TEST(NativizedAssetsTest, CompactRecordsExpandInOrderWithTheirFlags) {
    std::vector<DependencyRecord> records;
    AppendUsedAssets(records, {47, 2});
    AppendDependencies(records, {{22, Dep::Type, 0}, {10, Dep::Uses, Dep::Creates}, {-1, Dep::Uses, 0}});
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].Index, 47);
    EXPECT_EQ(records[0].Object.ObjectPath(), "/Game/UI/Images/User/citizen_points_frame.citizen_points_frame");
    // A used asset is passed as a bare index, so its flags come from the expansion: a class
    // dependency is filled in and the default object dependency stays 0.
    EXPECT_EQ(records[0].ClassDependency, DependencyFlags::CreationBeforeSerialization);
    EXPECT_EQ(records[0].DefaultObjectDependency, 0);
    EXPECT_EQ(records[1].Object.ObjectName.str(), "VE_SFX_Footstep_random_Cue");
    EXPECT_EQ(records[2].Object.ObjectName.str(), "Actor");
    EXPECT_EQ(records[2].ClassDependency, DependencyFlags::SerializationBeforeSerialization);
    EXPECT_EQ(records[3].Object.ObjectName.str(), "SceneComponent");
    // The third field of a compact record ends up here: Dep::Creates for index 10 becomes
    // SerializationBeforeCreation, where a 0 stays without a flag.
    EXPECT_EQ(records[3].DefaultObjectDependency, DependencyFlags::SerializationBeforeCreation);
    // The empty entry is kept as a record with its index -1, not dropped, so the count and order
    // still match the input.
    EXPECT_EQ(records[4].Index, -1);
    EXPECT_TRUE(records[4].Object.PackageName.IsNone());
}

// Expects the module to be registered but not yet loaded, and unloads it again before the end, so
// the same expectation holds if the test is repeated in one process.
TEST(NativizedAssetsTest, ModuleIsRegisteredAndDoesNothingOfItsOwn) {
    ModuleManager& modules = ModuleManager::Get();
    ASSERT_TRUE(modules.IsModuleRegistered("NativizedAssets"));
    EXPECT_FALSE(modules.IsModuleLoaded("NativizedAssets"));
    // Counted before loading, so that the comparison after unloading shows any object the module
    // left behind.
    const int objectsBefore = LiveObjectCount();
    ModuleInterface* module = modules.LoadModule("NativizedAssets");
    ASSERT_NE(module, nullptr);
    // Loading twice gives the same module, and the single unload below is enough to undo both:
    // loads are not counted.
    EXPECT_EQ(modules.LoadModule("NativizedAssets"), module);
    EXPECT_TRUE(module->SupportsDynamicReloading());
    EXPECT_TRUE(module->SupportsAutomaticShutdown());
    EXPECT_FALSE(module->IsGameModule());
    EXPECT_TRUE(modules.UnloadModule("NativizedAssets"));
    EXPECT_FALSE(modules.IsModuleLoaded("NativizedAssets"));
    EXPECT_EQ(LiveObjectCount(), objectsBefore);
    EXPECT_EQ(modules.LoadModule("NoSuchModule"), nullptr);
}

TEST(NativizedAssetsTest, DumpAssetTablePrintsEveryEntryTabSeparated) {
    int exitCode = -1;
    const std::string output = test::RunVeska("--dump-asset-table", &exitCode);
    EXPECT_EQ(exitCode, 0);
    std::istringstream lines(output);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) all.push_back(line);
    // Ends the test on a wrong count, because the lines below index up to 219. A newline after the
    // last entry adds no extra line, as getline yields nothing after it.
    ASSERT_EQ(all.size(), 220u);
    EXPECT_EQ(all[0], "0\t/Game/Assets/Characters/FirstPerson/Character/Mesh/SK_Mannequin_Arms\tSK_Mannequin_Arms\t/Script/Engine\tSkeletalMesh");
    EXPECT_EQ(all[16], "16\t/Game/UI/VESKA_GameInstance\tVESKA_GameInstance_C\t/Script/CoreUObject\tDynamicClass");
    EXPECT_EQ(all[219],
              "219\t/Script/Engine\tOnCanvasRenderTargetUpdate__DelegateSignature\t/Script/CoreUObject\tDelegateFunction");
}

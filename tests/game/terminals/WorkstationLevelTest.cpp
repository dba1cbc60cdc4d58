/*
 * Loads a level with an economy and workstations from a JSON test file and runs it through the
 * real loader, without recording doubles. One test plays the level from unlock to payout; the
 * others patch the file's data in memory and check which values the loader refuses and how it
 * words the error. Class registrations are processed before each load, and a level that did load
 * is unloaded at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/LevelFile.h"
#include "engine/content/LevelLoader.h"
#include "engine/content/NullLevelScriptHost.h"
#include "engine/core/ScriptMessages.h"
#include "engine/world/World.h"
#include "game/economy/CitizenSystem.h"
#include "game/economy/CreditSystem.h"
#include "game/terminals/TerminalB.h"
#include "game/terminals/TerminalC.h"

namespace veska::test {
namespace {

template <class T>
T* Named(World& world, const std::string& name) {
    // Empty references are skipped. The search ends at the first actor with the name, even if the
    // cast to T then gives null, so callers check the result before using it.
    for (const ObjectRef<Actor>& a : world.GetActors())
        if (a && a->GetName() == name) return Cast<T>(a.Get());
    return nullptr;
}

// Returns null with the reason in error when reading or loading fails. A null patch loads the file
// as it stands; otherwise the patch's keys overwrite those of one actor's values in memory.
std::unique_ptr<LoadedLevel> LoadFixture(const nlohmann::json* patch, std::string& error) {
    LevelFile level;
    const std::string path = std::string(VESKA_TEST_DATA_DIR) + "/levels/EconomyWorkstation.json";
    if (!ReadLevelFile(path, level, error)) return nullptr;
    // The actor is picked by its position in the file. The tests expect errors to name "Rations",
    // so reordering the actors in the JSON would send the patch to another one.
    if (patch) level.actors[5].values.update(*patch);
    return LoadLevel(level, nullptr, error);
}

TEST(WorkstationLevelTest, APlacedWorkstationUnlocksRunsItsStagesAndPays) {
    ProcessDeferredRegistrations();
    std::string error;
    std::unique_ptr<LoadedLevel> level = LoadFixture(nullptr, error);
    ASSERT_NE(level, nullptr) << error;
    NullLevelScriptHost host;
    BeginLevel(*level, host);
    World& world = *level->world;
    auto* credit = Named<game::CreditSystem>(world, "Credit");
    auto* citizens = Named<game::CitizenSystem>(world, "Citizens");
    auto* rations = Named<game::TerminalB>(world, "Rations");
    auto* artillery = Named<game::TerminalC>(world, "Artillery");
    // Stops the test here if an actor is absent or of another class, since the pointers are
    // dereferenced from now on.
    ASSERT_TRUE(credit && citizens && rations && artillery);
    EXPECT_EQ(rations->CreditManager.Get(), credit) << "found by the construction script";
    EXPECT_EQ(rations->CitizenSystem.Get(), citizens);

    bool activated = false;
    rations->ActivateTerminal(activated);
    EXPECT_TRUE(activated);
    EXPECT_EQ(credit->AvailableCredit, 10);
    EXPECT_EQ(artillery->TerminalUnlockCost, 1000) << "the tracker raised the other price";
    EXPECT_EQ(citizens->CitizenLevel, 1);
    // The flag is still true from the first unlock, so reading false proves that a refused
    // activation writes its result too. The balance of 10 does not cover the raised price of 1000.
    artillery->ActivateTerminal(activated);
    EXPECT_FALSE(activated);

    // Each interaction gets ten ticks of 0.05, half a second, before the next one. The two stages
    // together lift the balance from 10 to 30.
    for (int stage = 0; stage < 2; ++stage) {
        rations->TerminalInteract();
        for (int frame = 0; frame < 10; ++frame) world.Tick(0.05f);
    }
    EXPECT_EQ(credit->AvailableCredit, 30);
    // Another 200 ticks, ten seconds of game time, let the displayed number catch up with the
    // balance, which is already at 30.
    for (int frame = 0; frame < 200; ++frame) world.Tick(0.05f);
    EXPECT_EQ(credit->DisplayedCredit, 30) << "the counter settles on the balance";
    UnloadLevel(*level);
}

TEST(WorkstationLevelTest, MembersTheLevelMayNotSetAreRejectedByName) {
    ProcessDeferredRegistrations();
    for (const char* field : {"CreditManager", "isProcessingJob", "AllUpgradesUnlockStatus"}) {
        // Builds an object with one key, such as {"CreditManager": null}. The message has to name
        // the file, the actor and the member, so that whoever edits the level can find the entry.
        nlohmann::json patch = {{field, nullptr}};
        std::string error;
        EXPECT_EQ(LoadFixture(&patch, error), nullptr) << field;
        EXPECT_NE(error.find("EconomyWorkstation.json"), std::string::npos) << error;
        EXPECT_NE(error.find("Rations"), std::string::npos) << error;
        EXPECT_NE(error.find(field), std::string::npos) << error;
    }
}

TEST(WorkstationLevelTest, AJobOfMoreStagesThanTheScreenHasButtonsFailsTheLoad) {
    ProcessDeferredRegistrations();
    std::string error;
    // Pins both sides of the limit: three stages load, a fourth is refused. Repeating a stage name
    // is allowed, as PressStage appears twice in the list that loads.
    nlohmann::json three = {{"Process", {"PressStage", "FoldStage", "PressStage"}}};
    std::unique_ptr<LoadedLevel> level = LoadFixture(&three, error);
    ASSERT_NE(level, nullptr) << error;
    UnloadLevel(*level);

    nlohmann::json four = {{"Process", {"PressStage", "FoldStage", "PressStage", "FoldStage"}}};
    EXPECT_EQ(LoadFixture(&four, error), nullptr);
    EXPECT_NE(error.find("EconomyWorkstation.json: actor \"Rations\": member \"Process\": 4 stages"), std::string::npos) << error;
}

}  // namespace
}  // namespace veska::test

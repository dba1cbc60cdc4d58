/*
 * Checks that the loader validates an upgrade console's values and names file, actor and member
 * when it refuses them. Each case builds a one-actor level in memory, loads it and compares the
 * complete error text.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/LevelFile.h"
#include "engine/content/LevelLoader.h"
#include "tests/game/upgrades/UpgradeFixture.h"

namespace veska::test {
namespace {

class UpgradeLevelTest : public UpgradeWorldTest {
protected:
    // Loads a level of one console with the given values; the error, or "" when it loaded.
    std::string LoadConsoleWith(const nlohmann::json& values) {
        // The file path passed along with this document only labels the errors; the content comes
        // from the JSON built here.
        const nlohmann::json doc = {
            {"actors", {{{"name", "Console"}, {"class", "/Game/Blueprints/Terminals/UpgradeTerminal.UpgradeTerminal_C"}, {"values", values}}}}};
        LevelFile level;
        std::string error;
        if (!ReadLevelJson(doc, "content/levels/Shop.json", level, error)) return error;
        std::unique_ptr<LoadedLevel> loaded = LoadLevel(level, nullptr, error);
        // A level that loaded is unloaded at once, since the tests care about the outcome alone.
        if (loaded) UnloadLevel(*loaded);
        return loaded ? "" : error;
    }
};

TEST_F(UpgradeLevelTest, ShortCostTablesAndUnknownBranchesFailTheLoad) {
    // Four entries pass: a table may be longer than the three branches, but not shorter.
    EXPECT_EQ(LoadConsoleWith({{"BaseAutoCost", {1, 2, 3, 4}}, {"SelectedTerminal", "Artillery"}}), "");
    EXPECT_EQ(LoadConsoleWith({{"Quality_PercentageIncrease", {0.5, 0.5}}}),
              "content/levels/Shop.json: actor \"Console\": member \"Quality_PercentageIncrease\": has 2 entries, one per job branch (3) needed");
    EXPECT_EQ(LoadConsoleWith({{"BaseCooldownCost", nlohmann::json::array()}}),
              "content/levels/Shop.json: actor \"Console\": member \"BaseCooldownCost\": has 0 entries, one per job branch (3) needed");
    // JobType_MAX is a known enumerator name and converts to 3, so it is the range check on the
    // value that has to refuse it.
    EXPECT_EQ(LoadConsoleWith({{"SelectedTerminal", "JobType_MAX"}}),
              "content/levels/Shop.json: actor \"Console\": member \"SelectedTerminal\": 3 is not a job branch");
}

}  // namespace
}  // namespace veska::test

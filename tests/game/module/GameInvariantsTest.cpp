// The game's soak rules, each fed a world whose values break it, and the frames around the break
// that must pass: a rule that never fires, or fires on honest play, is worse than none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Registration.h"
#include "engine/world/WorldInvariants.h"
#include "game/economy/CreditSystem.h"
#include "game/exchange/CheatTerminal.h"
#include "game/module/GameInvariants.h"
#include "game/terminals/TerminalA.h"
#include "tests/game/economy/GameDoubles.h"

namespace veska::test {

// An actor with an index into its own array, as the exchange terminal's rates will be.
class IndexedRates : public Actor {
    VESKA_CLASS(IndexedRates, Actor)

public:
    std::vector<int32_t> ExchangeRates{10, 20, 30};
    int32_t RateIndex = 0;
};
VESKA_IMPLEMENT_CLASS(IndexedRates, "/Script/VeskaGameTests", "IndexedRates", "Engine", 0)
void IndexedRates::RegisterReflection(ClassBuilder<IndexedRates>& b) {
    b.Property("ExchangeRates", &IndexedRates::ExchangeRates, PropertyFlags::EditAnywhere)
        .Property("RateIndex", &IndexedRates::RateIndex, PropertyFlags::EditAnywhere);
}

namespace {

class GameInvariantsTest : public GameWorldTest {
protected:
    std::unique_ptr<WorldInvariant> Rule(const std::string& name) {
        for (NamedWorldInvariant& rule : MakeWorldInvariants())
            if (rule.name == name) return std::move(rule.rule);
        ADD_FAILURE() << "no rule " << name;
        return nullptr;
    }
};

TEST_F(GameInvariantsTest, TheGameRegistersItsRules) {
    std::vector<std::string> names;
    for (const NamedWorldInvariant& rule : MakeWorldInvariants()) names.push_back(rule.name);
    for (const char* name : {"credit never negative", "displayed credit settles", "upgrade levels within their paths", "exchange rate index"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

TEST_F(GameInvariantsTest, CreditMayStartBelowZeroButNeverCrossesIt) {
    auto rule = Rule("credit never negative");
    auto* credit = Spawn<game::CreditSystem>("Credit");
    credit->AvailableCredit = -5;  // placed so by a level
    EXPECT_EQ(rule->Check(*world), "");
    credit->AvailableCredit = 40;
    EXPECT_EQ(rule->Check(*world), "");
    credit->AvailableCredit = 0;  // a purchase of exactly the balance
    EXPECT_EQ(rule->Check(*world), "");
    credit->AvailableCredit = -1;
    EXPECT_NE(rule->Check(*world).find("AvailableCredit went from 0 to -1"), std::string::npos);
}

TEST_F(GameInvariantsTest, DisplayedCreditMustCloseInOnAStillBalance) {
    auto rule = Rule("displayed credit settles");
    auto* credit = Spawn<game::CreditSystem>("Credit");
    world->BeginPlay();
    credit->AvailableCredit = 100;
    credit->DisplayedCredit = 0;
    EXPECT_EQ(rule->Check(*world), "");
    // Ticked frames close the gap and settle on the balance.
    for (int frame = 0; frame < 200; ++frame) {
        world->Tick(1.f / 60.f);
        ASSERT_EQ(rule->Check(*world), "") << frame;
    }
    EXPECT_EQ(credit->DisplayedCredit, 100);
    // A change of the balance may open the gap again.
    credit->AvailableCredit = 400;
    EXPECT_EQ(rule->Check(*world), "");
    // A counter that stands still short of the balance (no speed) breaks it on the next frame.
    credit->CreditSpeedMultiplier = 0.f;
    world->Tick(1.f / 60.f);
    EXPECT_NE(rule->Check(*world).find("DisplayedCredit went from"), std::string::npos);
}

TEST_F(GameInvariantsTest, DisplayedCreditHeldByTheGoalMustNotMove) {
    auto rule = Rule("displayed credit settles");
    auto* credit = Spawn<game::CreditSystem>("Credit");
    credit->AvailableCredit = 500;
    credit->DisplayedCredit = 200;
    credit->ReachedCreditGoal = true;
    EXPECT_EQ(rule->Check(*world), "");
    EXPECT_EQ(rule->Check(*world), "");
    credit->DisplayedCredit = 201;
    EXPECT_NE(rule->Check(*world).find("goal reached"), std::string::npos);
}

TEST_F(GameInvariantsTest, UpgradeLevelsStayOnePerPathAtLeastOneAndNeverFall) {
    struct Case {
        std::vector<int32_t> before, after;
        const char* broken;  // nullptr: holds
    };
    const Case cases[] = {
        {{1, 1, 1}, {2, 1, 1}, nullptr},
        {{3, 2, 4}, {3, 2, 4}, nullptr},
        {{1, 1, 1}, {1, 0, 1}, "UpgradeLevels[1] is 0"},
        {{2, 1, 1}, {1, 1, 1}, "UpgradeLevels[0] fell from 2 to 1"},
        {{1, 1, 1}, {1, 1}, "holds 2 entries"},
    };
    for (const Case& c : cases) {
        auto rule = Rule("upgrade levels within their paths");
        auto* terminal = Spawn<game::TerminalA>("");
        terminal->UpgradeLevels = c.before;
        ASSERT_EQ(rule->Check(*world), "");
        terminal->UpgradeLevels = c.after;
        const std::string result = rule->Check(*world);
        if (c.broken) EXPECT_NE(result.find(c.broken), std::string::npos) << result;
        else EXPECT_EQ(result, "");
        world->DestroyActor(terminal);
    }
}

TEST_F(GameInvariantsTest, AnIndexPastItsArrayOrGoingBackIsCaught) {
    auto rule = game::MakeIndexWithinArrayRule(IndexedRates::StaticClass(), "RateIndex", "ExchangeRates");
    auto* rates = Spawn<IndexedRates>("Rates");
    for (int32_t index : {0, 1, 3}) {  // up to the number of rates: the last sale is done
        rates->RateIndex = index;
        EXPECT_EQ(rule->Check(*world), "") << index;
    }
    rates->RateIndex = 4;  // deliberately broken
    EXPECT_NE(rule->Check(*world).find("RateIndex is 4 with 3 entries in ExchangeRates"), std::string::npos);
    auto fresh = game::MakeIndexWithinArrayRule(IndexedRates::StaticClass(), "RateIndex", "ExchangeRates");
    rates->RateIndex = 2;
    EXPECT_EQ(fresh->Check(*world), "");
    rates->RateIndex = 1;
    EXPECT_NE(fresh->Check(*world).find("went back from 2 to 1"), std::string::npos);
    rates->RateIndex = -1;
    EXPECT_NE(game::MakeIndexWithinArrayRule(IndexedRates::StaticClass(), "RateIndex", "ExchangeRates")->Check(*world), "");
}

// The registered rule reads the exchange terminal's own members; it joins by itself when the class
// has them, and this test with it.
TEST_F(GameInvariantsTest, TheExchangeTerminalsRateIndexIsChecked) {
    Class* cls = game::CheatTerminal::StaticClass();
    const Property* index = cls->FindPropertyByName(Name("RateIndex"));
    const Property* rates = cls->FindPropertyByName(Name("ExchangeRates"));
    if (!index || !rates) GTEST_SKIP() << "the exchange terminal has no RateIndex and ExchangeRates yet";
    auto rule = Rule("exchange rate index");
    Actor* terminal = world->SpawnActor(cls, "Exchange", {});
    *rates->ValuePtrAs<std::vector<int32_t>>(terminal) = {100, 200};
    *index->ValuePtrAs<int32_t>(terminal) = 2;
    EXPECT_EQ(rule->Check(*world), "");
    *index->ValuePtrAs<int32_t>(terminal) = 3;
    EXPECT_NE(rule->Check(*world).find("RateIndex is 3 with 2 entries"), std::string::npos);
}

}  // namespace
}  // namespace veska::test

/*
 * Checks the HUD widget's links to five world actors, its subtitle option and the values its
 * binding getters return. Actors and the game instance's option are set up first, because
 * ShowHud() constructs the widget and construction looks them up. Account fields may change
 * afterwards, since the getters read them at each call. Failed lookups and zero divisions surface
 * as captured script messages, which the tests count or search.
 */
#include "tests/game/hud/HudFixture.h"

namespace veska::test {
namespace {

using game::HUDWidget;

TEST_F(HudTest, ConstructionLinksTheAccountsAndRegistersWithTheThreeDrivers) {
    PlaceSystems();
    instance->ShowSubtitles = true;
    ShowHud();
    EXPECT_EQ(hud->CreditManager.Get(), credit);
    EXPECT_EQ(hud->CitizenManager.Get(), citizen);
    EXPECT_EQ(achievements->HUDReference.Get(), hud);
    EXPECT_EQ(dialog->HUDReference.Get(), hud);
    EXPECT_EQ(exchange->HUDReference.Get(), hud);
    EXPECT_TRUE(hud->ShowSubtitles);
    EXPECT_EQ(hud->SubtitleVisibility, ESlateVisibility::Visible);
    EXPECT_TRUE(CapturedScriptMessages().empty());
}

// The exchange is the one system left out. Its lookup fails alone, with a single error, and the
// links beside it are made as usual.
TEST_F(HudTest, AMissingDriverIsOneArrayErrorAndTheRestStillLinks) {
    credit = world->SpawnActor<game::CreditSystem>("Credit");
    citizen = world->SpawnActor<game::CitizenSystem>("Citizen");
    achievements = world->SpawnActor<game::AchievementManager>("Achievements");
    dialog = world->SpawnActor<game::DialogController>("Dialog");
    instance->ShowSubtitles = false;
    ShowHud();
    ASSERT_EQ(CapturedScriptMessages().size(), 1u);
    EXPECT_EQ(CapturedScriptMessages()[0].severity, ScriptSeverity::Error);
    EXPECT_EQ(CapturedScriptMessages()[0].text, "Attempted to access index 0 from array of length 0!");
    EXPECT_EQ(hud->CitizenManager.Get(), citizen);
    EXPECT_EQ(dialog->HUDReference.Get(), hud);
    // The subtitle option is still applied after the failed link.
    EXPECT_FALSE(hud->ShowSubtitles);
    EXPECT_EQ(hud->SubtitleVisibility, ESlateVisibility::Hidden);
}

TEST_F(HudTest, AnEmptyLevelGivesFiveArrayErrors) {
    ShowHud();
    EXPECT_EQ(CapturedScriptMessages().size(), 5u);
    EXPECT_FALSE(hud->CreditManager);
    EXPECT_FALSE(hud->CitizenManager);
}

// The option is read only from a VESKA_GameInstance. With the engine's own class the widget keeps
// true and Visible, and the linking still completes.
TEST_F(HudTest, WithoutTheGameInstanceOfTheGameSubtitlesKeepTheirDefaults) {
    UseEngineGameInstance();
    PlaceSystems();
    ShowHud();
    EXPECT_TRUE(hud->ShowSubtitles);
    EXPECT_EQ(hud->SubtitleVisibility, ESlateVisibility::Visible);
    EXPECT_EQ(exchange->HUDReference.Get(), hud);
}

TEST_F(HudTest, BindingGettersReadTheAccounts) {
    PlaceSystems();
    ShowHud();
    struct Case { int32_t displayed, level, points, perLevel; const char *creditText, *levelText, *pointsText; float bar; };
    // The level text is the level minus one, so 0 gives "-1" and INT32_MIN wraps round to
    // 2,147,483,647. The bar is points divided by points per level without limits: 12 / 5 = 2.4
    // and -1 / 2 = -0.5.
    const Case cases[] = {
        {0, 0, 0, 3, "0", "-1", "0/3", 0.f},                       // the account defaults
        {1000, 1, 12, 5, "1,000", "0", "12/5", 2.4f},              // unclamped bar
        {1234567, 2, 1000, 4000, "1,234,567", "1", "1000/4000", 0.25f},  // no separators in the points text
        {-1500, INT32_MIN, -1, 2, "-1,500", "2,147,483,647", "-1/2", -0.5f},
    };
    for (const Case& c : cases) {
        credit->DisplayedCredit = c.displayed;
        citizen->CitizenLevel = c.level;
        citizen->CitizenPoints = c.points;
        citizen->CitizenPointsPerLevel = c.perLevel;
        EXPECT_EQ(hud->Get_CreditAmount_Text_0().ToString(), c.creditText);
        EXPECT_EQ(hud->Get_CitizenLevelAmount_Text_0().ToString(), c.levelText);
        EXPECT_EQ(hud->Get_CitizenPointsAmount_Text_0().ToString(), c.pointsText);
        EXPECT_FLOAT_EQ(hud->Get_CitizenPointsIndicator_Percent_0(), c.bar);
    }
    EXPECT_TRUE(CapturedScriptMessages().empty());
}

// Nothing is remembered between calls: two evaluations give two warnings, and each returns 0
// instead of an infinite value.
TEST_F(HudTest, AZeroDivisorWarnsAtEveryEvaluation) {
    PlaceSystems();
    ShowHud();
    citizen->CitizenPoints = 2;
    citizen->CitizenPointsPerLevel = 0;
    EXPECT_EQ(hud->Get_CitizenPointsIndicator_Percent_0(), 0.f);
    EXPECT_EQ(hud->Get_CitizenPointsIndicator_Percent_0(), 0.f);
    ASSERT_EQ(CapturedScriptMessages().size(), 2u);
    EXPECT_EQ(CapturedScriptMessages()[1].text, "Divide by zero");
    EXPECT_EQ(CapturedScriptMessages()[1].severity, ScriptSeverity::Warning);
}

TEST_F(HudTest, WithoutAccountsTheDisplaysReadZero) {
    ShowHud();
    // Drops the five link errors from ShowHud() so that what is captured below comes from the
    // getters.
    ClearCapturedScriptMessages();
    EXPECT_EQ(hud->Get_CreditAmount_Text_0().ToString(), "0");
    EXPECT_EQ(hud->Get_CitizenLevelAmount_Text_0().ToString(), "-1");
    EXPECT_EQ(hud->Get_CitizenPointsAmount_Text_0().ToString(), "0/0");
    EXPECT_EQ(hud->Get_CitizenPointsIndicator_Percent_0(), 0.f);
    EXPECT_TRUE(WasScriptMessageReported("Divide by zero"));
}

TEST_F(HudTest, AnAccountDestroyedAfterLinkingReadsZero) {
    PlaceSystems();
    ShowHud();
    // A non-zero credit tells a cleared read from a stale one, which would show "500".
    credit->DisplayedCredit = 500;
    world->DestroyActor(credit);
    EXPECT_EQ(hud->Get_CreditAmount_Text_0().ToString(), "0");
}

TEST_F(HudTest, ShowAchievementSetsTextAndVisibilityEachTime) {
    PlaceSystems();
    ShowHud();
    EXPECT_EQ(hud->AchievementDisplay, ESlateVisibility::Hidden);
    hud->ShowAchievement(Text::FromString("First Upgrade"));
    EXPECT_EQ(hud->AchievementDisplay, ESlateVisibility::Visible);
    // The second call comes while the first text is still shown, and must replace it rather than
    // be ignored.
    hud->ShowAchievement(Text::FromString("Citizen Level 2"));
    EXPECT_EQ(hud->AchievementText.ToString(), "Citizen Level 2");
}

}  // namespace
}  // namespace veska::test

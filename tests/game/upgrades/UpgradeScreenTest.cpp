/*
 * Drives the upgrade terminal's screen in a small test world and checks its page, its labels and
 * the calls it makes on its neighbours. A click goes through the button's delegate to the screen,
 * which changes page or asks the console and the credit account to act. Labels and enabled states
 * come from bound properties, so they must be refreshed before they are read, while page and
 * overlay state are read directly. The recorded call list is shared by the whole fixture, so a
 * test that compares it exactly clears it just before the action.
 */
#include <gtest/gtest.h>

#include "engine/ui/Widget.h"
#include "tests/game/upgrades/UpgradeFixture.h"

namespace veska::test {
namespace {

using game::UpgradePage;

// Tests start on the branch page, with the terminal unlocked but rations and artillery still
// locked.
class UpgradeScreenTest : public UpgradeWorldTest {
protected:
    void SetUp() override {
        UpgradeWorldTest::SetUp();
        screen = MakeScreen();
        // A fatal failure here makes gtest skip the test body, so no test runs on a screen without
        // its widget tree.
        ASSERT_NE(screen->Menus.Get(), nullptr) << "the tree is built";
        // A new screen shows the locked page until the console announces the unlock, so the screen
        // has to exist before this call.
        console->UnlockUpgradeTerminal();
        Calls().clear();
        Calls().clear();
    }
    // Broadcasting skips pointer input and the enabled check, so tests can choose rations or
    // artillery while those buttons are still disabled.
    static void Click(const ObjectRef<Button>& button) { button->OnClicked.Broadcast(); }
    // A widget with its bound properties as the next paint reads them.
    template <class W>
    static W* Fresh(const ObjectRef<W>& widget) {
        widget->RefreshBindings();
        return widget.Get();
    }
    static std::string Shown(const ObjectRef<TextBlock>& text) { return Fresh(text)->Text.ToString(); }
    // Counts from the last Calls().clear(), not from the start of the test.
    static int Plays(const std::string& cue) { return static_cast<int>(CallsWith("cue " + cue).size()); }
    // Frames as the engine loop runs them: the world, the widget delays, the screen's tick.
    void Frames(int count, float step = 0.1f) {
        for (int i = 0; i < count; ++i) {
            world->Tick(step);
            world->TickWidgetLatentActions(step);
            // Ticks whatever `screen` points to; a test that makes another screen must reassign
            // the member first.
            screen->TickWidget(screen->GetCachedGeometry(), step);
        }
    }
    game::UpgradeTerminal_UI* screen = nullptr;
};

TEST_F(UpgradeScreenTest, ConstructionLinksTheScreenAndShowsTheLockedPage) {
    game::UpgradeTerminal_UI* fresh = MakeScreen();
    EXPECT_EQ(fresh->GetPage(), UpgradePage::Locked);
    EXPECT_EQ(fresh->BaseTerminal.Get(), console);
    EXPECT_EQ(console->Screen.Get(), fresh) << "the latest screen replaces the earlier one";
    EXPECT_EQ(fresh->CreditSystem.Get(), credit);
    EXPECT_EQ(fresh->CitizenSystem.Get(), citizens);
    EXPECT_EQ(fresh->FirstPerson.Get(), nullptr) << "no player character here";
    EXPECT_EQ(fresh->CursorVisibility, ESlateVisibility::Hidden);
    EXPECT_EQ(fresh->NotEnoughCreditDisplay, ESlateVisibility::Collapsed);
    EXPECT_FLOAT_EQ(fresh->ColorAndOpacity.R, 0.109804f) << "the whole screen is drawn darkened";
    EXPECT_FLOAT_EQ(fresh->ColorAndOpacity.A, 1.f);
    // The missing player is tolerated silently, whereas a missing console, credit account or
    // citizen system each gives a warning.
    EXPECT_TRUE(CapturedScriptMessages().empty());
}

TEST_F(UpgradeScreenTest, WithoutNeighboursEachLinkWarnsAndTheScreenCarriesOn) {
    // The fixture's pointers were set up for the world destroyed here, so the rest of the test
    // uses only the new world and `lone`.
    World::DestroyWorld(world);
    world = World::CreateWorld("Empty");
    world->BeginPlay();
    ClearCapturedScriptMessages();
    game::UpgradeTerminal_UI* lone = MakeScreen();
    EXPECT_EQ(CapturedScriptMessages().size(), 3u) << "console, credit account and citizen points";
    EXPECT_TRUE(WasScriptMessageReported("Attempted to access index 0 from array of length 0!"));
    Click(lone->UniformButton);
    EXPECT_EQ(lone->TerminalDisplay, "UNIFORM");
    EXPECT_EQ(lone->GetPage(), UpgradePage::Upgrades) << "pages still switch";
    EXPECT_EQ(Shown(lone->CreditDisplay), "CR: 0");
    EXPECT_EQ(Shown(lone->CooldownLevel), "0");
    EXPECT_FALSE(lone->Button_Auto->GetIsEnabled()) << "automation reads level 0";
    // Collapsed by hand so that the check below can only pass if the purchase click itself raises
    // the overlay.
    lone->NotEnoughCreditDisplay = ESlateVisibility::Collapsed;
    Click(lone->Button_CoolDown);
    EXPECT_EQ(lone->NotEnoughCreditDisplay, ESlateVisibility::Visible) << "without a credit account every purchase is short";
}

struct BranchCase {
    const char* button;
    JobType job;
    const char* display;
};

TEST_F(UpgradeScreenTest, BranchButtonsSelectTheBranchOnTheConsole) {
    const BranchCase cases[] = {{"RationButton", JobType::Ration, "RATIONS"},
                                {"ArtilleryButton", JobType::Artillery, "ARTILLERY"},
                                {"UniformButton", JobType::Uniform, "UNIFORM"}};
    // The order is automation, cooldown, quality, so rations read cooldown 4 and quality 2 below.
    rations->UpgradeLevels = {1, 4, 2};
    for (const BranchCase& c : cases) {
        Calls().clear();
        // Returns the screen to the branch page, so the page check proves a real switch in the
        // second and third rounds too.
        screen->ActivateTerminal(JobType::Uniform);
        Click(Cast<Button>(screen->GetWidgetFromName(Name(c.button))));
        EXPECT_EQ(screen->JobSelected, c.job) << c.button;
        EXPECT_EQ(screen->TerminalDisplay, c.display);
        EXPECT_EQ(Shown(screen->TextBlock_33), c.display);
        EXPECT_EQ(console->SelectedTerminal, c.job);
        EXPECT_EQ(screen->GetPage(), UpgradePage::Upgrades);
        EXPECT_EQ(Plays("VE_SFX_UserInterface_Select_Cue"), 1);
    }
    // The loop ended on uniform, so rations must be chosen again before their levels can be read.
    Click(screen->RationButton);
    EXPECT_EQ(Shown(screen->CooldownLevel), "4") << "the levels of the chosen branch";
    // Prices grow by a quarter per level in whole credits: 100, 125, 156, then 195 at level 4.
    EXPECT_EQ(Shown(screen->PurchaseCost_CoolDown), "195");
    EXPECT_EQ(Shown(screen->QualityLevel), "2");

    Click(screen->Button_Back);
    EXPECT_EQ(screen->GetPage(), UpgradePage::Branches);
    EXPECT_EQ(console->SelectedTerminal, JobType::Ration) << "back keeps the selection";
    EXPECT_EQ(screen->TerminalDisplay, "RATIONS");
}

TEST_F(UpgradeScreenTest, OnlyTheFirstUniformChoiceIsTheFirstInteraction) {
    // The handler serves as a probe: it records its own name in Calls() when UpgradeVO fires.
    console->UpgradeVO.AddDynamic(achievements, Name("HandleAllBranchesUnlocked"));
    Click(screen->RationButton);
    Click(screen->ArtilleryButton);
    EXPECT_TRUE(CallsWith("Handle").empty());
    Click(screen->UniformButton);
    Click(screen->UniformButton);
    EXPECT_EQ(CallsWith("Handle"), (Strings{"HandleAllBranchesUnlocked"}));
}

TEST_F(UpgradeScreenTest, APurchaseSpendsThePriceShownBeforeIt) {
    Click(screen->UniformButton);
    credit->AvailableCredit = 100;
    // Drops what choosing the branch recorded, since the next comparison is against the whole
    // list.
    Calls().clear();
    Click(screen->Button_CoolDown);
    // The level rises before the spend, so the price has to be taken beforehand; read afterwards
    // it would be 125 instead of 100.
    EXPECT_EQ(Calls(), (Strings{"citizen AwardCitizenPoints 1", "HandleFirstUpgradeCompleted", "spend 100 active -1",
                                "cue VE_SFX_UserInterface_Upgrade_Cue"}))
        << "the console's purchase, then the spend";
    EXPECT_EQ(credit->AvailableCredit, 0) << "exactly enough is enough";
    EXPECT_EQ(screen->CalculatedCost, 100);
    EXPECT_EQ(Shown(screen->CooldownLevel), "2");
    EXPECT_EQ(Shown(screen->PurchaseCost_CoolDown), "125");
    EXPECT_EQ(Plays("VE_SFX_UserInterface_Upgrade_Cue"), 1);

    credit->AvailableCredit = 1000;
    // Quality has its own level and starts again at 100 although cooldown is already at 2; three
    // steps cost 381 and leave 619.
    for (int i = 0; i < 3; ++i) Click(screen->Button_Quality);
    EXPECT_EQ(credit->AvailableCredit, 1000 - 100 - 125 - 156);
    EXPECT_EQ(Shown(screen->QualityLevel), "4");
    EXPECT_EQ(uniform->UpgradeLevels, (std::vector<int32_t>{1, 2, 4}));
}

TEST_F(UpgradeScreenTest, AutomationIsBoughtOnceAtItsFirstLevel) {
    Click(screen->UniformButton);
    EXPECT_EQ(Shown(screen->AutoLevel), "1");
    EXPECT_EQ(Shown(screen->PurchaseCost_Auto), "3,500") << "prices group their thousands";
    EXPECT_TRUE(screen->TextLEVEL_Auto->IsVisible());
    EXPECT_FALSE(screen->TextLEVEL_AutoUnlocked->IsVisible());
    EXPECT_TRUE(screen->Button_Auto->GetIsEnabled());

    credit->AvailableCredit = 5000;
    Click(screen->Button_Auto);
    EXPECT_EQ(credit->AvailableCredit, 1500);
    EXPECT_TRUE(uniform->CanAutomate);
    EXPECT_EQ(Shown(screen->AutoLevel), "");
    EXPECT_EQ(Shown(screen->PurchaseCost_Auto), "");
    EXPECT_FALSE(screen->TextLEVEL_Auto->IsVisible());
    EXPECT_TRUE(screen->TextLEVEL_AutoUnlocked->IsVisible());
    EXPECT_FALSE(screen->Button_Auto->GetIsEnabled());
    EXPECT_EQ(screen->AutoCost, 3500) << "the last price stays cached";
}

TEST_F(UpgradeScreenTest, AShortBalanceShowsTheOverlayForOneSecond) {
    Click(screen->UniformButton);
    // One credit below the level 1 price of 100, the closest balance that must be refused.
    credit->AvailableCredit = 99;
    Calls().clear();
    Click(screen->Button_CoolDown);
    EXPECT_EQ(screen->NotEnoughCreditDisplay, ESlateVisibility::Visible);
    EXPECT_EQ(Calls(), (Strings{"cue VE_SFX_UserInterface_NotEnoughCredits_Cue"})) << "nothing bought, nothing spent";
    Frames(5);
    // A second refusal at 0.5 s plays the cue again but must not restart the wait, or the overlay
    // would last until 1.5 s.
    Click(screen->Button_Quality);
    EXPECT_EQ(Plays("VE_SFX_UserInterface_NotEnoughCredits_Cue"), 2);
    // Nine frames of 0.1 s have now passed, so the overlay is still up at 0.9 s and falls on the
    // tenth.
    Frames(4);
    EXPECT_EQ(screen->NotEnoughCreditDisplay, ESlateVisibility::Visible);
    Frames(1);
    EXPECT_EQ(screen->NotEnoughCreditDisplay, ESlateVisibility::Collapsed) << "1 s after the first refusal, not the second";
    EXPECT_EQ(credit->AvailableCredit, 99);
    EXPECT_EQ(Shown(screen->CooldownLevel), "1");
}

TEST_F(UpgradeScreenTest, APurchaseForABranchWithoutWorkstationSpendsNothing) {
    console->RationTerminal = nullptr;
    Click(screen->RationButton);
    EXPECT_EQ(Shown(screen->PurchaseCost_CoolDown), "100") << "priced at the base cost";
    // Well above the price of 100, so it is the absent workstation that stops the purchase and not
    // the balance.
    credit->AvailableCredit = 500;
    Calls().clear();
    Click(screen->Button_CoolDown);
    EXPECT_EQ(credit->AvailableCredit, 500);
    EXPECT_TRUE(Calls().empty()) << "no point, no spend, no cue";
    EXPECT_EQ(Plays("VE_SFX_UserInterface_Upgrade_Cue"), 0);
}

TEST_F(UpgradeScreenTest, TheMoveOnPageStaysOnceShown) {
    Click(screen->UniformButton);
    screen->ActivateTerminal(JobType::Ration);
    EXPECT_EQ(screen->GetPage(), UpgradePage::Branches) << "an unlock returns to the branch choice";
    // Called by its spaced name, as a script would; the console passes the change on to its linked
    // screen.
    console->CallFunctionByName("Move To Next Area");
    EXPECT_EQ(screen->GetPage(), UpgradePage::MoveOn);
    // An unlock normally leads to the branch page, so this shows that the move-on page overrides
    // it.
    console->UnlockUpgradeTerminal();
    EXPECT_EQ(screen->GetPage(), UpgradePage::MoveOn);
}

TEST_F(UpgradeScreenTest, CountersShowTheDisplayedCreditAndTheCitizenPoints) {
    // Differs from the displayed credit on purpose: a label bound to the wrong field would read
    // 50.
    credit->AvailableCredit = 50;
    credit->DisplayedCredit = 12000;
    citizens->IndependentCitizenPoints = 7;
    EXPECT_EQ(Shown(screen->CreditDisplay), "CR: 12000") << "the animated counter, no separator";
    EXPECT_EQ(Shown(screen->CitizenPoints), "CP: 7");
    credit->DisplayedCredit = -5;
    EXPECT_EQ(Shown(screen->CreditDisplay), "CR: -5");
}

TEST_F(UpgradeScreenTest, LockedBranchButtonsFollowTheUnlockFlags) {
    EXPECT_TRUE(Fresh(screen->UniformButton)->GetIsEnabled());
    EXPECT_FALSE(Fresh(screen->RationButton)->GetIsEnabled());
    EXPECT_FALSE(Fresh(screen->ArtilleryButton)->GetIsEnabled());
    // Sets one flag only; the refreshed buttons show that artillery does not open along with
    // rations.
    console->UnlockRations();
    EXPECT_TRUE(Fresh(screen->RationButton)->GetIsEnabled());
    EXPECT_FALSE(Fresh(screen->ArtilleryButton)->GetIsEnabled());
}

TEST_F(UpgradeScreenTest, WithoutAPlayerTheCursorSitsAtTheOrigin) {
    auto* slot = Cast<CanvasPanelSlot>(screen->MouseCursor->Slot.Get());
    ASSERT_NE(slot, nullptr);
    // Moved off the origin first, so the zeros below prove that the tick writes the position.
    slot->SetPosition({40.f, 50.f});
    Frames(1);
    EXPECT_FLOAT_EQ(slot->LayoutData.Offsets.Left, 0.f);
    EXPECT_FLOAT_EQ(slot->LayoutData.Offsets.Top, 0.f);
}

TEST_F(UpgradeScreenTest, TheCursorFollowsThePlayersLastHitOnAnyScreen) {
    auto* player = Spawn<game::FirstPersonCharacter>("Player", {0.f, 5000.f, 100.f});
    world->PossessPlayer();
    // The player link is made at construction, so the screen from SetUp has none and a new one is
    // needed after the player is possessed.
    game::UpgradeTerminal_UI* aimed = MakeScreen();
    ASSERT_EQ(aimed->FirstPerson.Get(), player);
    screen = aimed;
    player->WidgetInteraction->LastLocalHitLocation = {320.f, 240.5f};
    Frames(1);
    auto* slot = Cast<CanvasPanelSlot>(aimed->MouseCursor->Slot.Get());
    EXPECT_FLOAT_EQ(slot->LayoutData.Offsets.Left, 320.f) << "unchanged: no offset, scale or clamp";
    EXPECT_FLOAT_EQ(slot->LayoutData.Offsets.Top, 240.5f);
    EXPECT_FLOAT_EQ(slot->LayoutData.Offsets.Right, 36.f) << "the size stays";
}

}  // namespace
}  // namespace veska::test

// The screens with their trees: pages, stage buttons, rings on their dynamic materials, bound
// displays and the aim cursor.
#include <gtest/gtest.h>

#include "engine/ui/WidgetComponent.h"
#include "tests/game/terminal_screens/ScreenFixture.h"

namespace veska::test {
namespace {

// Pages by index: 0 locked, 1 unlock, 2 jobs, 3 delivered, 4 move on.
template <class Screen>
int32_t Page(const Screen& screen) {
    return screen.PageSwitcher->GetActiveWidgetIndex();
}

// Re-reads every binding of the tree, as drawing does for the widgets of the page on show.
void RefreshBindings(UserWidget& screen) {
    // Without this a bound widget keeps its earlier value, even after the member behind it has
    // changed.
    screen.Tree->ForEachWidget([](Widget& w) { w.RefreshBindings(); });
}

// Dereferences the material, so the reference passed in must not be null.
float Decimal(const ObjectRef<MaterialInstanceDynamic>& material) { return material->GetScalarParameterValue(Name("Decimal")); }

TEST_F(ScreenATest, AFreshScreenShowsTheLockedPageWithEverythingHiddenButTheLock) {
    // ASSERT, since the lines below go through the tree's widgets and would dereference null
    // without it.
    ASSERT_NE(screen->PageSwitcher.Get(), nullptr) << "the tree comes from content/ui/TerminalA_UI.json";
    RefreshBindings(*screen);
    EXPECT_EQ(Page(*screen), 0);
    EXPECT_EQ(screen->NotEnoughCreditOverlay->GetVisibility(), ESlateVisibility::Hidden);
    EXPECT_EQ(screen->MouseCursor->GetVisibility(), ESlateVisibility::Hidden);
    EXPECT_EQ(screen->AutoLocked->GetVisibility(), ESlateVisibility::Visible);
    EXPECT_EQ(screen->Automate_DisabledButton->GetVisibility(), ESlateVisibility::Collapsed);
    EXPECT_EQ(screen->Automate_EnabledButton->GetVisibility(), ESlateVisibility::Collapsed);
    EXPECT_TRUE(screen->Job_1->GetIsEnabled());
    EXPECT_FALSE(screen->Job_2->GetIsEnabled());
    EXPECT_FALSE(screen->Job_3->GetIsEnabled());
    // Each ring on its own dynamic material, full, hidden; ring 0 selected.
    ASSERT_EQ(screen->ProgressMaterials.size(), 3u);
    for (Image* ring : {screen->ProgressBar_Stage1.Get(), screen->ProgressBar_Stage2.Get(), screen->ProgressBar_Stage3.Get()})
        EXPECT_EQ(ring->GetVisibility(), ESlateVisibility::Hidden);
    // Materials count from 0 and the rings from 1, so entry 1 belongs to ProgressBar_Stage2. The
    // same object is expected, not an equal copy.
    EXPECT_EQ(screen->ProgressMaterials[1].Get(), screen->ProgressBar_Stage2->GetDynamicMaterial());
    for (const auto& m : screen->ProgressMaterials) EXPECT_FLOAT_EQ(Decimal(m), 1.f);
    EXPECT_EQ(screen->SelectedProgressMat.Get(), screen->ProgressMaterials[0].Get());
    // Bound texts replace the designed ones.
    EXPECT_EQ(screen->CreditCounter->GetText().ToString(), "CR: 0");
    EXPECT_EQ(screen->CitizenPoints->GetText().ToString(), "CP: 0");
    EXPECT_EQ(screen->TextBlock_0->GetText().ToString(), "") << "nothing writes CooldownText";
    EXPECT_EQ(screen->DeliveredAmount->GetText().ToString(), "");
}

TEST_F(ScreenATest, TheUnlockThenEachStageMovesTheEnabledButtonAndTheSelectedRing) {
    // Three stages of length 1, so that the fill equals the time spent: 1 - remaining / length.
    terminal->Process = {Stage("Wash", 1.f), Stage("Press", 1.f), Stage("Fold", 1.f)};
    screen->ShowUnlock();
    EXPECT_EQ(Page(*screen), 1);
    credit->AvailableCredit = 40;
    screen->OnActivateClicked();
    EXPECT_EQ(Page(*screen), 2);

    screen->OnJob1Clicked();
    EXPECT_EQ(screen->ProgressBar_Stage1->GetVisibility(), ESlateVisibility::Visible);
    // Five frames of 0.1 leave 0.5 of 1, a fill of 0.5.
    for (int i = 0; i < 5; ++i) Frame(0.1f);
    // Brings the ring up to date with the countdown but does not advance it, otherwise the fill
    // would be 0.6.
    screen->Tick({}, 0.1f);
    EXPECT_NEAR(Decimal(screen->ProgressMaterials[0]), 0.5f, 1e-4f);
    // Makes 1.1 in total, one frame beyond the nominal ten, so rounding in the sum of 0.1 steps
    // cannot leave the stage unfinished.
    for (int i = 0; i < 6; ++i) Frame(0.1f);  // the stage ends: ring hidden, next stage
    EXPECT_EQ(screen->CurrentJobIndex, 1);
    EXPECT_FALSE(screen->Job_1->GetIsEnabled());
    EXPECT_TRUE(screen->Job_2->GetIsEnabled());
    EXPECT_EQ(screen->ProgressBar_Stage1->GetVisibility(), ESlateVisibility::Hidden);
    EXPECT_EQ(screen->ProgressBar_Stage2->GetVisibility(), ESlateVisibility::Hidden) << "shown by the next press";
    EXPECT_EQ(screen->SelectedProgressMat.Get(), screen->ProgressMaterials[1].Get());
    for (const auto& m : screen->ProgressMaterials) EXPECT_FLOAT_EQ(Decimal(m), 0.f) << "A resets every ring";

    // Past the buttons: none enabled, nothing selected.
    screen->UpdateNextJob(3);
    for (Button* b : {screen->Job_1.Get(), screen->Job_2.Get(), screen->Job_3.Get()}) EXPECT_FALSE(b->GetIsEnabled());
    EXPECT_EQ(screen->SelectedProgressMat.Get(), nullptr);
    // Index 3 matches none of the three rings, so asking for visibility must show nothing.
    screen->ToggleRingVisibility(true);
    for (Image* r : {screen->ProgressBar_Stage1.Get(), screen->ProgressBar_Stage2.Get(), screen->ProgressBar_Stage3.Get()})
        EXPECT_EQ(r->GetVisibility(), ESlateVisibility::Hidden);
    // The same index again: that button ends enabled, its ring hidden.
    screen->UpdateNextJob(2);
    screen->ToggleRingVisibility(true);
    // Old and new index are the same here, so the old button and ring must be switched off before
    // the new button is enabled. In the other order Job_3 would end disabled.
    screen->UpdateNextJob(2);
    EXPECT_TRUE(screen->Job_3->GetIsEnabled());
    EXPECT_EQ(screen->ProgressBar_Stage3->GetVisibility(), ESlateVisibility::Hidden);
}

TEST_F(ScreenBTest, TheDeliveredPageReturnsToTheJobPageButTheMoveOnPageStays) {
    screen->ShowSmiley(20);
    EXPECT_EQ(Page(*screen), 3);
    // Long enough for the delivered page's timed return to run out.
    Frame(1.1f);
    EXPECT_EQ(Page(*screen), 2);
    screen->ShowSmiley(20);
    // Called while the return from page 3 is still pending, which is the case that could bring
    // page 2 back.
    screen->MoveToNextArea();
    EXPECT_EQ(Page(*screen), 4);
    Frame(1.1f);
    EXPECT_EQ(Page(*screen), 4) << "a pending delivered page does not bring the job page back";
    // After the move the amount is still written to CreditText, but the page read afterwards
    // remains 4.
    screen->ShowSmiley(30);  // a later automated payment
    Frame(1.1f);
    EXPECT_EQ(Page(*screen), 4);
    EXPECT_EQ(screen->CreditText.ToString(), "+30 CR");
}

TEST_F(ScreenCTest, ThePriceTextIsEmptyUntilTheWorkstationWritesIt) {
    RefreshBindings(*screen);
    EXPECT_EQ(screen->TextBlock_68->GetText().ToString(), "");
    terminal->TerminalUnlockCost = 1000;
    // Setting the cost does not change the display by itself. This call writes the bound text, and
    // the refresh after it carries the text to the widget.
    terminal->UpdateUnlockCostUI();
    RefreshBindings(*screen);
    EXPECT_EQ(screen->TextBlock_68->GetText().ToString(), "1000");
}

TEST_F(ScreenATest, TheCursorSitsAtTheOriginWhileNoPlayerIsLinked) {
    auto* slot = Cast<CanvasPanelSlot>(screen->MouseCursor->Slot.Get());
    // Moved away first, so that finding it at the origin proves that Tick wrote the position.
    slot->SetPosition({300.f, 200.f});
    screen->Tick({}, 0.1f);
    EXPECT_EQ(slot->GetPosition(), (Vector2D{0.f, 0.f}));
}

}  // namespace
}  // namespace veska::test

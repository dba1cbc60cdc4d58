// The progress rings: the fill of the selected ring from the workstation's countdown, its
// divide-by-zero, the reset values of A against B and C, and selecting an entry out of range.
#include <gtest/gtest.h>

#include "engine/world/Assets.h"
#include "tests/game/terminal_screens/ScreenFixture.h"

namespace veska::test {
namespace {

// A ring material of the screen's own (used asset 5), appended and selected.
template <class Screen>
MaterialInstanceDynamic* SelectNewRing(Screen& screen) {
    auto* material = MaterialInstanceDynamic::Create(GetUsedAsset<MaterialInterface>(Screen::StaticClass(), 5), &screen);
    screen.AddProgressMats(material);
    screen.SetSelectedMat(static_cast<int32_t>(screen.ProgressMaterials.size()) - 1);
    return material;
}

float Decimal(MaterialInstanceDynamic* material) { return material->GetScalarParameterValue(Name("Decimal")); }

TEST_F(ScreenATest, TheSelectedRingFillsFromTheCountdownUnclamped) {
    MaterialInstanceDynamic* ring = SelectNewRing(*screen);
    const std::tuple<float, float, float> cases[] = {{4.f, 1.f, 0.75f}, {4.f, 4.f, 0.f}, {4.f, 0.f, 1.f}, {4.f, -1.f, 1.25f}, {4.f, 5.f, -0.25f}};
    for (const auto& [length, remaining, fill] : cases) {
        terminal->TimeForProcess = length;
        terminal->CurrentDelayTime = remaining;
        screen->DriveProgressRing();
        EXPECT_FLOAT_EQ(Decimal(ring), fill) << remaining << " of " << length;
        EXPECT_FLOAT_EQ(screen->RemainingTime, remaining);
    }
    EXPECT_TRUE(CapturedScriptMessages().empty());
}

TEST_F(ScreenBTest, AStageOfNoLengthWarnsEveryFrameAndShowsTheRingFull) {
    MaterialInstanceDynamic* ring = SelectNewRing(*screen);
    terminal->TimeForProcess = 0.f;
    terminal->CurrentDelayTime = 3.f;
    screen->Tick({}, 0.1f);
    screen->Tick({}, 0.1f);
    EXPECT_FLOAT_EQ(Decimal(ring), 1.f);
    ASSERT_EQ(CapturedScriptMessages().size(), 2u);
    EXPECT_TRUE(WasScriptMessageReported("Divide by zero"));

    // Unlinked: nothing to read, the same warning and a full ring.
    screen->TerminalBase = nullptr;
    ClearCapturedScriptMessages();
    screen->DriveProgressRing();
    EXPECT_FLOAT_EQ(screen->RemainingTime, 0.f);
    EXPECT_TRUE(WasScriptMessageReported("Divide by zero"));
}

TEST_F(ScreenATest, ResettingWritesZeroOnAAndOneOnBAndC) {
    MaterialInstanceDynamic* a = SelectNewRing(*screen);
    a->SetScalarParameterValue(Name("Decimal"), 0.5f);
    screen->ResetAllProgressToZero();
    EXPECT_FLOAT_EQ(Decimal(a), 0.f);

    auto* b = Cast<game::TerminalB_UI>(Spawn<game::TerminalB>("B")->ScreenWidget->GetUserWidgetObject());
    auto* c = Cast<game::TerminalC_UI>(Spawn<game::TerminalC>("C")->ScreenWidget->GetUserWidgetObject());
    MaterialInstanceDynamic* bRing = SelectNewRing(*b);
    MaterialInstanceDynamic* cRing = SelectNewRing(*c);
    b->ResetAllProgressToZero();
    c->ResetAllProgressToZero();
    EXPECT_FLOAT_EQ(Decimal(bRing), 1.f);
    EXPECT_FLOAT_EQ(Decimal(cRing), 1.f);
    // The next stage on B: only the newly selected ring goes to 0.
    b->UpdateNextJob(static_cast<int32_t>(b->ProgressMaterials.size()) - 1);
    EXPECT_FLOAT_EQ(Decimal(bRing), 0.f);
}

TEST_F(ScreenCTest, SelectingPastTheMaterialsReportsAndSelectsNone) {
    SelectNewRing(*screen);
    ClearCapturedScriptMessages();
    screen->UpdateNextJob(7);
    EXPECT_EQ(screen->SelectedProgressMat.Get(), nullptr);
    EXPECT_EQ(screen->CurrentJobIndex, 7);
    EXPECT_TRUE(WasScriptMessageReported("Attempted to access index 7 from array of length 4!"));
    EXPECT_EQ(Cues(), (std::vector<std::string>{"VE_SFX_UserInterface_SecondStageComplete_Cue"})) << "the cue still plays";
    screen->UpdateProgressPercentage(0.3f);  // nothing selected: nothing written, nothing reported
    EXPECT_EQ(CapturedScriptMessages().size(), 1u);
}

}  // namespace
}  // namespace veska::test

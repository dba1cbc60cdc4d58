#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/CpuCanvas.h"
#include "engine/ui/WidgetPng.h"
#include "tests/game/PaintedPixels.h"
#include "tests/game/upgrades/UpgradeFixture.h"
#include "TestFolder.h"

namespace veska::test {
namespace {

// Each page of the screen painted at its draw size, written next to the other test output
// (veska_upgrade_<page>.png in the temporary folder) for a look, and compared by region.
class UpgradeScreenPagesTest : public UpgradeWorldTest {
protected:
    void SetUp() override {
        UpgradeWorldTest::SetUp();
        screen = MakeScreen();
        credit->DisplayedCredit = 4200;
        citizens->IndependentCitizenPoints = 3;
    }
    std::unique_ptr<CpuCanvas> Paint(const std::string& name) {
        auto canvas = std::make_unique<CpuCanvas>(1000, 500);
        RenderWidget(*screen, *canvas);
        EXPECT_TRUE(canvas->WritePng((TestFolder("upgrade-pages") / (name + ".png")).string()));
        return canvas;
    }
    game::UpgradeTerminal_UI* screen = nullptr;
};

TEST_F(UpgradeScreenPagesTest, EveryPageDrawsItsOwnContent) {
    const auto locked = Paint("locked");
    console->UnlockUpgradeTerminal();
    const auto branches = Paint("branches");
    console->UnlockRations();
    const auto rationOpen = Paint("branches_ration_open");
    screen->OnUniformClicked();
    const auto upgrades = Paint("upgrades");
    screen->NotEnoughCredit();
    const auto shortOfCredit = Paint("not_enough_credit");
    screen->MoveToNextArea();
    const auto moveOn = Paint("move_on");

    // The middle band holds each page's own title or buttons.
    EXPECT_GT(Differing(*locked, *branches, 0, 140, 1000, 360), 5000);
    EXPECT_GT(Differing(*branches, *upgrades, 0, 140, 1000, 360), 5000);
    EXPECT_GT(Differing(*upgrades, *shortOfCredit, 0, 140, 1000, 360), 5000) << "the overlay lies over the buttons";
    EXPECT_GT(Differing(*locked, *moveOn, 126, 300, 877, 404), 500) << "two titles on the same background";
    EXPECT_EQ(Differing(*locked, *moveOn, 0, 0, 1000, 290), 0) << "the move-on page reuses the locked background";
    // Unlocking the ration workstation swaps only the ration button's locked look.
    EXPECT_GT(Differing(*branches, *rationOpen, 400, 149, 598, 347), 1000);
    EXPECT_EQ(Differing(*branches, *rationOpen, 0, 0, 399, 500), 0);
    EXPECT_EQ(Differing(*branches, *rationOpen, 600, 0, 1000, 500), 0);
}

TEST_F(UpgradeScreenPagesTest, TheCursorIsDrawnOnlyWhileSomethingIsInTheBox) {
    const auto hidden = Paint("cursor_hidden");
    screen->CursorVisibility = ESlateVisibility::HitTestInvisible;
    const auto shown = Paint("cursor_shown");
    EXPECT_GT(Differing(*hidden, *shown, 0, 0, 36, 57), 100) << "the cursor image at the origin";
    EXPECT_EQ(Differing(*hidden, *shown, 40, 60, 1000, 500), 0);
}

// After a paint of the upgrade page with the overlay up: the branch name turned a quarter to read
// from bottom to top about its box's centre, and the overlay's "NOT ENOUGH Cr" centred over it all.
TEST_F(UpgradeScreenPagesTest, TheBranchNameReadsUpwardAndTheOverlaySaysNotEnoughCr) {
    console->UnlockUpgradeTerminal();
    screen->OnUniformClicked();
    screen->NotEnoughCredit();
    Paint("branch_name_and_overlay");
    const Geometry& name = screen->GetWidgetFromName(Name("TextBlock_33"))->GetCachedGeometry();
    const Vector2D along = name.LocalToAbsolute({1.f, 0.f}) - name.LocalToAbsolute({0.f, 0.f});
    EXPECT_NEAR(along.X, 0.f, 1e-4f);
    EXPECT_NEAR(along.Y, -1.f, 1e-4f) << "the text runs upward";
    const Vector2D centre = name.LocalToAbsolute(name.Size * 0.5f);
    EXPECT_NEAR(centre.X, 0.f + 322.26712f / 2.f, 0.01f) << "turned about its centre";
    EXPECT_NEAR(centre.Y, 148.97725f + 252.79434f / 2.f, 0.01f);

    auto* text = Cast<TextBlock>(screen->GetWidgetFromName(Name("TextBlock_1")));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText().ToString(), "NOT ENOUGH Cr");
    EXPECT_EQ(text->Justification, ETextJustify::Center);
    for (const Widget* w = text; w && w != screen->GetRootWidget(); w = w->GetParent())
        EXPECT_TRUE(w->IsVisible()) << w->GetName() << " hides the overlay's text";
}

}  // namespace
}  // namespace veska::test

/*
 * Draws on the CPU and reads pixels back, as linear floats or as 8-bit sRGB. Two tests fill a
 * DrawList by hand to pin down blending, clipping and rotation; the others send widgets through
 * RenderWidget. The last compares a whole widget tree with a stored PNG, allowing small
 * differences, and then checks a few pixels whose colours follow from the tree's layout.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/object/Class.h"
#include "engine/render/CpuCanvas.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/BoxPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/WidgetPng.h"
#include "TestFolder.h"

using namespace veska;

namespace {

// SetUp runs before each test, so the reflected types are registered before NewObject is called,
// and the tests' objects share one package as their outer.
class CpuCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessDeferredRegistrations();
        outer = FindOrCreatePackage("/Temp/CpuCanvasTest");
    }
    Object* outer = nullptr;
};

TEST_F(CpuCanvasTest, BlendsInLinearSpaceAndShowsSrgb) {
    CpuCanvas canvas(4, 4, {0.f, 0.f, 0.f, 1.f});
    DrawList list;
    list.AddRect(Affine2D{}, {0, 0}, {2, 4}, {1.f, 1.f, 1.f, 0.5f});   // half white over black
    list.AddRect(Affine2D{}, {2, 0}, {2, 4}, {0.5f, 0.f, 2.f, 1.f});   // out-of-range channels clamp on display
    canvas.Draw(list);
    // White at alpha 0.5 over black is linear 0.5, shown as 188; blending the encoded values
    // instead would show about 128.
    EXPECT_NEAR(canvas.LinearAt(0, 0).R, 0.5f, 1e-6f);
    EXPECT_EQ(canvas.At(0, 0).R, 188);  // linear 0.5 in sRGB
    EXPECT_EQ(canvas.At(3, 3), (Color{188, 0, 255, 255}));
}

TEST_F(CpuCanvasTest, ClipsAndTransformsApply) {
    CpuCanvas canvas(20, 20);
    DrawList list;
    list.PushClip(Affine2D::Translation({5, 5}), {10, 10});
    list.AddRect(Affine2D::Translation({0, 0}), {0, 0}, {20, 20}, {1, 0, 0, 1});  // cut to the clip
    list.PopClip();
    // The product turns the bar first and then shifts it. In the other order the shift would be
    // turned as well, and the bar would land left of x = 0, off the canvas.
    list.AddRect(Affine2D::Translation({10, 0}) * Affine2D::Rotation(90.f), {0, 0}, {4, 2}, {0, 1, 0, 1});
    canvas.Draw(list);
    // The clip covers 5 to 14 both ways, so these four points lie just outside and just inside two
    // opposite corners.
    EXPECT_EQ(canvas.At(4, 4).R, 0);
    EXPECT_EQ(canvas.At(5, 5).R, 255);
    EXPECT_EQ(canvas.At(14, 14).R, 255);
    EXPECT_EQ(canvas.At(15, 15).R, 0);
    // Turned a quarter clockwise about (10, 0): the 4 x 2 bar now runs down, left of x = 10.
    EXPECT_EQ(canvas.At(9, 3).G, 255);
    EXPECT_EQ(canvas.At(11, 1).G, 0);
}

TEST_F(CpuCanvasTest, RadialFillMaterialShowsTheRingFilledByItsParameter) {
    auto* material = NewObject<Material>(outer);
    // Names the scalar parameter that sets how much of the ring is filled; the loop below changes
    // it under the same name.
    material->StandInFillParameter = Name("Decimal");
    auto* ring = NewObject<Image>(outer);
    ring->Brush.ResourceObject = material;
    ring->ColorAndOpacity = {1.f, 0.f, 0.f, 1.f};
    // Comes after the brush has its material, since the instance is made from it. The image then
    // draws with this instance, so a changed parameter shows at the next RenderWidget.
    MaterialInstanceDynamic* mid = ring->GetDynamicMaterial();
    ASSERT_NE(mid, nullptr);
    // Points on the ring: a quarter turn clockwise from the top is the right-hand side.
    struct Case { float fill; bool topRight, right, bottomLeft; };
    // Fill is a share of a full turn: 0.2 is 72 degrees, past the top-right point at 45 but short
    // of the right one at 90, while 0.3 is 108 and passes both. The bottom-left point lies at 225.
    // Values above 1 act as full, those below 0 as empty.
    const Case cases[] = {{0.f, false, false, false}, {0.2f, true, false, false}, {0.3f, true, true, false},
                          {1.f, true, true, true}, {2.4f, true, true, true}, {-1.f, false, false, false}};
    for (const Case& c : cases) {
        mid->SetScalarParameterValue(Name("Decimal"), c.fill);
        // A new canvas for each case, or the ring lit by an earlier fill would remain under a
        // smaller one.
        CpuCanvas canvas(100, 100, {0.f, 0.f, 0.f, 1.f});
        RenderWidget(*ring, canvas);
        auto lit = [&](int x, int y) { return canvas.At(x, y).R > 200; };
        EXPECT_EQ(lit(78, 22), c.topRight) << c.fill;
        EXPECT_EQ(lit(94, 50), c.right) << c.fill;
        EXPECT_EQ(lit(22, 78), c.bottomLeft) << c.fill;
        EXPECT_GT(canvas.At(22, 78).R, 0) << "the unfilled ring shows faintly";
        EXPECT_EQ(canvas.At(50, 50).R, 0) << "the middle is clear";
        EXPECT_EQ(canvas.At(78, 22).G, 0) << "tinted by the image colour";
    }
}

// A small tree with each kind of leaf: the golden image guards the renderer.
CanvasPanel* MakeTestTree(Object* outer) {
    auto* root = NewObject<CanvasPanel>(outer);
    // Added first, so that the other children are drawn over it; the anchors from 0 to 1 with no
    // margin stretch it over the whole canvas.
    auto* background = NewObject<Image>(outer);
    background->ColorAndOpacity = {0.05f, 0.08f, 0.12f, 1.f};
    root->AddChildToCanvas(background)->LayoutData = {Margin(0.f), Anchors(0.f, 0.f, 1.f, 1.f), {0, 0}};

    auto* texture = NewObject<Texture2D>(outer);
    std::vector<Color> checker;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) checker.push_back((x + y) % 2 ? Color{230, 120, 20, 255} : Color{30, 30, 200, 255});
    texture->SetPixels(8, 8, checker);
    auto* picture = NewObject<Image>(outer);
    picture->Brush.ResourceObject = texture;
    CanvasPanelSlot* pictureSlot = root->AddChildToCanvas(picture);
    // 8 texels over 64 pixels from x = 10: square 0 covers 10 to 17 and square 1 covers 18 to 25,
    // so x = 12 and x = 20 fall in different squares.
    pictureSlot->SetPosition({10, 10});
    pictureSlot->SetSize({64, 64});

    auto* title = NewObject<TextBlock>(outer);
    title->Text = Text::FromString("VESKA");
    title->Font.Size = 20;
    title->ColorAndOpacity = {1.f, 0.27451f, 0.f, 1.f};
    CanvasPanelSlot* titleSlot = root->AddChildToCanvas(title);
    titleSlot->SetPosition({90, 12});
    titleSlot->SetSize({140, 30});

    auto* row = NewObject<HorizontalBox>(outer);
    CanvasPanelSlot* rowSlot = root->AddChildToCanvas(row);
    // Stretched along the bottom edge: the row starts 50 above it, at y = 90 on a canvas 140 high.
    rowSlot->LayoutData = {{10, -50, 10, 40}, Anchors(0.f, 1.f, 1.f, 1.f), {0, 0}};
    for (const char* caption : {"Yes", "No"}) {
        auto* button = NewObject<Button>(outer);
        auto* label = NewObject<TextBlock>(outer);
        label->Text = Text::FromString(caption);
        label->Font.Size = 12;
        label->ColorAndOpacity = {0.01f, 0.01f, 0.01f, 1.f};
        button->SetContent(label);
        HorizontalBoxSlot* slot = row->AddChildToHorizontalBox(button);
        slot->SetPadding(Margin(4.f));
        // Equal fill weights, so the two buttons share the row's width evenly whatever their
        // captions.
        slot->SetSize({1.f, ESlateSizeRule::Fill});
    }

    auto* bar = NewObject<ProgressBar>(outer);
    // The bar is 140 wide from x = 90, so its fill ends at 90 + 84 = 174, between the spot checks
    // at 100 and 225.
    bar->Percent = 0.6f;
    bar->FillColorAndOpacity = {0.032366f, 0.698978f, 0.947307f, 1.f};
    CanvasPanelSlot* barSlot = root->AddChildToCanvas(bar);
    barSlot->SetPosition({90, 50});
    barSlot->SetSize({140, 10});

    auto* turned = NewObject<TextBlock>(outer);
    turned->Text = Text::FromString("UP");
    turned->Font.Size = 10;
    turned->Justification = ETextJustify::Center;
    turned->SetRenderAngle(-90.f);
    CanvasPanelSlot* turnedSlot = root->AddChildToCanvas(turned);
    turnedSlot->SetPosition({216, 66});
    turnedSlot->SetSize({40, 20});
    return root;
}

TEST_F(CpuCanvasTest, TestTreeMatchesTheGoldenImage) {
    CanvasPanel* tree = MakeTestTree(outer);
    CpuCanvas canvas(240, 140);
    RenderWidget(*tree, canvas);
    const std::string golden = std::string(VESKA_TEST_DATA_DIR) + "/render/widget_tree.png";
    const std::string actual = (veska::test::TestFolder("cpu-canvas") / "widget_tree.png").string();
    // Written before any comparison, so a failing run leaves its picture to look at.
    ASSERT_TRUE(canvas.WritePng(actual));
    // With the variable set, the stored image is replaced and then read back below, so such a run
    // compares the picture with itself.
    if (std::getenv("VESKA_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
        ASSERT_TRUE(canvas.WritePng(golden));
    }
    int w = 0, h = 0;
    std::vector<Color> expected;
    ASSERT_TRUE(ReadPng(golden, w, h, expected)) << "missing golden image " << golden;
    // The loop below uses one index for both pixel arrays, so a size mismatch has to end the test
    // here.
    ASSERT_EQ(w, canvas.Width());
    ASSERT_EQ(h, canvas.Height());
    const std::vector<Color> pixels = canvas.ToSrgb8();
    int differing = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Color& a = pixels[i];
        const Color& b = expected[i];
        // The channel that differs most decides, so a shift in one colour is not averaged away by
        // the others.
        const int d = std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B), std::abs(a.A - b.A)});
        if (d > 8) ++differing;
    }
    // A few edge pixels may move with the FreeType version; the picture may not.
    EXPECT_LE(differing, static_cast<int>(pixels.size() / 200)) << "see " << actual;
    // Spot checks that hold whatever the golden file: the picture's corner and the bar's fill.
    EXPECT_GT(canvas.At(12, 12).B, 180);  // a blue square of the checker, magnified 8 times
    EXPECT_GT(canvas.At(20, 12).R, 200);  // the orange one beside it
    EXPECT_GT(canvas.At(100, 55).B, 200);   // filled part of the bar
    EXPECT_LT(canvas.At(225, 55).B, 100);   // unfilled part
}

}  // namespace

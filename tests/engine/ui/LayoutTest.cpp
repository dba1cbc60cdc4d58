/*
 * Builds small trees of panels and images, arranges them in a parent of a given size and compares
 * the rectangles with numbers worked out by hand. Sized supplies children with a known desired
 * size, Rects runs the arrangement and ExpectRect compares position and size. The parent has an
 * identity transform, so positions read straight in its units. Where scale, order or the render
 * transform matters, tests call ArrangeChildren themselves and look at the geometry.
 */
#include <gtest/gtest.h>

#include "engine/object/Class.h"
#include "engine/ui/BoxPanel.h"
#include "engine/ui/CanvasPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScaleBox.h"
#include "engine/ui/WidgetSwitcher.h"
#include "engine/ui/WrapBox.h"

using namespace veska;

namespace {

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessDeferredRegistrations();
        outer = FindOrCreatePackage("/Temp/LayoutTest");
    }
    template <class T>
    T* Make() { return NewObject<T>(outer); }
    // The brush's image size is what an image reports as its desired size, so this sets how much
    // room the child asks for.
    Image* Sized(float w, float h) {
        auto* image = Make<Image>();
        image->Brush.ImageSize = {w, h};
        return image;
    }
    // The rectangle (position, size) of each arranged child, in the parent's units.
    static std::vector<std::pair<Vector2D, Vector2D>> Rects(const Widget& panel, Vector2D size) {
        std::vector<ArrangedWidget> arranged;
        panel.ArrangeChildren(Geometry{size, Affine2D{}}, arranged);
        std::vector<std::pair<Vector2D, Vector2D>> out;
        for (const ArrangedWidget& a : arranged) out.push_back({a.geometry.Transform.Apply({0, 0}), a.geometry.Size});
        return out;
    }
    Object* outer = nullptr;
};

// The hundredth of a unit allows for float rounding in positions near 2000.
void ExpectRect(const std::pair<Vector2D, Vector2D>& r, float x, float y, float w, float h, const std::string& what) {
    EXPECT_NEAR(r.first.X, x, 0.01f) << what;
    EXPECT_NEAR(r.first.Y, y, 0.01f) << what;
    EXPECT_NEAR(r.second.X, w, 0.01f) << what;
    EXPECT_NEAR(r.second.Y, h, 0.01f) << what;
}

TEST_F(LayoutTest, CanvasSlotsPlaceChildrenByAnchorKind) {
    struct Case {
        const char* what;
        Anchors anchors;
        Margin offsets;
        Vector2D alignment;
        float x, y, w, h;  // in a 1920 x 1080 parent
    };
    // Offsets are left, top, right, bottom. Where both anchors of an axis meet, the last two are a
    // size, and alignment moves the child back by that share of it: centred, 1920 / 2 - 1392 / 2 =
    // 264 and 1080 / 2 - 131 - 282 / 2 = 268. On a stretched axis they are distances from the far
    // edge: 1920 - 50 - 50 = 1820 wide and 1080 - 75 - 218 = 787 high.
    const Case cases[] = {
        {"top-left point", Anchors(0.f, 0.f), {10, 20, 100, 30}, {0, 0}, 10, 20, 100, 30},
        {"top-right point", Anchors(1.f, 0.f), {-313.51f, 9.71f, 257.04f, 25.87f}, {0, 0}, 1606.49f, 9.71f, 257.04f, 25.87f},
        {"top-centre point", Anchors(0.5f, 0.f), {-960.96f, 0, 1922.82f, 216.19f}, {0, 0}, -0.96f, 0, 1922.82f, 216.19f},
        {"bottom-centre point", Anchors(0.5f, 1.f), {-952.88f, -63.09f, 1904.8f, 36.01f}, {0, 0}, 7.12f, 1016.91f, 1904.8f, 36.01f},
        {"centre with centre alignment", Anchors(0.5f, 0.5f), {0, -131, 1392, 282}, {0.5f, 0.5f}, 264, 268, 1392, 282},
        {"bottom-right with full alignment", Anchors(1.f, 1.f), {-50, -134, 349, 67}, {1, 1}, 1521, 879, 349, 67},
        {"stretched both ways", Anchors(0.f, 0.f, 1.f, 1.f), {50, 75, 50, 218}, {0, 0}, 50, 75, 1820, 787},
        {"stretched across the bottom", Anchors(0.f, 1.f, 1.f, 1.f), {30, 0, 30, 124.95f}, {0, 1}, 30, 955.05f, 1860, 124.95f},
        {"stretched down the left", Anchors(0.f, 0.f, 0.f, 1.f), {50, 100, 612.75f, 130}, {0, 0}, 50, 100, 612.75f, 850},
    };
    for (const Case& c : cases) {
        auto* canvas = Make<CanvasPanel>();
        CanvasPanelSlot* slot = canvas->AddChildToCanvas(Make<Image>());
        // The slot takes offsets before anchors, the other way round from the table above.
        slot->LayoutData = {c.offsets, c.anchors, c.alignment};
        ExpectRect(Rects(*canvas, {1920, 1080})[0], c.x, c.y, c.w, c.h, c.what);
    }
}

TEST_F(LayoutTest, CanvasPointAnchorsFollowTheParentWidth) {
    // The top bar keeps its distance from the centre on a wider viewport: 319.04 ... 2241.86 on 2560.
    auto* canvas = Make<CanvasPanel>();
    // Half of 2560 is 1280; 1280 - 960.96 = 319.04, and adding the width 1922.82 gives 2241.86.
    canvas->AddChildToCanvas(Make<Image>())->LayoutData = {{-960.96f, 0, 1922.82f, 216.19f}, Anchors(0.5f, 0.f), {0, 0}};
    const auto r = Rects(*canvas, {2560, 1080})[0];
    EXPECT_NEAR(r.first.X, 319.04f, 0.01f);
    EXPECT_NEAR(r.first.X + r.second.X, 2241.86f, 0.01f);
}

TEST_F(LayoutTest, CanvasAutoSizeUsesDesiredSizeAndZOrderSortsStably) {
    auto* canvas = Make<CanvasPanel>();
    Image* a = Sized(134, 135);
    Image* b = Sized(10, 10);
    Image* c = Sized(10, 10);
    CanvasPanelSlot* sa = canvas->AddChildToCanvas(a);
    sa->SetPosition({2.11f, 0});
    sa->SetSize({111.8f, 97.4f});
    // With auto size on, the size set just above is passed over for the image's 134 x 135, while
    // the position still counts.
    sa->SetAutoSize(true);
    canvas->AddChildToCanvas(b)->SetZOrder(1);
    // Has the same z-order as the first child, so the two must keep the order they were added in.
    canvas->AddChildToCanvas(c);
    std::vector<ArrangedWidget> arranged;
    canvas->ArrangeChildren(Geometry{{500, 500}, Affine2D{}}, arranged);
    ASSERT_EQ(arranged.size(), 3u);
    EXPECT_EQ(arranged[0].widget, a);
    EXPECT_EQ(arranged[1].widget, c);
    EXPECT_EQ(arranged[2].widget, b);  // z-order 1 draws last although it is the second child
    EXPECT_NEAR(arranged[0].geometry.Size.X, 134.f, 1e-4f);
    EXPECT_NEAR(arranged[0].geometry.Size.Y, 135.f, 1e-4f);
}

TEST_F(LayoutTest, HorizontalBoxSharesFillRoomAfterPadding) {
    auto* row = Make<HorizontalBox>();
    for (int i = 0; i < 2; ++i) {
        HorizontalBoxSlot* slot = row->AddChildToHorizontalBox(Sized(293, 67));
        slot->SetPadding(Margin(10.f));
        // Each of the two equal shares is 300 wide; less 10 on both sides leaves 280, whatever the
        // 293 the image asks for. The second starts at 300 + 10 = 310, and the height is 77 - 20 =
        // 57.
        slot->SetSize({1.f, ESlateSizeRule::Fill});
    }
    const auto r = Rects(*row, {600, 77});
    ExpectRect(r[0], 10, 10, 280, 57, "first button");
    ExpectRect(r[1], 310, 10, 280, 57, "second button");
}

TEST_F(LayoutTest, VerticalBoxStacksAutomaticRowsWithAlignment) {
    auto* column = Make<VerticalBox>();
    column->AddChildToVerticalBox(Sized(100, 40))->SetHorizontalAlignment(EHorizontalAlignment::HAlign_Left);
    VerticalBoxSlot* padded = column->AddChildToVerticalBox(Sized(50, 20));
    padded->SetPadding(Margin(10.f));
    Image* collapsed = Sized(70, 70);
    // A collapsed row that was still counted would push the last row from 80 down to 150.
    collapsed->SetVisibility(ESlateVisibility::Collapsed);
    column->AddChildToVerticalBox(collapsed);
    Image* hidden = Sized(30, 30);
    hidden->SetVisibility(ESlateVisibility::Hidden);
    column->AddChildToVerticalBox(hidden)->SetHorizontalAlignment(EHorizontalAlignment::HAlign_Right);
    const auto r = Rects(*column, {400, 300});
    ASSERT_EQ(r.size(), 3u);  // the collapsed row takes no space; the hidden one keeps it
    ExpectRect(r[0], 0, 0, 100, 40, "left-aligned row");
    // The row begins at 40, so its content sits at 40 + 10 = 50, and with no alignment set it
    // fills 400 - 20 = 380. The next row starts at 50 + 20 + 10 = 80.
    ExpectRect(r[1], 10, 50, 380, 20, "filled, padded row");
    ExpectRect(r[2], 370, 80, 30, 30, "hidden row, right-aligned");
    // The widest row decides: 100 against 50 + 20 = 70 and 30. Heights add up with padding, so the
    // second row counts 40.
    EXPECT_NEAR(column->GetDesiredSize().X, 100.f, 1e-4f);
    EXPECT_NEAR(column->GetDesiredSize().Y, 40.f + 40.f + 30.f, 1e-4f);
}

TEST_F(LayoutTest, WrapBoxStartsANewRowWhenFull) {
    auto* wrap = Make<WrapBox>();
    // With padding the slots are 120, 140, 110 and 70 wide and 50 high. The first two take 260 of
    // 300, so the third opens a new row, whose content starts at 50 + 10 = 60.
    for (float w : {100.f, 120.f, 90.f, 50.f}) wrap->AddChildToWrapBox(Sized(w, 30))->SetPadding(Margin(10.f));
    const auto r = Rects(*wrap, {300, 200});
    ExpectRect(r[0], 10, 10, 100, 30, "row 1, first");
    ExpectRect(r[1], 130, 10, 120, 30, "row 1, second");
    ExpectRect(r[2], 10, 60, 90, 30, "row 2, first");   // 240 + 110 > 300
    ExpectRect(r[3], 120, 60, 50, 30, "row 2, second");
}

TEST_F(LayoutTest, ScaleBoxFitsOrFillsItsChild) {
    auto* fit = Make<ScaleBox>();
    fit->SetContent(Sized(1838, 42));
    // The slot exists once content is set, so this has to come after SetContent. At half scale the
    // child is 21 high in 164.6, so the alignment decides where it lands.
    static_cast<ScaleBoxSlot*>(fit->GetContentSlot())->SetVerticalAlignment(EVerticalAlignment::VAlign_Top);
    std::vector<ArrangedWidget> arranged;
    fit->ArrangeChildren(Geometry{{919, 164.6f}, Affine2D{}}, arranged);
    ASSERT_EQ(arranged.size(), 1u);
    // Scaled by one half to fit the width, at the top, its layout size unchanged.
    const Geometry& g = arranged[0].geometry;
    // The width allows 919 / 1838 = 0.5 and the height about 3.9; the smaller one is used for both
    // axes, so the child keeps its shape and stays inside.
    EXPECT_NEAR(g.Transform.A, 0.5f, 1e-5f);
    EXPECT_NEAR(g.Transform.Apply(g.Size).X, 919.f, 0.01f);
    EXPECT_NEAR(g.Transform.Apply({0, 0}).Y, 0.f, 0.01f);
    EXPECT_NEAR(g.Size.X, 1838.f, 0.01f);

    auto* fill = Make<ScaleBox>();
    fill->SetStretch(EStretch::Fill);
    fill->SetContent(Sized(1920, 1080));
    // Arranging adds to the vector, so without this the first entry would still be the earlier
    // box's child. It also ends the life of g, which refers into the vector.
    arranged.clear();
    fill->ArrangeChildren(Geometry{{2560, 1080}, Affine2D{}}, arranged);
    const Geometry& f = arranged[0].geometry;
    // Fill scales each axis by itself: 2560 / 1920 = 1.33 across and 1 down, so the shape is not
    // kept.
    EXPECT_NEAR(f.Transform.Apply(f.Size).X, 2560.f, 0.01f);
    EXPECT_NEAR(f.Transform.Apply(f.Size).Y, 1080.f, 0.01f);
}

TEST_F(LayoutTest, SwitcherArrangesOnlyTheActivePage) {
    auto* switcher = Make<WidgetSwitcher>();
    Image* pages[3] = {Sized(10, 10), Sized(20, 20), Sized(30, 30)};
    for (Image* p : pages) switcher->AddChild(p);
    EXPECT_EQ(switcher->GetActiveWidgetIndex(), 0);
    switcher->SetActiveWidgetIndex(2);
    std::vector<ArrangedWidget> arranged;
    switcher->ArrangeChildren(Geometry{{1000, 500}, Affine2D{}}, arranged);
    ASSERT_EQ(arranged.size(), 1u);
    EXPECT_EQ(arranged[0].widget, pages[2]);
    EXPECT_EQ(arranged[0].geometry.Size, (Vector2D{1000, 500}));  // a page fills the switcher
    // Past the three pages; the index then reads 2, the last page.
    switcher->SetActiveWidgetIndex(7);
    EXPECT_EQ(switcher->GetActiveWidgetIndex(), 2);
}

TEST_F(LayoutTest, RenderTransformMovesDrawingNotLayout) {
    auto* canvas = Make<CanvasPanel>();
    Image* image = Sized(10, 10);
    CanvasPanelSlot* slot = canvas->AddChildToCanvas(image);
    slot->SetPosition({100, 50});
    slot->SetSize({200, 100});
    image->SetRenderTranslation({0, -212});
    image->SetRenderAngle(90.f);
    std::vector<ArrangedWidget> arranged;
    canvas->ArrangeChildren(Geometry{{1000, 500}, Affine2D{}}, arranged);
    // Arranging leaves the render transform out, so the slot's own corner comes back.
    EXPECT_EQ(arranged[0].geometry.Transform.Apply({0, 0}), (Vector2D{100, 50}));
    // Turned a quarter clockwise about its centre (200, 100), then moved up 212.
    const Geometry drawn = image->WithRenderTransform(arranged[0].geometry);
    const Vector2D topLeft = drawn.Transform.Apply({0, 0});
    // The corner lies at (-100, -50) from the centre. With y pointing down, a clockwise quarter
    // turn takes (x, y) to (-y, x), giving (50, -100), so the corner lands at (250, 0) before the
    // move up.
    EXPECT_NEAR(topLeft.X, 250.f, 1e-3f);
    EXPECT_NEAR(topLeft.Y, 0.f - 212.f, 1e-3f);
}

}  // namespace

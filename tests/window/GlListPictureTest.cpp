// A screen's picture kept from frame to frame is the picture a full drawing of the new list gives,
// whatever changed between the frames, and it is drawn again only where something did.
#include <gtest/gtest.h>

#include <functional>

#include "WindowTestSupport.h"
#include "engine/object/Class.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlDrawListRenderer.h"
#include "engine/render/gl/GlListPicture.h"

using namespace veska;

namespace {

constexpr int kWidth = 400, kHeight = 200;
const LinearColor kBackground{0.f, 0.f, 0.f, 1.f};

class GlListPictureTest : public windowtest::DrawListFixture {
protected:
    // The base's GTEST_SKIP or failed ASSERT only returns from the base's own SetUp, so its
    // outcome is asked for here before the icon is made. The icon needs outer, which the base sets
    // only once a GL context and the renderer are ready.
    void SetUp() override {
        DrawListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        icon = NewObject<Texture2D>(outer);
        icon->Fill(4, 4, Color{200, 120, 40, 255});
    }

    // A screen: a frame, a title, a credit line, an icon and a pointer, in nested clips.
    DrawList Screen(const std::string& credit, Vector2D pointer, Vector2D clipAt = {20, 20}) const {
        DrawList l;
        l.AddRect(Affine2D{}, {0, 0}, {kWidth, kHeight}, {0.02f, 0.03f, 0.05f, 1.f});
        l.PushClip(Affine2D::Translation(clipAt), {360, 160});
        l.AddText(Affine2D{}, {30, 30}, "UNLOCK TERMINAL", "Bold", 30.f, {0.6f, 0.6f, 0.6f, 1.f});
        // The inner clip and the credit line both follow clipAt, while the title and the icon keep
        // fixed places. With clipAt's y at 45 instead of 20, the outer clip's top edge passes the
        // title's y of 30, so an element that did not change still looks different.
        l.PushClip(Affine2D::Translation({clipAt.X + 200, clipAt.Y + 100}), {150, 50});
        l.AddText(Affine2D{}, {clipAt.X + 210, clipAt.Y + 110}, credit, "Regular", 20.f, {0.9f, 0.9f, 0.9f, 1.f});
        l.PopClip();
        DrawElement e;
        e.position = {40, 110};
        e.size = {48, 48};
        e.texture = icon;
        l.Add(e);
        l.PopClip();
        // The pointer comes last and outside both clips, so it lies over everything. Its place is
        // in the transform alone; its position and size are the same in every list.
        l.AddRect(Affine2D::Translation(pointer), {0, 0}, {12, 18}, {1.f, 1.f, 1.f, 0.8f});
        return l;
    }

    // The list drawn whole into a fresh picture.
    std::vector<Color> Fresh(const DrawList& list) {
        // A new ListPicture has no earlier list to compare with, so this Update draws everything.
        // It shares the renderer, size and background with the kept picture, which makes the two
        // comparable pixel for pixel.
        gl::ListPicture fresh;
        fresh.Update(renderer, list, kWidth, kHeight, kBackground);
        return fresh.Picture().ReadSrgb8();
    }

    Texture2D* icon = nullptr;
};

// The far edges x1 and y1 are exclusive, so equal edges hold no pixel.
bool IsEmpty(const PixelBox& b) { return b.x1 <= b.x0 || b.y1 <= b.y0; }
// Without the empty check a box inverted on both axes would count as positive: -2 * -3 = 6.
int Area(const PixelBox& b) { return IsEmpty(b) ? 0 : (b.x1 - b.x0) * (b.y1 - b.y0); }

TEST_F(GlListPictureTest, AChangeRedrawsItsBoxAndGivesTheFullDrawingsPixels) {
    const DrawList first = Screen("CR: 0", {100.f, 60.f});
    const struct {
        const char* name;
        std::function<DrawList()> next;
        // The pointer moved far from (100, 60) to (300, 150) needs a box of 212 x 108 with its 12
        // x 18 size, and the limit of 220 x 120 leaves a few pixels for edges. A limit of kWidth *
        // kHeight demands nothing of the box, only correct pixels.
        int mostArea;  // of the box drawn again; the whole picture is kWidth * kHeight
    } cases[] = {
        {"the pointer moved by a fraction of a pixel", [&] { return Screen("CR: 0", {100.004f, 60.3f}); }, 16 * 22},
        {"the pointer moved far", [&] { return Screen("CR: 0", {300.f, 150.f}); }, 220 * 120},
        {"a text changed", [&] { return Screen("CR: 1,250", {100.f, 60.f}); }, 160 * 60},
        {"a clip moved and cuts a text that stayed", [&] { return Screen("CR: 0", {100.f, 60.f}, {20.f, 45.f}); }, kWidth * kHeight},
        {"a texture was repainted",
         [&] {
             // Both lists hold the same icon pointer, so no element differs; the change can be
             // seen only through the texture itself.
             icon->Fill(4, 4, Color{40, 200, 90, 255});
             return Screen("CR: 0", {100.f, 60.f});
         },
         60 * 60},
        {"an element more", [&] {
             DrawList l = Screen("CR: 0", {100.f, 60.f});
             l.AddRect(Affine2D{}, {5, 5}, {10, 10}, {1.f, 0.f, 0.f, 1.f});
             return l;
         },
         kWidth * kHeight},
    };
    for (const auto& c : cases) {
        // The repaint case leaves the shared icon in another colour, so each case starts by
        // restoring it.
        icon->Fill(4, 4, Color{200, 120, 40, 255});
        gl::ListPicture kept;
        ASSERT_EQ(Area(kept.Update(renderer, first, kWidth, kHeight, kBackground)), kWidth * kHeight) << c.name;
        // The next list is built only after the first Update. Built earlier, the repaint case
        // would change the icon before either drawing, and the second Update would have nothing to
        // notice.
        const DrawList next = c.next();
        const PixelBox redrawn = kept.Update(renderer, next, kWidth, kHeight, kBackground);
        EXPECT_FALSE(IsEmpty(redrawn)) << c.name;
        EXPECT_LE(Area(redrawn), c.mostArea) << c.name << ": " << redrawn.x0 << "," << redrawn.y0 << " to " << redrawn.x1 << "," << redrawn.y1;
        // Tolerance 0 and a largest difference of 0 ask for identical colour channels: a box too
        // small leaves stale pixels, and these show here.
        const windowtest::PictureDifference d = windowtest::Compare(Fresh(next), kept.Picture().ReadSrgb8(), 0);
        EXPECT_EQ(d.largest, 0) << c.name << ": " << d.Describe();
    }
}

TEST_F(GlListPictureTest, TheSameListIsNotDrawnAgainUnlessItsSizeBackgroundOrAMaterialSaysSo) {
    const DrawList list = Screen("CR: 0", {100.f, 60.f});
    gl::ListPicture kept;
    kept.Update(renderer, list, kWidth, kHeight, kBackground);
    EXPECT_TRUE(IsEmpty(kept.Update(renderer, list, kWidth, kHeight, kBackground)));
    EXPECT_EQ(Area(kept.Update(renderer, list, kWidth, kHeight, {0.f, 0.f, 0.f, 0.f})), kWidth * kHeight) << "another background";
    // The background is the one of the call before, so the width is all that changed. The expected
    // area is 200 * 200 = 40000.
    EXPECT_EQ(Area(kept.Update(renderer, list, kWidth / 2, kHeight, {0.f, 0.f, 0.f, 0.f})), kWidth / 2 * kHeight) << "another size";
    EXPECT_EQ(kept.Picture().Width(), kWidth / 2);

    DrawList shaded = list;
    DrawElement e;
    e.position = {300, 20};
    e.size = {60, 60};
    e.material = ring;
    shaded.Add(e);
    // Brings the picture to the shaded list at full size, so that the parameter set next is the
    // only difference left for the following Update.
    kept.Update(renderer, shaded, kWidth, kHeight, kBackground);
    ring->SetScalarParameterDefault("Decimal", 0.9f);
    // The list is equal and points to the same material, yet the whole picture is drawn: an
    // unchanged element with a material cannot count as unchanged.
    EXPECT_EQ(Area(kept.Update(renderer, shaded, kWidth, kHeight, kBackground)), kWidth * kHeight) << "a material's parameters have no revision";
    const windowtest::PictureDifference d = windowtest::Compare(Fresh(shaded), kept.Picture().ReadSrgb8(), 0);
    EXPECT_EQ(d.largest, 0) << d.Describe();
}

TEST_F(GlListPictureTest, AChangeUnderABlurDrawsTheWholePicture) {
    auto blurred = [](float barX) {
        DrawList l;
        l.AddRect(Affine2D{}, {barX, 0}, {20, kHeight}, {1.f, 1.f, 1.f, 1.f});
        DrawElement blur;
        blur.kind = DrawKind::Blur;
        blur.position = {100, 40};
        blur.size = {200, 100};
        blur.blurStrength = 6.f;
        l.Add(blur);
        return l;
    };
    gl::ListPicture kept;
    kept.Update(renderer, blurred(120.f), kWidth, kHeight, kBackground);
    // The bar's old and new places span x 120 to 200, only 80 x 200 pixels, but all 400 x 200 are
    // expected. A blur spreads what lies under it beyond the changed box, so redrawing that box
    // alone would not give the full drawing's pixels.
    EXPECT_EQ(Area(kept.Update(renderer, blurred(180.f), kWidth, kHeight, kBackground)), kWidth * kHeight);
    const windowtest::PictureDifference d = windowtest::Compare(Fresh(blurred(180.f)), kept.Picture().ReadSrgb8(), 0);
    EXPECT_EQ(d.largest, 0) << d.Describe();
}

}  // namespace

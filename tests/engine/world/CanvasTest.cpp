// The canvas and canvas render targets: the draw requests a canvas records, how they render, and
// the repaint that a render target runs for its listeners.
#include <gtest/gtest.h>

#include "engine/core/EventLog.h"
#include "engine/render/CpuCanvas.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/world/CanvasRenderTarget2D.h"
#include "engine/object/MathStructs.h"

namespace veska::test {

// Draws what the test sets up when the render target asks for a repaint.
class CanvasPainter : public Object {
    VESKA_CLASS(CanvasPainter, Object)

public:
    // Called by name through the delegate. It notes what the render target passed in and, if a
    // picture is set, stretches it over the whole target: UV (0, 0) with size (1, 1) is the
    // texture once.
    void Paint(ObjectRef<Canvas> Canvas, int32_t Width, int32_t Height) {
        canvas = Canvas.Get();
        width = Width;
        height = Height;
        ++repaints;
        if (canvas && picture) {
            canvas->K2_DrawTexture(picture, {0.f, 0.f}, {static_cast<float>(Width), static_cast<float>(Height)}, {0.f, 0.f}, {1.f, 1.f},
                                   {1.f, 1.f, 1.f, 1.f}, EBlendMode::BLEND_Opaque, 0.f, {0.5f, 0.5f});
        }
    }
    // A raw pointer kept past the call, so that a test can look at the canvas after the repaint.
    Canvas* canvas = nullptr;
    int32_t width = 0, height = 0, repaints = 0;
    Texture2D* picture = nullptr;
};

VESKA_IMPLEMENT_CLASS(CanvasPainter, "/Script/CanvasTests", "CanvasPainter", "Engine", 0)
void CanvasPainter::RegisterReflection(ClassBuilder<CanvasPainter>& b) {
    b.Function<&CanvasPainter::Paint>("Paint", {"Canvas", "Width", "Height"}, FunctionFlags::Callable);
}

namespace {

constexpr LinearColor kWhite{1.f, 1.f, 1.f, 1.f};

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessDeferredRegistrations();
    }
    // Capturing begins before the test body runs, so the render target's message is there when the
    // test looks for it.
    events::Capture log;
    // An 8 x 8 texture of four 4 x 4 blocks: red, green / blue, half-transparent white.
    Texture2D* Quadrants() {
        // The index is (y / 4) * 2 + x / 4: pixel (6, 1) takes block 1, green, and pixel (1, 6)
        // takes block 2, blue. The caller destroys the texture.
        const Color blocks[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 128}};
        std::vector<Color> pixels;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) pixels.push_back(blocks[(y / 4) * 2 + x / 4]);
        auto* t = NewObject<Texture2D>(nullptr, "Quadrants");
        t->SetPixels(8, 8, std::move(pixels));
        return t;
    }
    // Draws the recorded requests into a new image of opaque black, so calls don't build on one
    // another and a pixel that nothing covers reads as {0, 0, 0, 255}.
    static Color Rendered(const Canvas& canvas, int size, int x, int y) {
        CpuCanvas image(size, size, {0.f, 0.f, 0.f, 1.f});
        image.Draw(canvas.Draws());
        return image.At(x, y);
    }
};

TEST_F(CanvasTest, TexturesAreRecordedWithWrappingCoordinatesAndDrawWhiteWithoutATexture) {
    auto* canvas = NewObject<Canvas>(nullptr, "Canvas");
    canvas->Begin(8, 8);
    Texture2D* picture = Quadrants();
    // The second UV pair is a size, not an end point, so (1, 1) with size (1, 1) gives a uvMin of
    // 1 and a uvMax of 2.
    canvas->K2_DrawTexture(picture, {0.f, 0.f}, {8.f, 8.f}, {1.f, 1.f}, {1.f, 1.f}, kWhite, EBlendMode::BLEND_Opaque, 0.f, {0.5f, 0.5f});
    ASSERT_EQ(canvas->Draws().Elements().size(), 1u);
    // Refers into the canvas's own list, so it must not be used after the next Begin, which
    // empties that list.
    const DrawElement& e = canvas->Draws().Elements()[0];
    EXPECT_EQ(e.texture, picture);
    EXPECT_EQ(e.uvMin, Vector2D(1.f, 1.f));
    EXPECT_EQ(e.uvMax, Vector2D(2.f, 2.f));
    EXPECT_TRUE(e.tile);
    EXPECT_TRUE(e.opaque);
    // (1, 1) to (2, 2) of a wrapping texture is the whole texture once; opaque drops its alpha.
    EXPECT_EQ(Rendered(*canvas, 8, 1, 1), (Color{255, 0, 0, 255}));
    EXPECT_EQ(Rendered(*canvas, 8, 6, 1), (Color{0, 255, 0, 255}));
    EXPECT_EQ(Rendered(*canvas, 8, 1, 6), (Color{0, 0, 255, 255}));
    EXPECT_EQ(Rendered(*canvas, 8, 6, 6), (Color{255, 255, 255, 255}));

    canvas->Begin(4, 4);
    EXPECT_TRUE(canvas->Draws().Elements().empty()) << "a repaint starts empty";
    // Covers pixels 1 and 2 in both directions, which leaves (0, 0) as background.
    canvas->K2_DrawTexture(nullptr, {1.f, 1.f}, {2.f, 2.f}, {0.f, 0.f}, {1.f, 1.f}, kWhite, EBlendMode::BLEND_Translucent, 0.f, {0.5f, 0.5f});
    EXPECT_EQ(Rendered(*canvas, 4, 1, 1), (Color{255, 255, 255, 255})) << "no texture draws white";
    EXPECT_EQ(Rendered(*canvas, 4, 0, 0), (Color{0, 0, 0, 255}));
    // The width is 0. The one element counted below is the white rectangle from before.
    canvas->K2_DrawTexture(picture, {0.f, 0.f}, {0.f, 4.f}, {0.f, 0.f}, {1.f, 1.f}, kWhite, EBlendMode::BLEND_Opaque, 0.f, {0.5f, 0.5f});
    EXPECT_EQ(canvas->Draws().Elements().size(), 1u) << "an empty rectangle records nothing";

    // Translucent blends by the texture's alpha; a rotation turns the quad about its pivot.
    canvas->Begin(8, 8);
    canvas->K2_DrawTexture(picture, {0.f, 0.f}, {8.f, 8.f}, {0.f, 0.f}, {1.f, 1.f}, kWhite, EBlendMode::BLEND_Translucent, 0.f, {0.5f, 0.5f});
    // White at alpha 128 over black falls somewhere in between; the wide bounds leave the exact
    // blend open.
    const Color blended = Rendered(*canvas, 8, 6, 6);
    EXPECT_GT(blended.R, 100);
    EXPECT_LT(blended.R, 255);
    canvas->Begin(4, 4);
    // The bar covers x 0 to 4 and y 1 to 3, with its centre at (2, 2). Turned by 90 degrees it
    // covers x 1 to 3 and y 0 to 4, so (1, 0) is white and (0, 1) black, the reverse of an
    // unturned bar.
    canvas->K2_DrawTexture(nullptr, {0.f, 1.f}, {4.f, 2.f}, {0.f, 0.f}, {1.f, 1.f}, kWhite, EBlendMode::BLEND_Opaque, 90.f, {0.5f, 0.5f});
    EXPECT_EQ(Rendered(*canvas, 4, 1, 0), (Color{255, 255, 255, 255})) << "the 4 x 2 bar stands upright about its centre";
    EXPECT_EQ(Rendered(*canvas, 4, 0, 1), (Color{0, 0, 0, 255}));
    for (Object* o : std::initializer_list<Object*>{canvas, picture}) DestroyObject(o);
}

TEST_F(CanvasTest, TextUsesTheEngineFontWithItsShadowKerningAndCentring) {
    auto* canvas = NewObject<Canvas>(nullptr, "Canvas");
    canvas->Begin(256, 64);
    const LinearColor red{1.f, 0.f, 0.f, 1.f}, black{0.f, 0.f, 0.f, 1.f};
    // After the shadow's colour and offset come three flags: centre horizontally, centre
    // vertically, outline. The last colour is the outline's.
    canvas->K2_DrawText(nullptr, "", {15.f, 15.f}, red, 2.f, black, {1.f, 1.f}, true, false, false, black);
    EXPECT_TRUE(canvas->Draws().Elements().empty()) << "an empty text draws nothing";

    canvas->K2_DrawText(nullptr, "Hello", {15.f, 15.f}, red, 2.f, black, {1.f, 1.f}, true, false, false, black);
    const auto& draws = canvas->Draws().Elements();
    // The shadow is recorded first, so the text is drawn over it.
    ASSERT_EQ(draws.size(), 2u);
    const Vector2D size = canvas->K2_TextSize(nullptr, "Hello", 2.f);
    // Kerning goes into the gaps: five characters have four of them, and 4 * 2 = 8. A kerning of 0
    // gives the width to compare with.
    EXPECT_NEAR(size.X - canvas->K2_TextSize(nullptr, "Hello", 0.f).X, 8.f, 1e-3f) << "kerning between the five characters";
    const DrawElement &shadow = draws[0], &text = draws[1];
    EXPECT_EQ(shadow.color, black);
    EXPECT_EQ(text.color, red);
    EXPECT_EQ(text.typeface, "Regular");
    EXPECT_FLOAT_EQ(text.pixelSize, FontPointsToPixels(Canvas::kDefaultTextPoints));
    EXPECT_FLOAT_EQ(text.letterSpacing, 2.f);
    // The element stores the left edge, so centring has already been applied when the text is
    // recorded.
    EXPECT_NEAR(text.position.X + size.X * 0.5f, 15.f, 1e-3f) << "centred horizontally on x = 15";
    EXPECT_FLOAT_EQ(text.position.Y, 15.f) << "not centred vertically";
    EXPECT_EQ(shadow.position, text.position + Vector2D(1.f, 1.f));

    // Rendered, the text's left half lies left of x = 15.
    CpuCanvas image(256, 64, {0.f, 0.f, 0.f, 1.f});
    image.Draw(canvas->Draws());
    // The shadow is black on black and doesn't count; the threshold of 128 also drops faint edge
    // pixels.
    int redLeft = 0, redRight = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x)
            if (image.At(x, y).R > 128) (x < 15 ? redLeft : redRight)++;
    EXPECT_GT(redLeft, 20);
    EXPECT_GT(redRight, 20);

    canvas->Begin(256, 64);
    canvas->K2_DrawText(nullptr, "Hi", {0.f, 0.f}, red, 0.f, {0.f, 0.f, 0.f, 0.f}, {1.f, 1.f}, false, true, true, black);
    ASSERT_EQ(canvas->Draws().Elements().size(), 5u) << "no shadow without alpha; four outline runs and the text";
    // The text comes last, over its outline. It was asked for at y = 0, so vertical centring moves
    // its position above the canvas.
    EXPECT_LT(canvas->Draws().Elements().back().position.Y, 0.f) << "centred vertically";
    DestroyObject(canvas);
}

TEST_F(CanvasTest, RenderTargetRepaintsThroughItsListenersAndServesAsATexture) {
    Class* cls = CanvasRenderTarget2D::StaticClass();
    // A null class or a width of 0 yields null instead of a target.
    EXPECT_EQ(CanvasRenderTarget2D::CreateCanvasRenderTarget2D(nullptr, nullptr, 8, 8), nullptr);
    EXPECT_EQ(CanvasRenderTarget2D::CreateCanvasRenderTarget2D(nullptr, cls, 0, 8), nullptr);
    CanvasRenderTarget2D* target = CanvasRenderTarget2D::CreateCanvasRenderTarget2D(nullptr, cls, 8, 8);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetSizeX(), 8);
    EXPECT_EQ(target->Pixels()[0], (Color{0, 0, 0, 255})) << "cleared before any repaint";

    auto* painter = NewObject<CanvasPainter>(nullptr, "Painter");
    Texture2D* picture = Quadrants();
    painter->picture = picture;
    target->OnCanvasRenderTargetUpdate.AddUnique(ScriptDelegate(painter, "Paint"));
    target->OnCanvasRenderTargetUpdate.AddUnique(ScriptDelegate(painter, "Paint"));
    // The listeners run before this call returns, so their results can be read right after it.
    target->UpdateResource();
    EXPECT_EQ(painter->repaints, 1) << "a listener added twice is called once";
    EXPECT_EQ(painter->width, 8);
    EXPECT_EQ(painter->height, 8);
    ASSERT_NE(painter->canvas, nullptr);
    EXPECT_FLOAT_EQ(painter->canvas->ClipX, 8.f);
    ASSERT_NE(target->LastDraws(), nullptr);
    EXPECT_EQ(target->LastDraws()->Elements().size(), 1u);
    // Rows are 8 wide: index 9 is pixel (1, 1), in the red block, and index 14 is (6, 1), in the
    // green one.
    EXPECT_EQ(target->Pixels()[9], (Color{255, 0, 0, 255}));
    EXPECT_EQ(target->Pixels()[14], (Color{0, 255, 0, 255}));
    EXPECT_TRUE(log.Contains("render", target->GetName() + " updated, 1 draws"));

    // A material's texture parameter takes the target, and sampling it gives what was painted.
    auto* material = NewObject<Material>(nullptr, "ScreenMat");
    MaterialInstanceDynamic* instance = MaterialInstanceDynamic::Create(material, nullptr);
    instance->SetTextureParameterValue("Texture", target);
    Texture2D* bound = instance->GetTextureParameterValue("Texture");
    ASSERT_EQ(bound, target);
    // 0.1875 * 8 = 1.5, the centre of pixel 1 and well inside the red block, so blending with
    // neighbouring pixels would not bring in another colour.
    const LinearColor sample = bound->Sample(0.1875f, 0.1875f);
    EXPECT_NEAR(sample.R, 1.f, 1e-3f);
    EXPECT_NEAR(sample.G, 0.f, 1e-3f);
    // The instance goes before the material and the target it refers to, and the painter before
    // its picture.
    for (Object* o : std::initializer_list<Object*>{instance, material, painter, picture, target}) DestroyObject(o);
}

}  // namespace
}  // namespace veska::test

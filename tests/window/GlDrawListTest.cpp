// The OpenGL back-end draws a draw list as the CPU renderer does: each kind of element, alone and
// clipped, compared pixel by pixel with the CPU picture, into a target of either encoding.
#include <gtest/gtest.h>

#include <functional>

#include "WindowTestSupport.h"
#include "engine/object/Class.h"
#include "engine/render/CpuCanvas.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlDrawListRenderer.h"
#include "engine/render/gl/GlTarget.h"

using namespace veska;

namespace {

// Draws the same list with the CPU renderer and with OpenGL and compares the two pictures, with
// the CPU picture as the reference. The fixture supplies the renderer and a checker texture, and
// its two helpers start from the same size and background, so a difference comes from the drawing.
// A table of small builders covers the kinds of element, and a separate test covers a texture
// whose pixels change between two draws.
constexpr int kWidth = 320, kHeight = 200;

// Adds a test texture and the two drawing helpers to the shared fixture, whose renderer is used
// for the OpenGL side.
class GlDrawListTest : public windowtest::DrawListFixture {
protected:
    void SetUp() override {
        DrawListFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it must be
        // asked for here before its objects are used.
        if (IsSkipped() || HasFatalFailure()) return;
        checker = NewObject<Texture2D>(outer);
        std::vector<Color> pixels;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                pixels.push_back((x + y) % 2 ? Color{230, 40, 40, 255} : Color{30, 60, 220, x < 4 ? uint8_t(255) : uint8_t(120)});
        checker->SetPixels(8, 8, pixels);
    }

    std::vector<Color> Cpu(const DrawList& list) {
        CpuCanvas canvas(kWidth, kHeight, {0.05f, 0.05f, 0.05f, 1.f});
        canvas.Draw(list);
        return canvas.ToSrgb8();
    }
    std::vector<Color> Gl(const DrawList& list, gl::Encoding encoding = gl::Encoding::Linear) {
        // Draw is given a size but no target, so the target has to be set up and cleared just
        // before it. It lives only for this call, while the renderer stays and keeps its state
        // from one call to the next.
        gl::Target target(encoding);
        target.Resize(kWidth, kHeight);
        target.Clear({0.05f, 0.05f, 0.05f, 1.f});
        renderer.Draw(list, kWidth, kHeight);
        return target.ReadSrgb8();
    }

    Texture2D* checker = nullptr;
};

// Sets only place, size and texture; the cases change the other fields from their defaults as
// needed.
DrawElement Textured(const Texture2D* texture, Vector2D position, Vector2D size) {
    DrawElement e;
    e.position = position;
    e.size = size;
    e.texture = texture;
    return e;
}

TEST_F(GlDrawListTest, EachElementMatchesTheCpuPicture) {
    // Shapes drawn with this are centred on their own origin, such as 120 by 60 from (-60, -30),
    // so they turn about (160, 100), the middle of the picture.
    const Affine2D turned = Affine2D::Translation({160.f, 100.f}) * Affine2D::Rotation(17.f) * Affine2D::Scale({1.3f, 1.3f});
    const struct {
        const char* name;
        std::function<void(DrawList&)> build;
    } cases[] = {
        {"flat rectangles blended in linear colour",
         [](DrawList& l) {
             l.AddRect(Affine2D{}, {10, 10}, {200, 120}, {0.9f, 0.5f, 0.1f, 1.f});
             // The two rectangles overlap from (60, 40) to (210, 130), and there the translucent
             // second one has to blend with the first as well as with the background.
             l.AddRect(Affine2D{}, {60, 40}, {200, 120}, {0.1f, 0.3f, 1.f, 0.45f});
         }},
        {"a turned, scaled rectangle", [&](DrawList& l) { l.AddRect(turned, {-60, -30}, {120, 60}, {0.2f, 0.9f, 0.4f, 0.8f}); }},
        {"a stretched texture, tinted",
         [&](DrawList& l) {
             DrawElement e = Textured(checker, {20, 20}, {180, 150});
             e.color = {1.f, 0.9f, 0.7f, 1.f};
             l.Add(e);
         }},
        {"a tiled texture, opaque",
         [&](DrawList& l) {
             DrawElement e = Textured(checker, {10, 10}, {290, 170});
             // Three repeats across and two down. The opaque flag matters here because half of the
             // checker's blue squares carry alpha 120.
             e.uvMax = {3.f, 2.f};
             e.tile = true;
             e.opaque = true;
             l.Add(e);
         }},
        {"a nine-slice box",
         [&](DrawList& l) {
             DrawElement e = Textured(checker, {15, 25}, {280, 140});
             e.nineSlice = true;
             e.imageSize = {64, 64};
             e.marginLeft = e.marginRight = 0.25f;
             e.marginTop = 0.25f;
             // Twice the top margin, so mixing up top and bottom would change the picture.
             e.marginBottom = 0.5f;
             l.Add(e);
         }},
        {"the radial ring material",
         [&](DrawList& l) {
             DrawElement e;
             e.position = {100, 30};
             e.size = {140, 140};
             e.material = ring;
             e.color = {0.2f, 1.f, 0.6f, 1.f};
             l.Add(e);
         }},
        {"text, plain and turned",
         [&](DrawList& l) {
             l.AddText(Affine2D{}, {12, 8}, "NOT ENOUGH Cr", "Bold", 32.f, {1.f, 1.f, 1.f, 1.f});
             l.AddText(turned, {-90, -10}, "Uniforms 1,250", "Regular", 18.f, {0.9f, 0.8f, 0.2f, 0.9f});
             // Built by hand to set the letter spacing, which the AddText calls above do not pass.
             DrawElement spaced;
             spaced.kind = DrawKind::Text;
             spaced.position = {12, 150};
             spaced.text = "S H I F T";
             spaced.typeface = "Light";
             spaced.pixelSize = 24.f;
             spaced.letterSpacing = 3.f;
             spaced.color = {0.4f, 0.8f, 1.f, 1.f};
             l.Add(spaced);
         }},
        {"nested clips, one turned",
         [&](DrawList& l) {
             l.PushClip(Affine2D::Translation({40, 20}), {240, 160});
             l.PushClip(turned * Affine2D::Translation({-70, -40}), {140, 80});
             l.AddRect(Affine2D{}, {0, 0}, {kWidth, kHeight}, {1.f, 0.2f, 0.6f, 1.f});
             l.AddText(Affine2D{}, {60, 80}, "clipped text runs out", "Regular", 28.f, {1.f, 1.f, 1.f, 1.f});
             l.PopClip();
             // Only the inner clip has been popped, so the outer one, x 40 to 280 and y 20 to 180,
             // still cuts this strip: of its rows 150 to 190 those up to 180 remain. It would
             // differ if the pop dropped both clips or neither.
             l.AddRect(Affine2D{}, {0, 150}, {kWidth, 40}, {0.3f, 0.3f, 1.f, 1.f});
             l.PopClip();
         }},
        {"a blur of what lies beneath",
         [&](DrawList& l) {
             // White bars 20 wide, every 40 units, give the blur hard edges to soften. They must
             // come before it in the list, since it works on what is already drawn.
             for (int i = 0; i < 8; ++i) l.AddRect(Affine2D{}, {float(i * 40), 0}, {20, kHeight}, {1.f, 1.f, 1.f, 1.f});
             DrawElement blur;
             blur.kind = DrawKind::Blur;
             blur.position = {40, 40};
             blur.size = {200, 100};
             blur.blurStrength = 4.f;  // within the sampled box exactly (step 1)
             l.Add(blur);
         }},
    };
    for (const auto& c : cases) {
        DrawList list;
        c.build(list);
        const std::vector<Color> cpu = Cpu(list);
        size_t drawn = 0;
        for (const Color& p : cpu) drawn += p.R > 20 || p.G > 20 || p.B > 20;
        ASSERT_GT(drawn, cpu.size() / 50) << c.name << ": the case draws too little to compare";
        // The in-world screens' targets are linear, the window's frame sRGB.
        for (const gl::Encoding encoding : {gl::Encoding::Linear, gl::Encoding::Srgb}) {
            const windowtest::PictureDifference d = windowtest::Compare(cpu, Gl(list, encoding), 4);
            // Of the 64000 pixels fewer than 128 may differ by more than the tolerance, which
            // leaves room for small differences along edges and glyphs.
            EXPECT_LT(d.fractionOver, 0.002) << c.name << (encoding == gl::Encoding::Srgb ? " (sRGB)" : " (linear)") << ": " << d.Describe();
        }
    }
}

TEST_F(GlDrawListTest, ARepaintedTextureIsUploadedAgain) {
    DrawList list;
    list.Add(Textured(checker, {0, 0}, {kWidth, kHeight}));
    // The picture is thrown away; this draw makes the renderer take up the checker's first pixels,
    // so that the next one has something outdated to replace.
    Gl(list);
    checker->Fill(8, 8, Color{0, 255, 0, 255});
    const std::vector<Color> gpu = Gl(list);
    // Row 50, column 50. The comparison can be exact because the texture is one flat colour and
    // its channels are 0 or 255, which the sRGB conversion leaves unchanged.
    EXPECT_EQ(gpu[static_cast<size_t>(kWidth * 50 + 50)], (Color{0, 255, 0, 255}));
}

}  // namespace

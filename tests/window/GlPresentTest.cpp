// What the window shows is the frame's picture, pixel for pixel, whichever encoding the frame has;
// the sRGB frame is the CPU renderer's picture as closely as the linear one.
#include <gtest/gtest.h>
#include <epoxy/gl.h>

#include "WindowTestSupport.h"
#include "engine/render/CpuCanvas.h"
#include "engine/render/gl/GlDrawListRenderer.h"
#include "engine/render/gl/GlPresent.h"
#include "engine/render/gl/GlTarget.h"

using namespace veska;

namespace {

// The test window's size.
constexpr int kSide = 64;

class GlPresentTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!context.Open(why)) GTEST_SKIP() << why;
        ASSERT_TRUE(renderer.Init(why)) << why;
        ASSERT_TRUE(presenter.Init(why)) << why;
        // Dark and light ramps, half covered by a translucent rectangle: blending in linear colour
        // near black is where an encoding's precision shows.
        for (int i = 0; i < 16; ++i) {
            const float v = static_cast<float>(i) / 15.f;
            list.AddRect(Affine2D{}, {static_cast<float>(i * 4), 0}, {4, 32}, {v * v * 0.05f, v * 0.2f, v, 1.f});
            list.AddRect(Affine2D{}, {static_cast<float>(i * 4), 32}, {4, 32}, {v, v * v, 0.5f, 1.f});
        }
        list.AddRect(Affine2D{}, {8, 8}, {48, 48}, {0.9f, 0.6f, 0.1f, 0.35f});
        list.AddText(Affine2D{}, {2, 20}, "Cr", "Bold", 20.f, {1.f, 1.f, 1.f, 0.9f});
    }

    std::vector<Color> WindowPixels() const {
        std::vector<Color> raw(static_cast<size_t>(kSide * kSide)), out(raw.size());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) out[static_cast<size_t>(y * kSide + x)] = raw[static_cast<size_t>((kSide - 1 - y) * kSide + x)];
        return out;
    }

    windowtest::GlContext context;
    gl::DrawListRenderer renderer;
    gl::Presenter presenter;
    DrawList list;
};

TEST_F(GlPresentTest, TheWindowShowsTheFramesPictureInEitherEncoding) {
    CpuCanvas canvas(kSide, kSide);
    canvas.Draw(list);
    const std::vector<Color> cpu = canvas.ToSrgb8();
    for (const gl::Encoding encoding : {gl::Encoding::Linear, gl::Encoding::Srgb}) {
        const char* name = encoding == gl::Encoding::Srgb ? "sRGB" : "linear";
        gl::Target frame(encoding);
        frame.Resize(kSide, kSide);
        frame.Clear({0.f, 0.f, 0.f, 1.f});
        renderer.Draw(list, kSide, kSide);
        presenter.Present(frame, kSide, kSide);
        const std::vector<Color> shown = WindowPixels(), read = frame.ReadSrgb8();
        // The linear frame is encoded twice, by the present's shader and on reading: a unit apart.
        const windowtest::PictureDifference d = windowtest::Compare(read, shown, encoding == gl::Encoding::Srgb ? 0 : 1);
        EXPECT_EQ(d.fractionOver, 0.0) << name << ": the window against the frame's picture, " << d.Describe();
        const windowtest::PictureDifference c = windowtest::Compare(cpu, read, 1);
        EXPECT_LT(c.fractionOver, 0.01) << name << ": the frame against the CPU picture, " << c.Describe();
    }
}

}  // namespace

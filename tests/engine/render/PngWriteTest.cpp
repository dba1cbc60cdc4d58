/*
 * Writes one drawn picture as PNG by three routes, libpng's whole-image call, the canvas itself
 * and the free function on its pixels, and compares the files byte for byte. One of them is then
 * read back to tie the bytes to the pixels. The second test gives the writers input they must
 * refuse and looks at the folder once at the end, so a file left by an earlier refusal shows there
 * too.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "engine/render/CpuCanvas.h"
#include "TestFolder.h"

using namespace veska;

namespace {

std::vector<char> Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty vector, so the writes are asserted before
    // their bytes are compared.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A picture with runs of one colour and noise, like a screen with a blurred backdrop.
CpuCanvas Picture() {
    CpuCanvas canvas(300, 170, {0.05f, 0.1f, 0.2f, 1.f});
    DrawList list;
    list.AddRect(Affine2D{}, {20, 10}, {200, 90}, {0.9f, 0.4f, 0.1f, 0.6f});
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    for (int i = 0; i < 400; ++i)
        list.AddRect(Affine2D{}, {unit(rng) * 300.f, unit(rng) * 170.f}, {3, 2}, {unit(rng), unit(rng), unit(rng), unit(rng)});
    canvas.Draw(list);
    return canvas;
}

TEST(PngWriteTest, RowByRowGivesTheBytesOfLibpngsFastWholeImageWriter) {
    const CpuCanvas canvas = Picture();
    const std::filesystem::path dir = test::TestFolder("png-write");
    const std::vector<Color> pixels = canvas.ToSrgb8();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(canvas.Width());
    image.height = static_cast<png_uint_32>(canvas.Height());
    image.format = PNG_FORMAT_RGBA;
    // Equal bytes need the same filter and compression choices, not just the same pixels, so the
    // reference is made with the fast setting the test is named after.
    image.flags = PNG_IMAGE_FLAG_FAST;
    // A row stride of 0 tells libpng that the rows are packed: 300 pixels of 4 bytes, 1200 bytes a
    // row.
    ASSERT_TRUE(png_image_write_to_file(&image, (dir / "whole.png").c_str(), 0, pixels.data(), 0, nullptr));
    ASSERT_TRUE(canvas.WritePng((dir / "canvas.png").string()));
    ASSERT_TRUE(WritePng((dir / "pixels.png").string(), canvas.Width(), canvas.Height(), pixels));
    const std::vector<char> whole = Bytes(dir / "whole.png");
    EXPECT_EQ(Bytes(dir / "canvas.png"), whole);
    EXPECT_EQ(Bytes(dir / "pixels.png"), whole);
    int w = 0, h = 0;
    std::vector<Color> read;
    ASSERT_TRUE(ReadPng((dir / "canvas.png").string(), w, h, read));
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 170);
    EXPECT_EQ(read, pixels);
}

TEST(PngWriteTest, FailuresReturnFalseAndLeaveNoFile) {
    const std::filesystem::path dir = test::TestFolder("png-write-fail");
    EXPECT_FALSE(CpuCanvas(4, 4).WritePng((dir / "no-such-folder" / "a.png").string()));
    EXPECT_FALSE(CpuCanvas(0, 4).WritePng((dir / "empty.png").string()));
    // 4 x 4 needs 16 pixels; 15 is one short.
    EXPECT_FALSE(WritePng((dir / "short.png").string(), 4, 4, std::vector<Color>(15)));
    // Wider than libpng takes: its error comes back through the jump, after the file was opened.
    int rows = 0;
    // The width is refused with the header, before a row is asked for, so the callback must not
    // run.
    EXPECT_FALSE(WritePngRows((dir / "wide.png").string(), 2'000'000, 1, [&](int, Color*) { ++rows; }));
    EXPECT_EQ(rows, 0);
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

}  // namespace

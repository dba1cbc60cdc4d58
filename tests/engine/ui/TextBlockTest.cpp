/*
 * Checks a text block's measuring, line breaking and painting against numbers worked out apart
 * from it. Desired widths are compared with a sum taken straight from FreeType, heights with the
 * font face's line height, and painted positions with arithmetic on the box and the text width.
 * The fixture registers classes and supplies the package that owns the blocks; each test makes its
 * own, so no text or font setting carries over from one test to another.
 */
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/object/Class.h"
#include "engine/render/Font.h"
#include "engine/ui/TextBlock.h"

using namespace veska;

namespace {

// FreeType's own measure, independently: the unhinted advances at the pixel size, summed, with
// the font's kerning.
float FreeTypeWidth(const std::string& path, const std::string& text, float pixelSize) {
    FT_Library lib;
    FT_Init_FreeType(&lib);
    FT_Face face;
    EXPECT_EQ(FT_New_Face(lib, path.c_str(), 0, &face), 0) << path;
    // At 72 dpi a point is one pixel, so the pixel size goes in unchanged, in 26.6 fixed point: 32
    // px becomes 2048.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(pixelSize * 64.f), 72, 72);
    double width = 0;
    FT_UInt previous = 0;
    for (unsigned char c : text) {
        FT_UInt glyph = FT_Get_Char_Index(face, c);
        // Glyph index 0 is the missing glyph, so neither the first character nor one that follows
        // a missing glyph is kerned.
        if (previous && FT_HAS_KERNING(face)) {
            FT_Vector k;
            FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNSCALED, &k);
            // Unscaled kerning comes in font units: in a face of 2048 units per em at 32 px, -64
            // units takes off 1 px.
            width += static_cast<double>(k.x) * pixelSize / face->units_per_EM;
        }
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING);
        // The linear advance is 16.16 fixed point, so 65536 is one pixel. It keeps the fractions
        // that the 0.01 px tolerance depends on.
        width += static_cast<double>(face->glyph->linearHoriAdvance) / 65536.0;
        previous = glyph;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return static_cast<float>(width);
}

class TextBlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessDeferredRegistrations();
        outer = FindOrCreatePackage("/Temp/TextBlockTest");
    }
    Object* outer = nullptr;
};

TEST_F(TextBlockTest, MeasurementMatchesFreeTypeForRoboto) {
    struct Case { const char* typeface; const char* file; int size; const char* text; };
    const Case cases[] = {{"Bold", "Roboto-Bold.ttf", 24, "Text Block"},
                          {"Regular", "Roboto-Regular.ttf", 12, "CR: 1,000"},
                          {"Light", "Roboto-Light.ttf", 24, "Creative Director & Producer"},
                          {"Bold", "Roboto-Bold.ttf", 60, "TERMINAL LOCKED"},
                          {"Italic", "Roboto-Italic.ttf", 30, "AVATAR Wave"}};
    for (const Case& c : cases) {
        auto* text = NewObject<TextBlock>(outer);
        text->Text = Text::FromString(c.text);
        text->Font.TypefaceFontName = Name(c.typeface);
        text->Font.Size = c.size;
        // Font sizes are points at 96 dpi: 24 becomes 32 px and 12 becomes 16 px.
        const float px = c.size * 96.f / 72.f;
        const float expected = FreeTypeWidth(FontLibrary::FontDirectory() + c.file, c.text, px);
        EXPECT_NEAR(text->GetDesiredSize().X, expected, 0.01f) << c.typeface << " " << c.text;
        FontFace* face = FontLibrary::Get().Find(c.typeface);
        ASSERT_NE(face, nullptr);
        EXPECT_NEAR(text->GetDesiredSize().Y, face->LineHeight(px), 1e-4f);
        EXPECT_GT(text->GetDesiredSize().Y, px);  // a line is taller than the em
    }
}

TEST_F(TextBlockTest, LineBreaksAndWrapping) {
    auto* text = NewObject<TextBlock>(outer);
    text->Text = Text::FromString("This is a short experimental game made for Zanthi.\r\nThis game cannot be saved.");
    text->Font.Size = 30;
    // A width of 0 means no wrapping, so the two lines come from the CR LF pair alone, which
    // counts as one break.
    ASSERT_EQ(text->Lines(0.f).size(), 2u);
    EXPECT_EQ(text->Lines(0.f)[1], "This game cannot be saved.");
    EXPECT_NEAR(text->GetDesiredSize().Y, 2.f * text->LineHeight(), 1e-3f);

    text->Text = Text::FromString("This game features subtitles for dialogue. Would you like to enable it?");
    text->Font.Size = 24;
    text->WrapTextAt = 700.f;
    const std::vector<std::string> lines = text->Lines(700.f);
    ASSERT_GE(lines.size(), 2u);
    FontFace* face = FontLibrary::Get().Find("Bold");
    for (const std::string& line : lines) EXPECT_LE(face->MeasureWidth(line, text->PixelSize()), 700.f) << line;
    EXPECT_LE(text->GetDesiredSize().X, 700.f);
}

TEST_F(TextBlockTest, JustificationPlacesLinesInTheBox) {
    auto* text = NewObject<TextBlock>(outer);
    text->Text = Text::FromString("7:00 AM");
    text->Font.Size = 34;
    const float width = text->GetDesiredSize().X;
    struct Case { ETextJustify j; float x; };
    // The expected x is the space left over: were the text 120 wide, centred would give 40.5 and
    // right 81. The tolerance is too tight for snapping to whole pixels.
    for (const Case& c : {Case{ETextJustify::Left, 0.f}, Case{ETextJustify::Center, (201.f - width) / 2.f},
                          Case{ETextJustify::Right, 201.f - width}}) {
        text->Justification = c.j;
        DrawList list;
        PaintContext ctx{list};
        PaintWidget(*text, Geometry{{201.f, 51.f}, Affine2D{}}, ctx);
        ASSERT_EQ(list.Elements().size(), 1u);
        EXPECT_NEAR(list.Elements()[0].position.X, c.x, 1e-3f);
    }
}

}  // namespace

// The render-target text screen: the target it creates, the draw requests of its one repaint, the
// material instance it puts on the screens, and the picture that comes out.
#include <gtest/gtest.h>

#include "engine/core/EventLog.h"
#include "engine/render/CpuCanvas.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/world/Assets.h"
#include "game/player/TextRender.h"
#include "tests/game/player/LevelObjectFixture.h"
#include "TestFolder.h"

namespace veska::test {
namespace {

class TextRenderTest : public LevelObjectTest {
protected:
    events::Capture log;
    // Placed with its level values, then constructed and started as a level does.
    game::TextRender* Place(const std::string& text, Texture2D* picture) {
        auto* screen = world->PlaceActor<game::TextRender>("BenchScreen");
        screen->TextInput = text;
        screen->Texture = picture;
        screen->RunConstructionScript();
        log.Clear();
        screen->DispatchBeginPlay();
        return screen;
    }
    // A blue picture with a yellow left half.
    Texture2D* Picture() {
        std::vector<Color> pixels;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) pixels.push_back(x < 32 ? Color{255, 255, 0, 255} : Color{0, 0, 255, 255});
        auto* t = NewObject<Texture2D>(world, "Poster");
        t->SetPixels(64, 64, std::move(pixels));
        return t;
    }
    static const DrawList& Draws(const game::TextRender& screen) { return *screen.NewTexture->LastDraws(); }
};

TEST_F(TextRenderTest, ScreensShowThePlainMaterialUntilBeginPlay) {
    auto* screen = world->PlaceActor<game::TextRender>("BenchScreen");
    StaticMeshComponent* screens = screen->BenchScreens.Get();
    ASSERT_TRUE(screens->GetStaticMesh());
    EXPECT_EQ(screens->GetStaticMesh()->GetName(), "BenchScreens");
    ASSERT_EQ(screens->OverrideMaterials.size(), 2u);
    EXPECT_FALSE(screens->OverrideMaterials[0]) << "element 0 keeps the mesh's material";
    ASSERT_TRUE(screens->OverrideMaterials[1]);
    EXPECT_EQ(screens->OverrideMaterials[1]->GetName(), "RenderTargetMat");
    EXPECT_FALSE(screen->NewTexture);
    EXPECT_FALSE(screen->IsActorTickEnabled()) << "the actor does not tick";
}

TEST_F(TextRenderTest, BeginPlayPaintsTheTargetOnceWithTheTextureAndTheText) {
    Texture2D* poster = Picture();
    game::TextRender* screen = Place("VESKA", poster);
    CanvasRenderTarget2D* target = screen->NewTexture.Get();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetSizeX(), 1024);
    EXPECT_EQ(target->GetSizeY(), 1024);
    EXPECT_EQ(log.Events().size(), 1u) << "one repaint";

    const auto& draws = Draws(*screen).Elements();
    ASSERT_EQ(draws.size(), 3u) << "the picture, the text's shadow, the text";
    const DrawElement& picture = draws[0];
    EXPECT_EQ(picture.texture, poster);
    EXPECT_EQ(picture.position, Vector2D(0.f, 0.f));
    EXPECT_EQ(picture.size, Vector2D(1024.f, 1024.f));
    EXPECT_EQ(picture.uvMin, Vector2D(1.f, 1.f));
    EXPECT_EQ(picture.uvMax, Vector2D(2.f, 2.f));
    EXPECT_TRUE(picture.opaque);
    EXPECT_EQ(picture.color, (LinearColor{1.f, 1.f, 1.f, 1.f}));
    const DrawElement &shadow = draws[1], &text = draws[2];
    EXPECT_EQ(text.text, "VESKA");
    EXPECT_EQ(text.color, (LinearColor{1.f, 0.f, 0.f, 1.f}));
    EXPECT_FLOAT_EQ(text.letterSpacing, 2.f);
    EXPECT_EQ(shadow.color, (LinearColor{0.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(shadow.position, text.position + Vector2D(1.f, 1.f));
    const float width = FontLibrary::Get().Find("Regular")->MeasureWidth("VESKA", text.pixelSize) + 2.f * 4.f;
    EXPECT_NEAR(text.position.X + width * 0.5f, 15.f, 1e-3f) << "centred on x = 15 of the 1024-wide target";
    EXPECT_FLOAT_EQ(text.position.Y, 15.f);

    // The whole picture once: yellow on the left half, blue on the right, the text red on top.
    auto pixel = [&](int x, int y) { return target->Pixels()[static_cast<size_t>(y) * 1024 + static_cast<size_t>(x)]; };
    EXPECT_EQ(pixel(256, 512), (Color{255, 255, 0, 255}));
    EXPECT_EQ(pixel(768, 512), (Color{0, 0, 255, 255}));
    int red = 0;
    for (int y = 15; y < 60; ++y)
        for (int x = 0; x < 80; ++x) red += pixel(x, y).R > 200 && pixel(x, y).G < 80;
    EXPECT_GT(red, 100) << "the text is in the picture";

    // A PNG of the target, for a person to look at.
    const std::string png = (TestFolder("text-render") / "TextRender.png").string();
    CpuCanvas image(1024, 1024);
    DrawList whole;
    DrawElement e;
    e.size = {1024.f, 1024.f};
    e.texture = target;
    whole.Add(e);
    image.Draw(whole);
    ASSERT_TRUE(image.WritePng(png));
    int w = 0, h = 0;
    std::vector<Color> read;
    ASSERT_TRUE(ReadPng(png, w, h, read));
    EXPECT_EQ(read[static_cast<size_t>(30) * 1024 + 5].R, pixel(5, 30).R);
}

TEST_F(TextRenderTest, TheTargetGoesOnElementOneThroughANewInstanceAtEachRepaint) {
    game::TextRender* screen = Place("", nullptr);
    StaticMeshComponent* screens = screen->BenchScreens.Get();
    auto* first = Cast<MaterialInstanceDynamic>(screens->GetMaterial(1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetParent()->GetName(), "RenderTargetMat");
    EXPECT_EQ(first->GetTextureParameterValue("Texture"), screen->NewTexture.Get());

    // Without a picture the engine's white covers the target; without a text nothing more is drawn.
    ASSERT_EQ(Draws(*screen).Elements().size(), 1u);
    EXPECT_EQ(Draws(*screen).Elements()[0].texture, nullptr);
    EXPECT_EQ(screen->NewTexture->Pixels()[12345], (Color{255, 255, 255, 255}));

    screen->NewTexture->UpdateResource();
    auto* second = Cast<MaterialInstanceDynamic>(screens->GetMaterial(1));
    EXPECT_NE(second, first) << "each repaint makes a new instance";
    EXPECT_EQ(second->GetTextureParameterValue("Texture"), screen->NewTexture.Get());

    // A repaint without a canvas draws nothing but still applies the target.
    ParamBlock block(*screen->FindFunction("CustomEvent_0"));
    block.Set("Width", int32_t{1024});
    block.Set("Height", int32_t{1024});
    screen->CallFunctionByName("CustomEvent_0", block);
    EXPECT_NE(screens->GetMaterial(1), second);
    DestroyObject(screens);
    screen->CallFunctionByName("CustomEvent_0", block);  // no screens: nothing to apply, no crash
}

}  // namespace
}  // namespace veska::test

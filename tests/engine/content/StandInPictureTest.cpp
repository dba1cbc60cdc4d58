// Stand-in pictures: the symbols a button face carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/content/StandInPicture.h"
#include "engine/object/Object.h"
#include "engine/render/Texture2D.h"

namespace veska {
namespace {

// Each symbol draws a shape of its own: a good part of the picture, never most of it, and, but for
// the pointer (a cursor image is its arrow), nothing in the outer sixteenth where a button face
// has its frame.
TEST(StandInPictureTest, EverySymbolDrawsAShapeInsideTheFrameOfItsFace) {
    const std::string names = StandInSymbolNames();
    size_t symbols = 0;
    for (size_t at = 0; at < names.size(); ++symbols) {
        const size_t end = std::min(names.find(", ", at), names.size());
        const std::string name = names.substr(at, end - at);
        at = end + 2;
        AssetInfo info;
        info.sizeX = info.sizeY = 64;
        info.look.colour = {0.f, 0.f, 0.f, 1.f};
        info.look.colour2 = {1.f, 1.f, 1.f, 1.f};
        ASSERT_GT(FindStandInSymbol(name), 0) << name;
        info.look.symbol = static_cast<AssetLook::Symbol>(FindStandInSymbol(name));
        auto* texture = NewObject<Texture2D>(nullptr);
        MakeStandInPixels(info, *texture);
        int drawn = 0, onFrame = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (texture->Pixels()[size_t(y * 64 + x)].R == 255) {
                    ++drawn;
                    onFrame += name != "arrow" && (x < 4 || y < 4 || x >= 60 || y >= 60);
                }
        EXPECT_GT(drawn, 64 * 64 / 30) << name;
        EXPECT_LT(drawn, 64 * 64 / 2) << name;
        EXPECT_EQ(onFrame, 0) << name;
    }
    EXPECT_EQ(symbols, 13u);
    EXPECT_EQ(FindStandInSymbol("smiley"), -1);
}

}  // namespace
}  // namespace veska

// The exchange screen in its room, aimed at through the player's widget-interaction pointer: the
// cursor image follows the point the pointer meets, and goes back to the corner without a player.
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/LevelFile.h"
#include "engine/content/LevelLoader.h"
#include "engine/content/NullLevelScriptHost.h"
#include "engine/ui/CanvasPanel.h"
#include "engine/ui/WidgetComponent.h"
#include "game/exchange/CheatTerminal.h"
#include "game/exchange/CheatTerminal_UI.h"
#include "game/player/FirstPersonCharacter.h"
#include "tests/game/player/AimAtWidget.h"
#include "tests/game/terminal_screens/ScreenFixture.h"

namespace veska::test {
namespace {

// Loads the real room from its level file, where the other exchange tests spawn their actors by
// hand, so the links between player, terminal and screen come from the level.
class ExchangeAimTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ContentAssetsInstalled());
        LevelFile file;
        std::string error;
        ASSERT_TRUE(ReadLevelFile(ContentDir() + "/levels/ExchangeRoom.json", file, error)) << error;
        // The level's script is emptied before the load, so the room runs without it.
        file.script = {};
        level = LoadLevel(file, nullptr, error);
        ASSERT_TRUE(level) << error;
        BeginLevel(*level, host);
        world = level->world;
        // Found by the names they carry in the level file; renaming either there makes the lookup
        // fail and SetUp stop.
        terminal = Cast<game::CheatTerminal>(FindObjectIn(world, Name("Exchange")));
        player = Cast<game::FirstPersonCharacter>(FindObjectIn(world, Name("Player")));
        ASSERT_TRUE(terminal && player);
        screen = terminal->CheatTerminalUI.Get();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen, terminal->Widget->GetUserWidgetObject().Get()) << "the one terminal's screen";
    }
    void TearDown() override {
        // TearDown runs even when an ASSERT stopped SetUp early, and then there may be no level to
        // unload.
        if (level) UnloadLevel(*level);
    }
    void Frame() {
        world->Tick(1.f / 60.f);
        world->TickWidgetLatentActions(1.f / 60.f);
        world->TickWidgetComponents(1.f / 60.f);
    }
    // The helper is given Frame so that it can advance the room while it aims.
    void AimAt(Vector2D widgetPoint) { AimAtWidgetPoint(*player, *terminal->Widget, widgetPoint, [this] { Frame(); }); }
    Vector2D Cursor() const { return Cast<CanvasPanelSlot>(screen->MouseCursor->Slot.Get())->GetPosition(); }

    NullLevelScriptHost host;
    // Owns the loaded level; the raw pointers below point into it and are not to be used after it
    // is unloaded.
    std::unique_ptr<LoadedLevel> level;
    World* world = nullptr;
    game::CheatTerminal* terminal = nullptr;
    game::FirstPersonCharacter* player = nullptr;
    game::CheatTerminal_UI* screen = nullptr;
};

TEST_F(ExchangeAimTest, TheCursorFollowsTheAimAndShowsWhileThePlayerIsAtTheTerminal) {
    EXPECT_EQ(screen->FirstPerson.Get(), player);
    // Two points far apart, so a cursor that stays in one place cannot pass both.
    for (const Vector2D point : {Vector2D{300.f, 200.f}, Vector2D{700.f, 380.f}}) {
        AimAt(point);
        EXPECT_NEAR(Cursor().X, point.X, 0.5f);
        EXPECT_NEAR(Cursor().Y, point.Y, 0.5f);
    }
    EXPECT_EQ(screen->CursorVisibility, ESlateVisibility::HitTestInvisible) << "the player stands in the box";

    // The position is worked out again each frame, so a single frame without the link is enough to
    // move the cursor to 0, 0.
    screen->FirstPerson = nullptr;
    Frame();
    EXPECT_EQ(Cursor().X, 0.f) << "no player: the corner";
    EXPECT_EQ(Cursor().Y, 0.f);
}

}  // namespace
}  // namespace veska::test

// The subtitle question: the answer reaches the game instance, the click plays, and 0.15 s after
// the first answer the viewport is empty, the cursor hidden and the play level opening, once.
#include <algorithm>

#include "engine/object/CallByName.h"
#include "engine/world/GameplayStatics.h"
#include "engine/world/PlayerController.h"
#include "engine/world/World.h"
#include "game/economy/VESKA_GameInstance.h"
#include "game/menus/SubtitleRequest.h"
#include "tests/engine/world/TestEngineServices.h"
#include "tests/game/menus/MenuFixture.h"

namespace veska::test {
namespace {

class SubtitleRequestTest : public MenuTest {
protected:
    void SetUp() override {
        Start("MainMenu");
        Click(kNewGame);
        ASSERT_EQ(OnScreen(), std::vector<std::string>{"SubtitleRequest_C"});
        log.Clear();
    }
    game::VESKA_GameInstance* Instance() { return Cast<game::VESKA_GameInstance>(engine.GetGameInstance()); }
};

TEST_F(SubtitleRequestTest, AnswersSetTheOptionAndLeaveOnceAfterTheFirstClick) {
    const struct {
        std::vector<MenuPoint> clicks;  // 5 frames (0.083 s) apart
        bool before, after;
    } cases[] = {{{kYes}, false, true}, {{kNo}, true, false}, {{kYes, kNo}, false, false}, {{kNo, kNo}, true, false}};
    for (const auto& c : cases) {
        std::string error;
        ASSERT_TRUE(engine.LoadLevelNow("MainMenu", error)) << error;
        Click(kNewGame);
        Instance()->ShowSubtitles = c.before;
        log.Clear();
        for (MenuPoint p : c.clicks) {
            EXPECT_EQ(engine.CurrentLevelName(), "MainMenu");
            Click(p);
            Frames(5);
        }
        // 10 frames (0.167 s) after the first click its wait has ended, whatever came after it.
        Frames(10 - 5 * static_cast<int>(c.clicks.size()));
        EXPECT_EQ(engine.CurrentLevelName(), "Apartment_PERSISTENT");
        EXPECT_EQ(Instance()->ShowSubtitles, c.after);
        EXPECT_EQ(Count(kClick), static_cast<int>(c.clicks.size()));
        EXPECT_EQ(Count("level opened Apartment_PERSISTENT"), 1);
        Frames(12);
        EXPECT_EQ(Count("level opened Apartment_PERSISTENT"), 1);
    }
}

TEST_F(SubtitleRequestTest, TheLeaveClearsTheViewportAndHidesTheCursorBeforeTheLevelOpens) {
    PlayerController* player = engine.GetWorld()->GetFirstPlayerController();
    ASSERT_TRUE(player->bShowMouseCursor);
    Click(kNo);
    Frames(10);
    const std::vector<std::string> lines = Lines();
    const auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
    EXPECT_LT(at("widget removed SubtitleRequest_C"), at("viewport cursor hidden"));
    EXPECT_LT(at("viewport cursor hidden"), at("level opened Apartment_PERSISTENT"));
    EXPECT_LT(at("level opened Apartment_PERSISTENT"), static_cast<long>(lines.size()));
    EXPECT_FALSE(engine.Viewport().IsShowingMouseCursor());
    // The play level's own screen, the HUD, is the only one.
    EXPECT_EQ(OnScreen(), std::vector<std::string>{"HUD_C"});
}

// A game instance of another class: neither button does anything and the question stays.
TEST(SubtitleRequestInstanceTest, WithoutTheGamesInstanceAClickDoesNothing) {
    ProcessDeferredRegistrations();
    TestEngineServices services;
    World* world = World::CreateWorld("SubtitleWorld");
    services.Attach(world);
    world->BeginPlay();
    auto* question = CreateWidget<game::SubtitleRequest>(world);
    question->AddToViewport(0);
    for (const char* handler : {"BndEvt__SubtitlesYes_K2Node_ComponentBoundEvent_50_OnButtonClickedEvent__DelegateSignature",
                                "BndEvt__SubtitlesNo_K2Node_ComponentBoundEvent_67_OnButtonClickedEvent__DelegateSignature"})
        EXPECT_TRUE(CallByName(question, Name(handler)));
    for (int i = 0; i < 20; ++i) world->TickWidgetLatentActions(1.f / 60.f);
    EXPECT_TRUE(services.audio.PlayedSounds().empty());
    EXPECT_TRUE(services.requests.empty());
    EXPECT_TRUE(question->IsInViewport());
    EXPECT_FALSE(question->K2Node_DynamicCast_bSuccess);
    EXPECT_FALSE(question->K2Node_DynamicCast_bSuccess2);
    services.Viewport().Reset();
    World::DestroyWorld(world);
}

}  // namespace
}  // namespace veska::test

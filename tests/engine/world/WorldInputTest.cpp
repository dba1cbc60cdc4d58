/*
 * Feeds keys, actions and axis values into a world and checks, through the strings a recorder
 * actor logs, which handlers ran, in which order and with which values. Input is injected first
 * and delivered by the next world tick, so each check follows a tick. Handlers are bound by
 * function name to input components, which form a stack: the pawn's at the bottom, and above it
 * those of actors that enabled input. The event list is shared, so a test with several steps
 * empties it or expects the accumulated strings.
 */
#include <gtest/gtest.h>

#include "engine/world/GameplayStatics.h"
#include "engine/world/InputComponent.h"
#include "engine/world/PlayerController.h"
#include "engine/world/TestEngineServices.h"
#include "engine/world/WorldFixtures.h"

namespace veska::test {
namespace {

using Strings = std::vector<std::string>;

// Bindings sit on the possessed pawn's input component but call a separate recorder, because a
// plain Character has none of the logging handlers.
class WorldInputTest : public WorldTest {
protected:
    // Possession has to come before the input component is read. If the assertion fails, the test
    // framework skips the test body, so no test goes on to use a null pawnInput.
    void SetUp() override {
        WorldTest::SetUp();
        services.Attach(world);
        player = world->SpawnActor<Character>("Player");
        pc = world->PossessPlayer();
        pawnHandler = Spawn("PawnHandler");
        pawnInput = player->InputComponentRef.Get();
        ASSERT_NE(pawnInput, nullptr) << "possession gives the pawn its input component";
        Events().clear();
    }
    TestEngineServices services;  // the input map
    Character* player = nullptr;
    PlayerController* pc = nullptr;
    RecorderActor* pawnHandler = nullptr;
    InputComponent* pawnInput = nullptr;
};

TEST_F(WorldInputTest, ActionsReachTheirHandlersWithTheKeyAndStopWhilePaused) {
    services.input->AddActionMapping("Interact", Key("E"));
    pawnInput->BindAction("Interact", EInputEvent::Pressed, pawnHandler, "OnAction");
    // OnTimer takes no parameter, so this also covers a handler that does not receive the key.
    pawnInput->BindAction("Interact", EInputEvent::Released, pawnHandler, "OnTimer");
    world->InjectKey(Key("E"), true);
    EXPECT_TRUE(Events().empty()) << "input waits for the next frame";
    world->Tick(0.1f);
    EXPECT_EQ(EventsWith("action"), (Strings{"PawnHandler:action E"}));
    EXPECT_TRUE(EventsWith("timer").empty());
    world->InjectKey(Key("E"), false);
    world->Tick(0.1f);
    EXPECT_EQ(EventsWith("timer"), (Strings{"PawnHandler:timer"})) << "the release binding";

    Events().clear();
    world->SetGamePaused(true);
    world->InjectAction("Interact", true);
    world->Tick(0.1f);
    EXPECT_TRUE(EventsWith("action").empty()) << "no game input while paused";
    // A second Pressed binding joins the first, which lacks the flag. The single event below shows
    // that the flag counts per binding and that the press injected earlier was dropped, not
    // queued.
    pawnInput->BindAction("Interact", EInputEvent::Pressed, pawnHandler, "OnAction").executeWhenPaused = true;
    world->InjectAction("Interact", true);
    world->Tick(0.1f);
    // The action was injected by name, yet the handler gets E from the mapping. The next test maps
    // no key to its action and logs an empty one.
    EXPECT_EQ(EventsWith("action"), (Strings{"PawnHandler:action E"})) << "bound to execute when paused";
}

TEST_F(WorldInputTest, EnabledActorsSitAboveThePawnAndConsumedInputStopsThere) {
    auto* cheat = Spawn("Cheat");
    cheat->EnableInput(GetPlayerController(cheat, 0));
    cheat->InputComponentRef->BindAction("IncrementCredits", EInputEvent::Pressed, cheat, "OnAction");
    pawnInput->BindAction("IncrementCredits", EInputEvent::Pressed, pawnHandler, "OnAction");
    world->InjectAction("IncrementCredits", true);
    world->Tick(0.1f);
    EXPECT_EQ(EventsWith("action"), (Strings{"Cheat:action "}));

    Events().clear();
    // Bindings consume by default. With this turned off, the press runs Cheat's handler first and
    // then goes on to the pawn's.
    cheat->InputComponentRef->ActionBindings.back().consume = false;
    world->InjectAction("IncrementCredits", true);
    world->Tick(0.1f);
    EXPECT_EQ(EventsWith("action"), (Strings{"Cheat:action ", "PawnHandler:action "}));

    Events().clear();
    cheat->DisableInput(pc);
    world->InjectAction("IncrementCredits", true);
    world->Tick(0.1f);
    EXPECT_EQ(EventsWith("action"), (Strings{"PawnHandler:action "}));
    auto* loner = Spawn("Loner");
    loner->EnableInput(nullptr);
    EXPECT_FALSE(loner->InputComponentRef) << "no controller, no input";
}

TEST_F(WorldInputTest, AxisHandlersRunEveryFrameAlsoAtRestAndNotWhilePaused) {
    services.input->AddAxisMapping("MoveForward", Key("W"), 1.f);
    services.input->AddAxisMapping("MoveForward", Key("S"), -1.f);
    pawnInput->BindAxis("MoveForward", pawnHandler, "OnAxis");
    world->Tick(0.1f);
    world->InjectKey(Key("W"), true);
    world->Tick(0.1f);
    world->InjectKey(Key("S"), true);
    world->Tick(0.1f);
    world->InjectKey(Key("W"), false);
    world->SetAxis("MoveForward", 0.5f);  // a stick adds to the keys
    world->Tick(0.1f);
    world->SetGamePaused(true);
    world->Tick(0.1f);
    // Five ticks give four entries: nothing held 0, W 1, W and S 1 - 1 = 0, S with the stick -1 +
    // 0.5 = -0.5, and none for the paused tick.
    EXPECT_EQ(EventsWith("axis"), (Strings{"PawnHandler:axis 0.00", "PawnHandler:axis 1.00", "PawnHandler:axis 0.00", "PawnHandler:axis -0.50"}));
}

TEST_F(WorldInputTest, AConsumedAxisReadsZeroBelow) {
    auto* upper = Spawn("Upper");
    upper->EnableInput(pc);
    upper->InputComponentRef->BindAxis("Turn", upper, "OnAxis");
    pawnInput->BindAxis("Turn", pawnHandler, "OnAxis");
    world->SetAxis("Turn", 2.f);
    world->Tick(0.1f);
    // Unlike a consumed action, a consumed axis still calls the lower handler, but with 0 in place
    // of 2.
    EXPECT_EQ(EventsWith("axis"), (Strings{"Upper:axis 2.00", "PawnHandler:axis 0.00"}));
}

TEST_F(WorldInputTest, KeyBindingsFireOnPressAndReleaseOnly) {
    pawnInput->BindKey(Key("LeftMouseButton"), EInputEvent::Pressed, pawnHandler, "OnAction");
    world->InjectKey(Key("LeftMouseButton"), true);
    world->InjectKey(Key("LeftMouseButton"), true);  // held: no repeat
    world->Tick(0.1f);
    EXPECT_EQ(EventsWith("action"), (Strings{"PawnHandler:action LeftMouseButton"}));
    EXPECT_TRUE(world->IsKeyDown(Key("LeftMouseButton")));
}

}  // namespace
}  // namespace veska::test

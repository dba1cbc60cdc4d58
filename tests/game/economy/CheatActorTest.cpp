/*
 * Checks that the debug input actions credit the economy actors with the amounts set on a cheat
 * actor. A cheat actor links itself to the credit and citizen actors when it is constructed, so
 * the tests spawn those first or leave them out on purpose. A press then goes from the injected
 * action through the input stack to the topmost handler. The last test needs no world and looks at
 * the option flags of the configured game instance.
 */
#include <gtest/gtest.h>

#include "engine/core/ScriptMessages.h"
#include "engine/world/InputComponent.h"
#include "engine/world/PlayerController.h"
#include "game/economy/CheatActor.h"
#include "game/economy/VESKA_GameInstance.h"
#include "tests/game/economy/GameDoubles.h"

namespace veska::test {
namespace {

using game::CheatActor;

class CheatActorTest : public GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        world->SpawnActor<Character>("Player");
        world->PossessPlayer();
    }
    void Press(const char* action) {
        // The tick of zero length delivers the action without letting any time pass.
        world->InjectAction(action, true);
        world->Tick(0.f);
    }
};

TEST_F(CheatActorTest, ActionsAddTheLevelsAmountsAndStopWhilePaused) {
    auto* credit = Spawn<game::CreditSystem>("Credit");
    auto* citizens = Spawn<game::CitizenSystem>("Citizens");
    auto* cheat = Spawn<CheatActor>("Cheat");
    ASSERT_EQ(cheat->CreditManager.Get(), credit);
    ASSERT_EQ(cheat->CitizenSystemRef.Get(), citizens);
    cheat->CreditToAdd = -25;
    cheat->CP_ToAdd = 3;

    Press("IncrementCredits");
    EXPECT_EQ(credit->AvailableCredit, -25) << "the amount is passed as it stands";
    // Three points meet the first requirement of 3 and give one level; the independent count goes
    // up by one award, not by three.
    Press("IncrementCP");
    EXPECT_EQ(citizens->CitizenLevel, 1);
    EXPECT_EQ(citizens->IndependentCitizenPoints, 1);

    world->SetGamePaused(true);
    Press("IncrementCredits");
    Press("IncrementCP");
    EXPECT_EQ(credit->AvailableCredit, -25);
    EXPECT_EQ(citizens->IndependentCitizenPoints, 1);
}

TEST_F(CheatActorTest, ActionsAreConsumedBeforeThePlayersOwnBindings) {
    auto* credit = Spawn<game::CreditSystem>("Credit");
    Spawn<CheatActor>("Cheat");
    auto* lower = Spawn<RecordingAchievementManager>("Lower");
    PlayerController* pc = world->GetFirstPlayerController();
    lower->EnableInput(pc);
    // The handler serves as a witness: an empty call log afterwards means the press never got this
    // far down.
    lower->InputComponentRef->BindAction("IncrementCredits", EInputEvent::Pressed, lower, "HandleUniformsPressed");
    auto* cheat = Spawn<CheatActor>("TopCheat");  // enabled last: on top of the stack
    cheat->CreditToAdd = 5;
    Press("IncrementCredits");
    EXPECT_EQ(credit->AvailableCredit, 5) << "only the top debug actor received it";
    EXPECT_TRUE(Calls().empty()) << "consumed before the lower handler";
}

TEST_F(CheatActorTest, WithoutTheEconomyActorsTheConstructionReportsAndPressesDoNothing) {
    auto* cheat = Spawn<CheatActor>("Cheat");
    // One report for the credit lookup and one for the citizen lookup; the presses below must add
    // none.
    EXPECT_EQ(CapturedScriptMessages().size(), 2u);
    EXPECT_TRUE(WasScriptMessageReported("Attempted to access index 0 from array of length 0!"));
    EXPECT_FALSE(cheat->CreditManager);
    Press("IncrementCredits");
    Press("IncrementCP");
    EXPECT_EQ(CapturedScriptMessages().size(), 2u);
}

TEST(VeskaGameInstanceTest, TheConfiguredClassStartsWithEveryOptionOff) {
    // No fixture runs here, so the registrations are done by hand before the class is looked up by
    // path.
    ProcessDeferredRegistrations();
    Class* cls = FindClassByPath("/Game/UI/VESKA_GameInstance.VESKA_GameInstance_C");
    ASSERT_NE(cls, nullptr);
    GameInstance* instance = CreateGameInstance(cls);
    auto* options = Cast<game::VESKA_GameInstance>(instance);
    ASSERT_NE(options, nullptr);
    for (const char* member : {"ShowSubtitles", "MotionBlur", "InvertMouse"}) {
        Property* p = options->FindProperty(member);
        ASSERT_NE(p, nullptr) << member;
        // Writing through the property and checking the C++ members below shows that the reflected
        // names lead to the real fields.
        bool* value = p->ValuePtrAs<bool>(options);
        ASSERT_NE(value, nullptr) << member;
        EXPECT_FALSE(*value) << member;
        *value = true;
    }
    EXPECT_TRUE(options->ShowSubtitles && options->MotionBlur && options->InvertMouse);
    DestroyGameInstance(instance);
}

}  // namespace
}  // namespace veska::test

// The exchange terminal: the gift and its timing, the sales through the rates to the shut down,
// the cooldowns, the condemnation, the finished terminal and the trigger box.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/object/CallByName.h"
#include "engine/world/Assets.h"
#include "game/terminals/NeighbourCalls.h"
#include "tests/game/exchange/ExchangeFixture.h"

namespace veska::test {
namespace {

// Counts the broadcasts it hears.
class Listener : public Actor {
    VESKA_CLASS(Listener, Actor)

public:
    int32_t Heard = 0;
    void Hear() { ++Heard; }
};
// The gift test binds Hear to a delegate by the string "Hear", so the function has to be
// registered under that name as well as declared.
VESKA_IMPLEMENT_CLASS(Listener, "/Script/VeskaGameTests", "ExchangeListener", "Engine", 0)
void Listener::RegisterReflection(ClassBuilder<Listener>& b) { b.Function<&Listener::Hear>("Hear", {}, FunctionFlags::Callable); }

// Adds two readers to the fixture for state the terminal itself does not hand back: one asks the
// citizen system for its total, the other looks into the screen.
class CheatTerminalTest : public ExchangeWorldTest {
protected:
    // Reads the total through the citizen system's own call. It is a different number from the
    // CitizenPoints field: three sales raise this total by 3 and that field by 15.
    int32_t Points() {
        int32_t total = 0;
        citizens->GetTotalCitizenPoints(total);
        return total;
    }
    // The cooldown the screen was last given, and whether it is locked.
    float LastCooldown() const { return game::GetMemberIfPresent<float>(screen, "K2Node_CustomEvent_CooldownTime"); }
};

TEST_F(CheatTerminalTest, TheComponentsAndAssetsAreThoseOfTheDesign) {
    ASSERT_TRUE(terminal->StaticMesh->GetStaticMesh());
    EXPECT_EQ(terminal->StaticMesh->GetStaticMesh()->GetName(), "BenchScreens");
    // The mesh is yawed by -90 and the widget below by +90, so the two components face opposite
    // ways by rotation alone; changing one without the other breaks the pair.
    EXPECT_EQ(terminal->StaticMesh->RelativeRotation, Rotator(0.f, -90.f, 0.f));
    EXPECT_EQ(terminal->Widget->WidgetClass.Get(), game::CheatTerminal_UI::StaticClass());
    EXPECT_EQ(terminal->Widget->DrawSize.X, 1000);
    EXPECT_EQ(terminal->Widget->DrawSize.Y, 500);
    EXPECT_EQ(terminal->Widget->RelativeRotation, Rotator(0.f, 90.f, 0.f)) << "the screen faces the way the mesh's screens do";
    // At this scale the 1000 by 500 draw size covers 118.75 by 59.375 world units.
    EXPECT_EQ(terminal->Widget->RelativeScale3D, Vector(0.11875f, 0.11875f, 0.11875f));
    AudioComponent* cue = terminal->SC01_09_Bedroom_VESKA_Cue.Get();
    ASSERT_TRUE(cue->Sound);
    EXPECT_EQ(cue->Sound->GetName(), "VE_SFX_UserInterface_JobComplete_Cue");
    EXPECT_FALSE(cue->bAutoActivate) << "it sounds only when the gift plays it";
    // With the override on, the falloff and extents checked next are taken from this component and
    // not from the sound asset's own attenuation.
    EXPECT_TRUE(cue->bOverrideAttenuation);
    EXPECT_FLOAT_EQ(cue->AttenuationOverrides.FalloffDistance, 500.f);
    EXPECT_EQ(cue->AttenuationOverrides.AttenuationShapeExtents, Vector(200.f, 0.f, 0.f));
    EXPECT_FALSE(terminal->Audio->Sound) << "PlayTerminalSound sets it";
    EXPECT_EQ(terminal->Box->RelativeScale3D, Vector(2.25f, 1.25f, 0.25f));
    EXPECT_EQ(terminal->Box->RelativeLocation, Vector(0.f, 40.f, -30.f)) << "in front of the screen, where the player stands";
    EXPECT_FLOAT_EQ(terminal->MinCooldown, 150.f);
    EXPECT_FLOAT_EQ(terminal->MaxCooldown, 240.f);
    EXPECT_EQ(terminal->CheatTerminalUI.Get(), screen) << "the screen links itself";
}

// 26 s then 5 s at 1/64 s frames, binary exact: the frame of each step, not the one after.
TEST_F(CheatTerminalTest, TheGiftArrivesAt26SecondsWithItsCueAndTheDoorFiveSecondsLater) {
    // The HUD is constructed before the interaction because the reveal goes through the terminal's
    // HUDReference. Nothing here assigns that link; constructing the widget is what fills it.
    auto* hud = CreateWidget<game::HUDWidget>(world);
    hud->ConstructForDisplay();
    ASSERT_EQ(terminal->HUDReference.Get(), hud);
    auto* listener = Spawn<Listener>("Listener");
    terminal->FirstInteraction.AddDynamic(listener, "Hear");
    // A reference, not a copy, so that the later checks see the count grow.
    const int32_t& broadcasts = listener->Heard;

    terminal->InitialInteraction();
    EXPECT_EQ(broadcasts, 1) << "at once";
    EXPECT_TRUE(hud->IsAnimationPlaying(hud->RevealUI)) << "the HUD is revealed at once";
    // 1663 frames of 1/64 s end at 25.984375 s, one frame short of the gift.
    Frames(26 * 64 - 1);
    terminal->InitialInteraction();  // while the wait runs: broadcast and reveal again, no second wait
    EXPECT_EQ(broadcasts, 2);
    EXPECT_EQ(credit->AvailableCredit, 1000);
    EXPECT_EQ(Played("VE_SFX_UserInterface_JobComplete_Cue"), 0);
    Frames(1);
    EXPECT_EQ(credit->AvailableCredit, 1050) << "the gift, exactly at 26.0 s";
    EXPECT_EQ(Played("VE_SFX_UserInterface_JobComplete_Cue"), 1) << "its cue at the same moment";
    // 319 more frames end at 30.984375 s, again one frame short of the step.
    Frames(5 * 64 - 1);
    EXPECT_EQ(Played("VE_SFX_Door_Open_Cue"), 0);
    Frames(1);
    EXPECT_EQ(Played("VE_SFX_Door_Open_Cue"), 1) << "the door opens at 31.0 s";
    EXPECT_TRUE(door->Driver->IsPlaying());
    // The second interaction came at about 25.98 s. Had it started a wait of its own, that would
    // have paid again near 51.98 s and opened the door near 56.98 s; these 40 seconds run to 71 s
    // and cover both.
    Frames(40 * 64);
    EXPECT_EQ(credit->AvailableCredit, 1050) << "paid once";
    EXPECT_EQ(Played("VE_SFX_Door_Open_Cue"), 1);
}

TEST_F(CheatTerminalTest, WithoutItsNeighboursTheGiftStillRunsItsSteps) {
    // Only the terminal's links are cleared. The account and the door still stand in the world,
    // which is why the balance can be read afterwards and must still be 1000.
    terminal->CreditSystem = nullptr;
    terminal->LockedDoor = nullptr;
    terminal->InitialInteraction();
    Frames(26 * 64);
    EXPECT_EQ(Played("VE_SFX_UserInterface_JobComplete_Cue"), 1) << "the cue after the skipped gift";
    Frames(5 * 64);
    EXPECT_EQ(credit->AvailableCredit, 1000);
    EXPECT_TRUE(CapturedScriptMessages().empty());
}

TEST_F(CheatTerminalTest, ThreeRatesSellThreeTimesInOrderAndThenShutTheScreenDown) {
    citizens->CitizenPointsPerLevel = 1000;  // no level-up restarting the count
    const int32_t pointsBefore = citizens->CitizenPoints;
    // The same rates, in the same order, as the fixture gives the terminal; the two lists must
    // change together.
    const int32_t rates[] = {100, 200, 300};
    // Kept alongside the account: 1000 falls to 900, 700 and then 400 as the rates are taken off.
    int32_t balance = credit->AvailableCredit;
    for (int sale = 0; sale < 3; ++sale) {
        SCOPED_TRACE(sale);
        int32_t offered = -1;
        terminal->GetSuggestedCredits(offered);
        EXPECT_EQ(offered, rates[sale]);
        // Checked before each sale, so the flag can turn true only with the third one, when no
        // rate is left.
        EXPECT_FALSE(terminal->FinalPurchaseCompleted);
        terminal->PurchaseCitizenPoint();
        balance -= rates[sale];
        EXPECT_EQ(credit->AvailableCredit, balance);
        EXPECT_EQ(manager->TimesCheated, sale + 1) << "each sale is counted";
        EXPECT_EQ(terminal->RateIndex, sale + 1);
    }
    EXPECT_EQ(Points(), 3) << "the shown total rises by one per sale";
    EXPECT_EQ(citizens->CitizenPoints - pointsBefore, 15) << "five points per sale, whatever its price";
    EXPECT_TRUE(terminal->FinalPurchaseCompleted);

    // The last sale leaves the screen active; it is the cooldown request after it that shuts the
    // screen down.
    terminal->ProcessCooldown();
    EXPECT_FALSE(screen->TerminalActive);
    // 300 s is longer than the 240 s upper bound, so an ordinary cooldown would have ended by now
    // and enabled the screen again.
    Frames(300 * 64);
    EXPECT_FALSE(screen->TerminalActive) << "shut down, not locked for a cooldown";
    terminal->RestartCooldown();
    Frames(300 * 64);
    EXPECT_FALSE(screen->TerminalActive) << "no later cooldown request enables it";
    EXPECT_TRUE(CapturedScriptMessages().empty());
}

TEST_F(CheatTerminalTest, ABalanceEqualToThePriceBuysAndLeavesNothing) {
    credit->AvailableCredit = 100;
    bool can = false;
    // The comparison takes equality as enough: a balance of 100 covers a price of 100 but not 101.
    terminal->CanPurchaseCredits(100, can);
    EXPECT_TRUE(can);
    terminal->CanPurchaseCredits(101, can);
    EXPECT_FALSE(can);
    // The first rate is 100, so this sale spends the whole balance.
    terminal->PurchaseCitizenPoint();
    EXPECT_EQ(credit->AvailableCredit, 0);
    terminal->CreditSystem = nullptr;
    // Set to true first, so that the false below shows the call wrote its result instead of
    // leaving it untouched.
    can = true;
    // A price of 0 is one that even the empty account could cover, so the refusal can come only
    // from the missing link.
    terminal->CanPurchaseCredits(0, can);
    EXPECT_FALSE(can) << "no account, no purchase";
}

// Each cooldown is one draw r of the process-wide stream, as MinCooldown + r x (MaxCooldown - MinCooldown),
// with no sorting of the bounds: a draw near 0 gives a time near MinCooldown even when it is the larger.
TEST_F(CheatTerminalTest, CooldownsAreDrawnBetweenTheBoundsInEitherOrder) {
    struct Case {
        float min, max;
    };
    // The usual order, a range of zero width, and the bounds swapped.
    for (const Case c : {Case{150.f, 240.f}, Case{30.f, 30.f}, Case{240.f, 150.f}}) {
        SCOPED_TRACE(testing::Message() << c.min << " " << c.max);
        terminal->MinCooldown = c.min;
        terminal->MaxCooldown = c.max;
        // A set drops repeats, so its size counts the distinct times among the 20 draws.
        std::set<float> drawn;
        for (int draw = 0; draw < 20; ++draw) {
            // Drawing from this separate stream object leaves the global one where it was. It must
            // be taken right before ProcessCooldown, since any draw in between would make the
            // prediction wrong.
            RandomStream next = GlobalRandom();  // the draw the terminal is about to take
            const float r = next.FRand();
            terminal->ProcessCooldown();
            // With r = 0.25 the bounds 150 and 240 give 172.5 s, while 240 and 150 give 240 - 22.5
            // = 217.5 s.
            EXPECT_FLOAT_EQ(LastCooldown(), c.min + r * (c.max - c.min));
            drawn.insert(LastCooldown());
            // Runs the cooldown out before the next draw. The cast rounds down and the extra frame
            // makes up for it: 150.3 s is 9619.2 frames, so 9620 are run, which is 150.3125 s.
            Frames(static_cast<int>(LastCooldown() * 64.f) + 1);
        }
        if (c.min == c.max) {
            EXPECT_EQ(drawn, std::set<float>{30.f});
        } else {
            // More than half must differ, which leaves room for a few equal draws and still fails
            // if the time is constant.
            EXPECT_GT(drawn.size(), 10u) << "drawn from the random stream";
        }
    }
}

TEST_F(CheatTerminalTest, RestartCooldownLocksTheScreenAsProcessCooldownDoes) {
    // Equal bounds take the randomness out: each cooldown lasts exactly 2 s, or 128 frames.
    terminal->MinCooldown = terminal->MaxCooldown = 2.f;
    // The second pass relies on the first having ended with the screen active again, so its lock
    // is its own doing.
    for (const char* fn : {"ProcessCooldown", "RestartCooldown"}) {
        SCOPED_TRACE(fn);
        ASSERT_TRUE(CallByName(terminal, fn));
        EXPECT_FALSE(screen->TerminalActive);
        Frames(2 * 64 - 1);
        EXPECT_FALSE(screen->TerminalActive);
        Frames(1);
        EXPECT_TRUE(screen->TerminalActive);
    }
}

TEST_F(CheatTerminalTest, TheCondemnationPunishesOnlyBelowTheCheatTarget) {
    struct Case {
        int32_t cheated, target;
        bool punished;
    };
    // 4 of 5 and 5 of 5 are the two sides of the limit: reaching the target is already enough to
    // be spared.
    for (const Case c : {Case{4, 5, true}, Case{0, 5, true}, Case{5, 5, false}, Case{6, 5, false}}) {
        SCOPED_TRACE(testing::Message() << c.cheated << " of " << c.target);
        // The log would otherwise carry the line over from an earlier case and LinesPlayed would
        // count it again.
        services.audio.ClearLog();
        screen->TerminalActive = true;
        manager->TimesCheated = c.cheated;
        manager->CheatsTarget = c.target;
        // The whole call runs inside the capture, so one warning from a call by name that finds no
        // match makes the text non-empty and fails the case.
        EXPECT_EQ(Logged([&] { terminal->CondemnPlayer(); }), "") << "every call by name reaches its function";
        if (c.punished) {
            EXPECT_EQ(LinesPlayed(), 1) << "the line";
            EXPECT_FALSE(screen->TerminalActive) << "locked for a cooldown";
        } else {
            EXPECT_EQ(LinesPlayed(), 0);
            EXPECT_TRUE(screen->TerminalActive);
        }
        EXPECT_EQ(manager->TimesCheated, c.cheated) << "being caught is not counted";
        // One second past the longest cooldown, so no lock from this case is still pending when
        // the next one sets the screen active.
        Frames(241 * 64);
    }
}

TEST_F(CheatTerminalTest, WithoutAManagerTheCondemnationDoesNothingAndWithoutADialogueItStillLocks) {
    terminal->AchievementManager = nullptr;
    terminal->CondemnPlayer();
    EXPECT_EQ(LinesPlayed(), 0);
    EXPECT_TRUE(screen->TerminalActive);

    // With the manager back the comparison runs again. The lock expected below needs its counts,
    // which this test does not touch, to be under the target.
    terminal->AchievementManager = manager;
    terminal->DialogueController = nullptr;
    terminal->CondemnPlayer();
    EXPECT_EQ(LinesPlayed(), 0) << "no line";
    EXPECT_FALSE(screen->TerminalActive);
}

TEST_F(CheatTerminalTest, TheCondemnationAfterTheLastSaleShutsTheScreenDown) {
    // With a single rate the first sale is also the last, so one purchase is enough to finish the
    // terminal.
    terminal->ExchangeRates = {100};
    terminal->PurchaseCitizenPoint();
    ASSERT_TRUE(terminal->FinalPurchaseCompleted);
    terminal->CondemnPlayer();
    EXPECT_FALSE(screen->TerminalActive);
    Frames(300 * 64);
    EXPECT_FALSE(screen->TerminalActive);
}

// Read literally an empty list would sell 5 points for nothing; a finished terminal refuses.
TEST_F(CheatTerminalTest, AFinishedTerminalReportsTheArrayErrorAndSellsNothing) {
    // Two ways to have no rate left: an empty list at index 0, and three rates with the index
    // already at 3.
    for (const int32_t sold : {0, 3}) {
        SCOPED_TRACE(sold);
        terminal->ExchangeRates = sold == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{100, 200, 300};
        terminal->RateIndex = sold;
        manager->TimesCheated = 0;
        const int32_t balance = credit->AvailableCredit;
        const int32_t points = Points();
        // The count of two below must come from the two calls by name alone.
        ClearCapturedScriptMessages();

        int32_t offered = -1;
        ASSERT_TRUE(CallByName(terminal, "GetSuggestedCredits", Out("SuggestedCredits", offered)));
        EXPECT_EQ(offered, 0);
        ASSERT_TRUE(CallByName(terminal, "Purchase CitizenPoint"));
        // The index and the length are the same number in both cases: "index 0 from array of
        // length 0" and "index 3 from array of length 3".
        const std::string error = "Attempted to access index " + std::to_string(sold) + " from array of length " + std::to_string(sold) + "!";
        // One message for each call: asking for the offer and trying to buy both read the rate
        // list past its end.
        ASSERT_EQ(CapturedScriptMessages().size(), 2u);
        for (const auto& message : CapturedScriptMessages()) EXPECT_EQ(message.text, error);
        EXPECT_EQ(credit->AvailableCredit, balance) << "no spend";
        EXPECT_EQ(Points(), points) << "no points";
        EXPECT_EQ(manager->TimesCheated, 0) << "no count";
        EXPECT_EQ(terminal->RateIndex, sold);

        // Set active again so that the false below is the work of RestartCooldown.
        screen->TerminalActive = true;
        terminal->RestartCooldown();
        EXPECT_FALSE(screen->TerminalActive) << "deactivated, not locked for a cooldown";
        Frames(300 * 64);
        EXPECT_FALSE(screen->TerminalActive);
    }
}

TEST_F(CheatTerminalTest, AnyActorInTheBoxShowsTheCursorAndAnyLeavingHidesIt) {
    // Both start 500 units above the terminal, which stands at the same X and Y, and so outside
    // its box.
    auto* visitor = Spawn<Character>("Visitor", {0.f, -3000.f, 500.f});
    auto* other = Spawn<Character>("Other", {0.f, -3000.f, 500.f});
    auto move = [this](Actor* actor, Vector to) {
        actor->SetActorLocation(to);
        world->Tick(0.1f);
    };
    move(visitor, terminal->Box->K2_GetComponentLocation());
    EXPECT_EQ(screen->CursorVisibility, ESlateVisibility::HitTestInvisible);
    // The second actor enters and leaves while the first stays. The handlers keep no count of who
    // is inside, so one departure is enough to hide the cursor.
    move(other, terminal->Box->K2_GetComponentLocation());
    move(other, {0.f, -3000.f, 500.f});
    EXPECT_EQ(screen->CursorVisibility, ESlateVisibility::Hidden) << "hidden while the first is still inside";
}

TEST_F(CheatTerminalTest, TheSmallOperations) {
    terminal->ExchangeCredit(2000);
    EXPECT_EQ(credit->AvailableCredit, 1000) << "too little credit: nothing changes";
    terminal->ExchangeCredit(400);
    EXPECT_EQ(credit->AvailableCredit, 600);
    // The result starts at -1 each time, so a 0 shows that the call wrote it; five calls show it
    // does not vary.
    for (int i = 0; i < 5; ++i) {
        int32_t random = -1;
        terminal->GenerateRandomCredit(random);
        EXPECT_EQ(random, 0);
    }
    terminal->ActivateTerminal();
    EXPECT_EQ(terminal->RateIndex, 0);
    EXPECT_TRUE(screen->TerminalActive);

    bool active = false;
    terminal->IsVESKAActive(active);
    EXPECT_TRUE(active);
    overseer->CurrentState = game::VESKA_PowerState::Standby;
    terminal->IsVESKAActive(active);
    EXPECT_FALSE(active);
    overseer->CurrentState = game::VESKA_PowerState::Active;
    terminal->VESKA = nullptr;
    // Starts as true, so the false below has to be written by the call even though there is no
    // overseer to ask.
    active = true;
    terminal->IsVESKAActive(active);
    EXPECT_FALSE(active) << "no overseer: the screen always sells";

    // A new sound cuts off the one playing.
    terminal->PlayTerminalSound(GetUsedAsset<SoundCue>(game::CheatTerminal_UI::StaticClass(), 14));
    // Asset 14, counted from zero, in the order that BothClassesUseTheirAssetsInOrder checks. An
    // asset put in before it would shift the index and this name would no longer match.
    EXPECT_EQ(terminal->Audio->Sound->GetName(), "VE_SFX_UserInterface_Select_Cue");
    EXPECT_TRUE(CapturedScriptMessages().empty());
}

TEST_F(CheatTerminalTest, TheEndOfTheAreaSwitchesThePageDuringTheGiftAndTheGiftCompletes) {
    terminal->InitialInteraction();
    // One second into the 26 s wait, so the page changes while the gift is still pending.
    Frames(64);
    terminal->MoveToNextArea();
    EXPECT_EQ(Page(), game::ExchangePage::NextArea);
    // Ends at 32 s, past the gift at 26 s and the door at 31 s; switching the page cancels
    // neither.
    Frames(31 * 64);
    EXPECT_EQ(credit->AvailableCredit, 1050);
    EXPECT_EQ(Played("VE_SFX_Door_Open_Cue"), 1);
}

}  // namespace
}  // namespace veska::test

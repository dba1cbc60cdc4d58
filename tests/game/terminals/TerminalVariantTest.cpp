/*
 * Checks how terminals A, B and C, the plain terminal and the prototype differ in what they
 * report, show and play. The fixture supplies a world, a linked terminal with its screen, and a
 * recording achievement manager. Tests spawn further terminals beside these as needed. Screens,
 * achievement manager and dispatch listener write to one shared log, Calls(), so a comparison
 * checks the order of effects as well as their presence. The log is cleared between steps, since
 * leftover entries would break the exact comparisons.
 */
#include <gtest/gtest.h>

#include "engine/audio/SoundBase.h"
#include "engine/world/SystemLibrary.h"
#include "game/terminals/ExampleTerminal.h"
#include "game/terminals/TerminalC.h"
#include "tests/game/terminals/TerminalFixture.h"

namespace veska::test {
namespace {

using Strings = std::vector<std::string>;

// Listens to workstation A's dispatchers.
class DispatchListener : public Object {
    VESKA_CLASS(DispatchListener, Object)

public:
    // Writes to the same log as the recording screens and the achievement manager, so a test can
    // tell whether the broadcast came before or after their calls.
    void OnActivation() { Calls().push_back("FireActivationVo"); }
    void OnFirstJob() { Calls().push_back("FireFirstJobVo"); }
};
VESKA_IMPLEMENT_CLASS(DispatchListener, "/Script/VeskaGameTests", "DispatchListener", "Engine", 0)
void DispatchListener::RegisterReflection(ClassBuilder<DispatchListener>& b) {
    // These strings are the names SpawnA binds by, so a rename here has to be repeated there.
    b.Function<&DispatchListener::OnActivation>("OnActivation", {}, FunctionFlags::Callable)
        .Function<&DispatchListener::OnFirstJob>("OnFirstJob", {}, FunctionFlags::Callable);
}

class TerminalVariantTest : public TerminalWorldTest {
protected:
    // Returns a workstation A with both dispatchers observed and the achievement manager set, but
    // no screen linked. Tests that need a screen call SaveTerminalUI themselves.
    game::TerminalA* SpawnA() {
        auto* a = Spawn<game::TerminalA>("WorkstationA");
        auto* listener = NewObject<DispatchListener>(world, "Listener");
        a->FireActivationVo.AddDynamic(listener, "OnActivation");
        a->FireFirstJobVo.AddDynamic(listener, "OnFirstJob");
        a->AchievementManager = achievements;
        return a;
    }
};

// Takes away one collaborator at a time: first the screen is unset, then the achievement manager.
// The first-job broadcast has to come in both cases, after whichever call is still possible.
TEST_F(TerminalVariantTest, DeliveriesAreCountedAndBroadcastWithOrWithoutAScreen) {
    game::TerminalA* a = SpawnA();
    a->ShowSmiley(20);
    EXPECT_EQ(Calls(), (Strings{"HandleUniformsPressed", "FireFirstJobVo"})) << "no screen linked yet";

    Calls().clear();
    a->SaveTerminalUI(NewObject<RecordingScreenA>(world, "ScreenA"));
    a->AchievementManager = nullptr;
    a->ShowSmiley(30);
    EXPECT_EQ(Calls(), (Strings{"RecordingScreenA ShowSmiley 30", "FireFirstJobVo"}));

    Calls().clear();
    // One direct call and one call by registered name must each broadcast, hence two equal
    // entries. First-time activation is not limited to a single broadcast.
    a->FirstTimeActivation();
    a->CallFunctionByName("FirstTimeActivation");
    EXPECT_EQ(Calls(), (Strings{"FireActivationVo", "FireActivationVo"}));

    // C has neither a screen nor a listener here, so its achievement report is the sole entry
    // expected.
    auto* c = Spawn<game::TerminalC>("WorkstationC");
    c->AchievementManager = achievements;
    Calls().clear();
    c->ShowSmiley(5);
    EXPECT_EQ(Calls(), (Strings{"HandleArtilleryManufactured"}));
}

TEST_F(TerminalVariantTest, HooksReachTheScreenWithItsOwnParameterNames) {
    game::TerminalA* a = SpawnA();
    auto* screenA = NewObject<RecordingScreenA>(world, "ScreenA");
    a->SaveTerminalUI(screenA);
    Calls().clear();
    // The list type is spelled out because the two pointers have different static types, from
    // which a bare braced list could not deduce an element type. Going through the base pointer
    // also shows that the hooks reach each variant's own screen.
    for (game::Terminal* t : std::initializer_list<game::Terminal*>{a, terminal}) {
        t->MoveToNextArea();
        t->NotEnoughCredit();
        t->CallFunctionByName("ShowUnlock");
        t->AutoUnlocked();
        t->EnableJobRing();
        t->DisableJobRing();
        t->UpdateUI_JobIndex(2);
    }
    // Two screens times seven hooks give 14 entries, all of A's before B's. Some names change on
    // the way: AutoUnlocked arrives as AutoJob_Unlocked, UpdateUI_JobIndex(2) as UpdateNextJob 2,
    // and the two job ring hooks become one call with 1 or 0.
    Strings expected;
    for (const char* s : {"RecordingScreenA", "RecordingScreenB"})
        for (const char* call : {" MoveToNextArea", " NotEnoughCredit", " ShowUnlock", " AutoJob_Unlocked", " ToggleRingVisibility 1",
                                 " ToggleRingVisibility 0", " UpdateNextJob 2"})
            expected.push_back(std::string(s) + call);
    EXPECT_EQ(Calls(), expected);

    // Showing twice and hiding once must end hidden, so the requests are not counted against each
    // other.
    a->ShowCursor();
    a->ShowCursor();
    EXPECT_EQ(screenA->CursorVisibility, ESlateVisibility::HitTestInvisible);
    a->HideCursor();
    EXPECT_EQ(screenA->CursorVisibility, ESlateVisibility::Hidden);

    // Linking a second screen replaces the first. The old one keeps the Hidden state it was left
    // in while the new one receives the cursor change.
    auto* later = NewObject<RecordingScreenA>(world, "LaterScreen");
    a->SaveTerminalUI(later);
    a->ShowCursor();
    EXPECT_EQ(later->CursorVisibility, ESlateVisibility::HitTestInvisible) << "the screen linked last";
    EXPECT_EQ(screenA->CursorVisibility, ESlateVisibility::Hidden);
}

TEST_F(TerminalVariantTest, OnlyBAndCShowTheUnlockPrice) {
    // Zero and a negative price are printed as they are: -5 shows as "-5", with no clamping and no
    // special text for a free terminal.
    for (int32_t price : {1000, 0, -5}) {
        terminal->TerminalUnlockCost = price;
        terminal->CallFunctionByName("UpdateUnlockCostUI");
        EXPECT_EQ(screen->UnlockCostDisplay, std::to_string(price));
    }
    game::TerminalA* a = SpawnA();
    auto* screenA = NewObject<RecordingScreenA>(world, "ScreenA");
    a->SaveTerminalUI(screenA);
    Calls().clear();
    a->UpdateUnlockCostUI();
    EXPECT_TRUE(Calls().empty());
    // Finding the very same function object as on the base class shows that A registers no version
    // of its own. The call by name therefore still resolves, while A's screen receives nothing.
    EXPECT_EQ(a->FindFunction("UpdateUnlockCostUI"), game::Terminal::StaticClass()->FindFunctionByName(Name("UpdateUnlockCostUI")));
}

TEST_F(TerminalVariantTest, EachWorkstationPlaysOneCueAtATime) {
    auto* first = NewObject<SoundCue>(world, "First");
    auto* second = NewObject<SoundCue>(world, "Second");
    // The first cue goes in by registered function and parameter name, the second by a direct
    // call. The audio component must end up holding the second, so a new cue replaces the one
    // before it.
    ParamBlock block(*terminal->FindFunction("PlayTerminalSound"));
    block.Set("Sound", ObjectRef<SoundCue>(first));
    terminal->CallFunctionByName("PlayTerminalSound", block);
    terminal->PlayTerminalSound(second);
    EXPECT_EQ(terminal->Audio->Sound.Get(), second);
    EXPECT_TRUE(terminal->Audio->IsActive());

    game::TerminalA* a = SpawnA();
    EXPECT_FALSE(a->Audio->bAutoActivate);
    EXPECT_TRUE(a->Audio->bOverrideAttenuation);
    EXPECT_FLOAT_EQ(a->Audio->AttenuationOverrides.FalloffDistance, 600.f);
    a->PlayTerminalSounds(first);
    EXPECT_EQ(a->Audio->Sound.Get(), first);
}

// A screen that still points at the workstation when the construction script runs must lose that
// link. The back reference is set by hand, since SetWidget alone is not relied on to make it.
TEST_F(TerminalVariantTest, ConstructionUnlinksAShownScreenOfWorkstationA) {
    game::TerminalA* a = SpawnA();
    auto* shown = NewObject<RecordingScreenA>(world, "Shown");
    shown->TerminalBase = a;
    a->ScreenWidget->SetWidget(shown);
    a->RunConstructionScript();
    EXPECT_FALSE(shown->TerminalBase);
}

// Compares the variants with the plain terminal, whose screen is 500 wide where A's is 1000 by
// 500. The trigger sizes are read after scaling, so a change to either the box extent or its scale
// can break them.
TEST_F(TerminalVariantTest, VariantsPlaceTheirScreenAndTrigger) {
    game::TerminalA* a = SpawnA();
    auto* c = Spawn<game::TerminalC>("WorkstationC");
    auto* base = Spawn<game::Terminal>("Base");
    EXPECT_EQ(base->ScreenWidget->DrawSize.X, 500);
    EXPECT_EQ(a->ScreenWidget->DrawSize.X, 1000);
    EXPECT_EQ(a->ScreenWidget->DrawSize.Y, 500);
    EXPECT_EQ(terminal->ScreenWidget->WidgetClass.Get(), FindClassByPath("/Game/UI/Terminal/TerminalB_UI.TerminalB_UI_C"));
    EXPECT_EQ(c->ScreenWidget->WidgetClass.Get(), FindClassByPath("/Game/UI/Terminal/TerminalC_UI.TerminalC_UI_C"));
    EXPECT_EQ(a->ScreenWidget->WidgetClass.Get(), FindClassByPath("/Game/UI/Terminal/TerminalA_UI.TerminalA_UI_C"));
    EXPECT_FLOAT_EQ(a->Box->GetScaledBoxExtent().Y, 80.f);
    EXPECT_FLOAT_EQ(terminal->Box->GetScaledBoxExtent().Y, 64.f);
    EXPECT_FLOAT_EQ(terminal->Audio->RelativeLocation.Y, 30.f);
    EXPECT_EQ(terminal->Audio->GetAttachParent(), terminal->DefaultSceneRoot.Get());
}

TEST_F(TerminalVariantTest, ThePrototypeTerminalPrintsHelloOncePerCall) {
    auto* example = Spawn<game::ExampleTerminal>("Example");
    example->CallFunctionByName("PerformRandomEvent");
    example->PerformRandomEvent();
    std::vector<ScreenMessage> messages = world->GetScreenMessages();
    // First the prototype screen announces the terminal it found.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages.front().text, "Example");
    messages.erase(messages.begin());
    for (const ScreenMessage& m : messages) {
        EXPECT_EQ(m.text, "Hello");
        EXPECT_FLOAT_EQ(m.duration, 2.f);
        EXPECT_FLOAT_EQ(m.color.G, 0.66f);
    }
    EXPECT_EQ(example->Widget->GetAttachParent(), example->DefaultSceneRoot.Get());
    EXPECT_EQ(example->Widget->WidgetClass.Get(), FindClassByPath("/Game/UI/Terminal/ExampleUI.ExampleUI_C"));
}

}  // namespace
}  // namespace veska::test

// What `veska --dump-class` shows of the exchange terminal and its screen: members and functions
// in their registered order, the flags that say what a level may set, the parameters the callers
// use by name; and the used assets of both, in order.
#include <gtest/gtest.h>

#include "engine/world/DelegateBindings.h"
#include "game/exchange/CheatTerminal.h"
#include "tests/game/exchange/ExchangeFixture.h"
#include "tests/game/module/ClassDumpChecks.h"

namespace veska::test {
namespace {

using Strings = std::vector<std::string>;

// Compares the terminal's whole member and function lists in order, then picks out single lines
// whose flags and parameter names matter to levels and callers.
TEST(ExchangeRegistrationTest, TheTerminalDumpsItsMembersAndFunctionsInOrder) {
    // Settable only on a terminal placed in a level, not in the class defaults; used for links to
    // other actors such as VESKA.
    const std::string level = "[Edit|BlueprintVisible|DisableEditOnTemplate|NativePublic]";
    // Neither restriction is present, so the class defaults can give a value and a placed terminal
    // can replace it, as with the rates and the cooldown bounds.
    const std::string perInstance = "[Edit|BlueprintVisible|NativePublic]";
    // The reverse of the links: set in the class defaults and not on a placed terminal, as for
    // RateIndex, which counts the sales.
    const std::string defaultsOnly = "[Edit|BlueprintVisible|DisableEditOnInstance|NativePublic]";
    const std::string callable = "[Native|Public|BlueprintCallable]";
    // The arguments are the class path, the members in order, the functions in order, and full
    // lines the dump must hold. A new member or function has to go into its list at the place
    // where it is registered.
    ExpectActorDump(
        {"/Game/Blueprints/Terminals/CheatTerminal.CheatTerminal_C",
         {"Audio", "Box", "SC01_09_Bedroom_VESKA_Cue", "Widget", "StaticMesh", "DefaultSceneRoot", "CreditSystem", "CitizenSystem", "LockedDoor",
          "VESKA", "DialogueController", "AchievementManager", "HUD Reference", "CheatTerminalUI", "ExchangeRates", "RateIndex",
          "FinalPurchaseCompleted", "MinCooldown", "MaxCooldown", "PunishmentVO", "MultiplierPerCP", "CheatCounter", "SneakyPlayer_VOSequence",
          "InteractFreely", "FirstInteraction"},
         {"ActivateTerminal", "BndEvt__Box_K2Node_ComponentBoundEvent_0_ComponentBeginOverlapSignature__DelegateSignature",
          "BndEvt__Box_K2Node_ComponentBoundEvent_1_ComponentEndOverlapSignature__DelegateSignature", "CanPurchaseCredits", "CondemnPlayer",
          "ExchangeCredit", "ExecuteUbergraph_CheatTerminal_2", "GenerateRandomCredit", "GetSuggestedCredits", "InitialInteraction", "IsVESKAActive",
          "MoveToNextArea", "PlayTerminalSound", "ProcessCooldown", "Purchase CitizenPoint", "RestartCooldown", "ShowCreditHUD",
          "UserConstructionScript", "FirstInteraction__DelegateSignature"},
         {"  VESKA : VESKA_AI_C* " + level, "  ExchangeRates : TArray<int32> " + perInstance, "  RateIndex : int32 " + defaultsOnly,
          "  MinCooldown : float " + perInstance, "  PunishmentVO : VO_Data " + perInstance, "  InteractFreely : bool " + defaultsOnly,
          "  CanPurchaseCredits(RequiredCredits: int32, out Can Purchase: bool) [Native|Public|HasOutParms|BlueprintCallable]",
          "  IsVESKAActive(out isActive: bool) [Native|Public|HasOutParms|BlueprintCallable]",
          "  GetSuggestedCredits(out SuggestedCredits: int32) [Native|Public|HasOutParms|BlueprintCallable]",
          "  PlayTerminalSound(Sound: SoundBase*) " + callable, "  Purchase CitizenPoint() " + callable,
          "  ExecuteUbergraph_CheatTerminal_2(EntryPoint: int32) [Final|Native|Public]",
          "  BndEvt__Box_K2Node_ComponentBoundEvent_1_ComponentEndOverlapSignature__DelegateSignature(OverlappedComponent: PrimitiveComponent*, "
          "OtherActor: Actor*, OtherComp: PrimitiveComponent*, OtherBodyIndex: int32) [Native|Public]"}});
}

TEST(ExchangeRegistrationTest, TheScreenDumpsItsWidgetsDesignAndGraphMembersAndItsFunctions) {
    // Starts at -1, so the check for 0 cannot pass unless the run reports its exit code.
    int exitCode = -1;
    const std::string dump = RunVeska("--dump-class /Game/UI/Terminal/CheatTerminal_UI.CheatTerminal_UI_C", &exitCode);
    ASSERT_EQ(exitCode, 0) << dump;
    EXPECT_NE(dump.find("parent: /Script/UMG.UserWidget\n"), std::string::npos);
    // Compared as a whole list: an added, missing or moved member fails, not only a renamed one.
    EXPECT_EQ(DumpSection(dump, "members:"),
              (Strings{"WidgetController", "WarningImage", "TextBlock_819", "PurchaseScreen_SelectYes", "PurchaseScreen_SelectNo", "Overlay_0",
                       "MouseCursor", "Image_198", "Image_78", "Image_57", "Image_4", "Image_3", "Image_2", "Image_1", "Image_0", "CreditDisplay",
                       "CitizenPoints", "ButtonUnlockTerminal", "ActivateTerminal", "CheatTerminal", "CreditManager", "CitizenSystem",
                       "FirstPerson", "isFirstTime", "ShowActivateScreen", "TerminalActive", "StoredCredits", "CheatCreditMessage",
                       "NotEnoughCreditsDisplay", "CursorVisibility", "CallFunc_IsVESKAActive_isActive",
                       "CallFunc_CanPurchaseCredits_Can_Purchase", "CallFunc_DetermineCredits_RequiredCredits",
                       "K2Node_CustomEvent_CooldownTime", "K2Node_Event_MyGeometry", "K2Node_Event_InDeltaTime"}));
    const Strings functions = DumpSection(dump, "functions:");
    // The functions are counted and not listed, and only some of them are looked up below, so
    // adding or removing one means changing this number.
    EXPECT_EQ(functions.size(), 29u);
    // Three members and seven functions stand for the rest, chosen across the different sets of
    // flags: editable, transient, pure, event and plain native.
    for (const char* line : {"  TerminalActive : bool [Edit|BlueprintVisible|NativePublic]",
                             "  isFirstTime : bool [Edit|BlueprintVisible|DisableEditOnInstance|NativePublic]",
                             "  CallFunc_IsVESKAActive_isActive : bool [Transient|DuplicateTransient]",
                             "  StartCooldown(CooldownTime: float) [Native|Public|BlueprintCallable]",
                             "  CanPurchaseCP(NewParam1: bool, out NewParam: bool) [Native|Public|HasOutParms|BlueprintCallable]",
                             "  DetermineCredits(out RequiredCredits: int32) [Native|Public|HasOutParms|BlueprintCallable]",
                             "  GetText_0() -> FText [Native|Public|HasOutParms|BlueprintCallable|BlueprintPure]",
                             "  Tick(MyGeometry: Geometry, InDeltaTime: float) [Final|BlueprintCosmetic|Native|Event|Public|BlueprintEvent]",
                             "  ExecuteUbergraph_CheatTerminal_UI_13(EntryPoint: int32) [Final|Native|Public]",
                             "  BndEvt__Button_73_K2Node_ComponentBoundEvent_417_OnButtonClickedEvent__DelegateSignature() [Native|Public]"})
        EXPECT_NE(dump.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << dump;
}

// The order is part of what callers depend on, since GetUsedAsset takes an index.
// TheSmallOperations asks the screen's class for index 14 and expects the Select cue, which is
// where this list puts it.
TEST(ExchangeRegistrationTest, BothClassesUseTheirAssetsInOrder) {
    EXPECT_EQ(UsedAssetNames("/Game/Blueprints/Terminals/CheatTerminal.CheatTerminal_C"),
              (Strings{"BenchScreens", "VE_SFX_UserInterface_JobComplete_Cue"}));
    // The twelve images come first, at 0 to 11, and the four sounds follow at 12 to 15; an image
    // added among the first would move every sound index up by one.
    EXPECT_EQ(UsedAssetNames("/Game/UI/Terminal/CheatTerminal_UI.CheatTerminal_UI_C"),
              (Strings{"bg_cheat_terminal_gift", "btn_gift", "bg_cheat_terminal_caught", "bg_cheat_terminal_exchange", "btn_accept", "btn_cancel",
                       "bg_shop_terminal_not_enough_credits", "bg_generic_terminal_recieve_cr", "bg_unlock_terminal", "btn_uniform_shop",
                       "bg_locked_terminal", "Mouse-Cursor-Pointer", "VE_SFX_UserInterface_Upgrade_Cue",
                       "VE_SFX_UserInterface_NotEnoughCredits_Cue", "VE_SFX_UserInterface_Select_Cue", "VE_SFX_UserInterface_BirthdayCollect_Cue"}));
}

using ExchangeClassTest = ExchangeWorldTest;  // a terminal placed: its class is initialised

TEST_F(ExchangeClassTest, TheBoxEventsAreBoundToTheTwoHandlers) {
    // The cast is unchecked and relies on the terminal's class being a DynamicClass, the type that
    // holds the binding objects read below.
    auto* cls = static_cast<DynamicClass*>(game::CheatTerminal::StaticClass());
    ASSERT_EQ(cls->DynamicBindingObjects.size(), 1u);
    // Cast gives null for an object of another type, which the next check turns into a clear
    // failure.
    auto* binding = Cast<ComponentDelegateBinding>(cls->DynamicBindingObjects[0].Get());
    ASSERT_NE(binding, nullptr);
    ASSERT_EQ(binding->ComponentDelegateBindings.size(), 2u);
    // The end overlap comes first and the begin overlap second, the opposite of the numbers in the
    // handlers' names, where 0 is the begin and 1 the end. Each entry is checked from one side:
    // the first by its delegate, the second by its function.
    EXPECT_EQ(binding->ComponentDelegateBindings[0].DelegatePropertyName, Name("OnComponentEndOverlap"));
    EXPECT_EQ(binding->ComponentDelegateBindings[1].FunctionNameToBind,
              Name("BndEvt__Box_K2Node_ComponentBoundEvent_0_ComponentBeginOverlapSignature__DelegateSignature"));
    // The number of types the terminal refers to; a member of a new type may change it. The loop
    // then makes sure that none of the entries is null.
    EXPECT_EQ(cls->ReferencedConvertedFields.size(), 9u);
    for (const ObjectRef<Object>& field : cls->ReferencedConvertedFields) EXPECT_TRUE(field) << "every type the terminal refers to is found";
}

}  // namespace
}  // namespace veska::test

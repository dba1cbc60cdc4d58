/*
 * Pins the names, parameters and order of the functions that the upgrade console and its screen
 * register. Callers look functions and arguments up by these strings, so a rename that compiles
 * can still break a call by name. Each test processes the pending registrations, turns the class's
 * own functions into text and compares the whole list, so an added or missing function fails as
 * well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Function.h"
#include "tests/game/upgrades/UpgradeFixture.h"

namespace veska::test {
namespace {

// "Name(Param, Param)" for each registered function of the class, in registration order.
std::vector<std::string> Signatures(Class* cls) {
    std::vector<std::string> out;
    for (const auto& fn : cls->OwnFunctions()) {
        std::string s = fn->GetName() + "(";
        // Outputs are listed like inputs, return values included, so "GetLevel(UpgradePath,
        // Level)" holds one of each. The separator goes in front of each parameter but the first.
        for (size_t i = 0; i < fn->Params().size(); ++i) s += (i ? ", " : "") + fn->Params()[i].name.str();
        out.push_back(s + ")");
    }
    return out;
}

// What the engine, the content and the other game objects call the console and its screen by.
TEST(UpgradeRegistrationTest, TheConsoleRegistersItsCallableFaceInNameOrder) {
    // Has to come before the class is queried, because the functions are read from the registered
    // class.
    ProcessDeferredRegistrations();
    // Kept in variables because the begin handler's name is needed twice: in the expected list and
    // in the flag lookup further down.
    const std::string begin = "BndEvt__Box_K2Node_ComponentBoundEvent_4_ComponentBeginOverlapSignature__DelegateSignature";
    const std::string end = "BndEvt__Box_K2Node_ComponentBoundEvent_5_ComponentEndOverlapSignature__DelegateSignature";
    // Names are in alphabetical order except for the dispatcher's signature, which comes last.
    // Several function and parameter names contain spaces, and callers have to spell them that
    // way.
    EXPECT_EQ(Signatures(game::UpgradeTerminal::StaticClass()),
              (Strings{"ActivateTerminal(Terminal Activated)",
                       begin + "(OverlappedComponent, OtherActor, OtherComp, OtherBodyIndex, bFromSweep, SweepResult)",
                       end + "(OverlappedComponent, OtherActor, OtherComp, OtherBodyIndex)",
                       "CalculatePercentageCost(Credits, Percentage, New Credits)", "CalculateUpgradeCost(Terminal, UpgradePath, Cost)",
                       "CheckIfAllJobBranchesUnlocked()", "First Interaction()", "GetLevel(UpgradePath, Level)",
                       "GetTerminal(Terminal, SelectedTerminal)", "GetUpgradeCosts(UpgradePath, TerminalType, BaseCost, PercentageIncrease)",
                       "IncrementAuto()", "IncrementCooldown()", "IncrementQuality()", "Move To Next Area()", "PlayTerminalSounds(Sound)",
                       "SaveTerminalUI(TerminalRef)", "UnlockArtillery()", "UnlockRations()", "UnlockUpgradeTerminal()",
                       "UserConstructionScript()", "UpgradeVO__DelegateSignature()"}));
    const Function* handler = game::UpgradeTerminal::StaticClass()->FindFunctionByName(Name(begin));
    EXPECT_FALSE(handler->HasFlags(FunctionFlags::BlueprintCallable)) << "not offered to the content";
    EXPECT_TRUE(handler->HasFlags(FunctionFlags::HasOutParms)) << "the hit result is passed by reference";
}

TEST(UpgradeRegistrationTest, TheScreenRegistersItsCallableFaceInNameOrder) {
    ProcessDeferredRegistrations();
    // Builds the name of a button's click handler: ("Button_Back", 272) gives
    // "BndEvt__Button_Back_K2Node_ComponentBoundEvent_272_OnButtonClickedEvent__DelegateSignature()".
    // The closing brackets belong to the listed signature, as click handlers take no parameters.
    const auto clicked = [](const char* button, int node) {
        return std::string("BndEvt__") + button + "_K2Node_ComponentBoundEvent_" + std::to_string(node) +
               "_OnButtonClickedEvent__DelegateSignature()";
    };
    // The screen's ActivateTerminal names its parameter "TerminalActivated", while the console's
    // has a space in it. The two are not interchangeable when an argument is set by name.
    EXPECT_EQ(Signatures(game::UpgradeTerminal_UI::StaticClass()),
              (Strings{"ActivateTerminal(TerminalActivated)", clicked("ArtilleryButton", 85), clicked("Button_Auto", 639),
                       clicked("Button_Back", 272), clicked("Button_CoolDown", 10), clicked("Button_Quality", 31),
                       clicked("RationButton", 268), clicked("UniformButton", 50),
                       "CanPurchaseUpgrade(UpgradePath, EnoughCredit, CalculatedCost)", "Construct()",
                       "ExecuteUbergraph_UpgradeTerminal_UI_4(EntryPoint)", "Get_CitizenPoints_Text_0(ReturnValue)",
                       "GetCreditAmount(ReturnValue)", "GetCreditSystem()", "HandleMouseCursor()", "LinkCitizenSystem()",
                       "LinkFirstPerson()", "MoveToNextArea()", "NotEnoughCredit()", "Tick(MyGeometry, InDeltaTime)",
                       "UpdateUpgradeScreen()", "NewEventDispatcher_0__DelegateSignature()"}));
    EXPECT_TRUE(game::UpgradeTerminal_UI::StaticClass()->FindFunctionByName(Name("GetCreditAmount"))->HasFlags(FunctionFlags::BlueprintPure));
}

}  // namespace
}  // namespace veska::test

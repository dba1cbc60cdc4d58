// What `veska --dump-class` shows of the player character and its arms animation: members and
// functions in their registered order with their flags and parameters (their used assets are
// checked with the other level objects').
#include <gtest/gtest.h>

#include "game/module/RunVeska.h"

namespace veska::test {
namespace {

using Strings = std::vector<std::string>;

// Runs the program once for the given class path and hands back all it printed. The exit code
// starts at -1, so a run that never sets it fails the check as well. A non-zero code is noted with
// the output but does not stop the test, since gtest's fatal ASSERT macros need a function
// returning void; the callers' own checks then run on whatever text came back.
std::string Dump(const char* path) {
    int exitCode = -1;
    const std::string dump = RunVeska(std::string("--dump-class ") + path, &exitCode);
    EXPECT_EQ(exitCode, 0) << dump;
    return dump;
}

// Looks for every line with its newline attached, so an extra flag or parameter at the end of a
// dumped line is a mismatch. The start is held only by the two leading spaces in the expected
// text, and the order of the lines is not checked here. A miss prints the wanted line and then the
// whole dump.
void ExpectLines(const std::string& dump, const Strings& lines) {
    for (const std::string& line : lines) EXPECT_NE(dump.find(line + "\n"), std::string::npos) << line << "\n" << dump;
}

TEST(PlayerRegistrationTest, TheCharacterShowsItsComponentsOptionsAndHandlers) {
    const std::string dump = Dump("/Game/Blueprints/FirstPersonBP/Blueprints/FirstPersonCharacter.FirstPersonCharacter_C");
    // The newline closes the name: a parent whose name merely begins with Character would not
    // match.
    EXPECT_NE(dump.find("parent: /Script/Engine.Character\n"), std::string::npos);
    // The complete list, compared element by element: adding, renaming or moving a member of the
    // class means editing this list too. Spaces and question marks belong to the names.
    const Strings members{"WidgetInteraction", "VR_Gun", "VR_Marker", "R_MotionController", "L_MotionController", "Sphere", "FP_Gun", "Mesh2P",
                          "FirstPersonCamera", "GunOffset", "BaseTurnRate", "BaseLookUpRate", "UsingMotionControllers?", "Step0", "Landed",
                          "HUD Reference", "isInverted", "K2Node_InputAxisEvent_AxisValue", "K2Node_InputAxisEvent_AxisValue2",
                          "K2Node_InputAxisEvent_AxisValue3", "K2Node_InputAxisEvent_AxisValue4", "K2Node_InputAxisEvent_AxisValue5",
                          "K2Node_InputAxisEvent_AxisValue6", "Temp_bool_IsClosed_Variable", "Temp_bool_Has_Been_Initd_Variable",
                          "Temp_bool_IsClosed_Variable2", "Temp_bool_Has_Been_Initd_Variable2", "Temp_bool_Variable", "K2Node_Select_Default",
                          "K2Node_InputActionEvent_Key", "K2Node_InputActionEvent_Key2", "K2Node_InputKeyEvent_Key", "K2Node_InputKeyEvent_Key2",
                          "Temp_struct_Variable", "Temp_struct_Variable2", "K2Node_DynamicCast_AsVESKA_Game_Instance", "K2Node_DynamicCast_bSuccess"};
    EXPECT_EQ(DumpSection(dump, "members:"), members);
    // The numbers at the end are part of the registered names, so a handler with another number
    // counts as another function.
    const Strings functions{"ConstructHUD", "GetHUDRef", "HideHUD", "InpActEvt_Interact_K2Node_InputActionEvent_2",
                            "InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_2", "InpActEvt_Interact_K2Node_InputActionEvent_3",
                            "InpActEvt_LeftMouseButton_K2Node_InputKeyEvent_3", "InpAxisEvt_LookUpRate_K2Node_InputAxisEvent_62",
                            "InpAxisEvt_TurnRate_K2Node_InputAxisEvent_34", "InpAxisEvt_MoveRight_K2Node_InputAxisEvent_192",
                            "InpAxisEvt_MoveForward_K2Node_InputAxisEvent_181", "InpAxisEvt_LookUp_K2Node_InputAxisEvent_172",
                            "InpAxisEvt_Turn_K2Node_InputAxisEvent_157", "Walk", "Floor", "ReceiveBeginPlay", "UserConstructionScript"};
    EXPECT_EQ(DumpSection(dump, "functions:"), functions);
    // A sample rather than the full set, with one line for each kind of entry: component, editable
    // reference, plain value, transient event value, out parameter, input handler and event. The
    // flags must appear in exactly this order, joined by bars.
    ExpectLines(dump, {
                          "  WidgetInteraction : WidgetInteractionComponent* [BlueprintVisible|ExportObject|BlueprintReadOnly|ZeroConstructor|InstancedReference|NativePublic]",
                          "  HUD Reference : HUD_C* [Edit|BlueprintVisible|NativePublic]",
                          "  isInverted : bool [Edit|BlueprintVisible|NativePublic]",
                          "  Step0 : SoundCue* [Edit|BlueprintVisible|NativePublic]",
                          "  K2Node_InputActionEvent_Key : Key [Transient|DuplicateTransient]",
                          "  GetHUDRef(out HUDRef: UserWidget*) [Native|Public|HasOutParms|BlueprintCallable]",
                          "  InpActEvt_Interact_K2Node_InputActionEvent_2(Key: Key) [Native|Public]",
                          "  InpAxisEvt_Turn_K2Node_InputAxisEvent_157(AxisValue: float) [Native|Public]",
                          "  Walk() [Native|Public|BlueprintCallable]",
                          "  ReceiveBeginPlay() [Final|Native|Event|Public|BlueprintEvent]",
                      });
}

TEST(PlayerRegistrationTest, TheArmsAnimationShowsItsFlagsNodesAndRules) {
    const std::string dump = Dump("/Game/Assets/Characters/FirstPerson/Animations/FirstPerson_AnimBP.FirstPerson_AnimBP_C");
    EXPECT_NE(dump.find("parent: /Script/Engine.AnimInstance\n"), std::string::npos);
    const Strings members = DumpSection(dump, "members:");
    // This has to be fatal, because the next checks take the first four entries and the last one,
    // which a shorter list would not have. With 3 plain members and 20 nodes, index 3 is the first
    // node and index 22 the last.
    ASSERT_EQ(members.size(), 23u) << "three plain members and twenty nodes";
    // The fourth name proves that the nodes start right after the three plain members; the nodes
    // between the first and the last are covered only by the count of 23.
    EXPECT_EQ(Strings(members.begin(), members.begin() + 4),
              (Strings{"IsMoving", "bIsInAir", "K2Node_Event_DeltaTimeX", "AnimGraphNode_Root_1DF598784F4A087A4ED10A805C775AC8"}));
    EXPECT_EQ(members.back(), "AnimGraphNode_Slot_3BF6EDDF4D71635E122E509C22B58E95");
    // The transition rules share this long prefix and differ only in the suffix. The loop below
    // appends seven of them to the update event, which gives the eight functions expected, in dump
    // order.
    const std::string rule = "EvaluateGraphExposedInputs_ExecuteUbergraph_FirstPerson_AnimBP_AnimGraphNode_TransitionResult_";
    Strings functions{"BlueprintUpdateAnimation"};
    for (const char* suffix : {"2C413F41496E16A9E28BB6886E13325E", "A3E5D0514472C54EE7856B9AD4BDD068", "B15D7EAA46138A38EAF1CCAD3110ACB7",
                               "B368400946B18E8B82462BA54F4BB849", "DA3192DC415202A934CDF598A41EFCDE", "DF5EA38F40899E6FA34A95A078F6AC7B",
                               "FD08A51A4E3E4A767C7ED6B9E0A8B8C8"})
        functions.push_back(rule + suffix);
    EXPECT_EQ(DumpSection(dump, "functions:"), functions);
    // The type is checked along with the name: the state result node is registered as an
    // AnimNode_Root, not as a type named after the node.
    ExpectLines(dump, {
                          "  IsMoving : bool [Edit|BlueprintVisible|DisableEditOnInstance|NativePublic]",
                          "  AnimGraphNode_StateMachine_885684DE4B0E2CE3646364873E1871B5 : AnimNode_StateMachine [NativePublic]",
                          "  AnimGraphNode_StateResult_ADB52C394181B8382543E7B06CC0E78F : AnimNode_Root [NativePublic]",
                          "  BlueprintUpdateAnimation(DeltaTimeX: float) [Final|Native|Event|Public|BlueprintEvent]",
                          "  " + rule + "FD08A51A4E3E4A767C7ED6B9E0A8B8C8() [Native|Public]",
                      });
}

}  // namespace
}  // namespace veska::test

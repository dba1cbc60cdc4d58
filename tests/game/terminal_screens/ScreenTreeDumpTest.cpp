// The screens' trees as `veska --dump-widget-tree` prints an instance: the structure, slots,
// styles, clicks and bindings that the design gives, and where B and C differ from A.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/module/RunVeska.h"

namespace veska::test {
namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;

// Standard error is thrown away so that log lines cannot mix with the text given to the parser.
// json::parse throws on text that is not JSON, which ends the calling test as a failure.
json Dump(const std::string& screen) {
    int exitCode = -1;
    const std::string out = RunVeska("--dump-widget-tree /Game/UI/Terminal/" + screen + "." + screen + "_C 2>/dev/null", &exitCode);
    EXPECT_EQ(exitCode, 0) << out;
    return json::parse(out);
}

// Searches depth first, a widget before its children, and returns the first match or null. It
// follows "children" alone, so a slot's own "name" is not mistaken for a widget. The pointer leads
// into the tree passed in and lasts as long as that tree.
const json* Find(const json& widget, const std::string& name) {
    if (widget.value("name", "") == name) return &widget;
    if (widget.contains("children"))
        for (const json& child : widget["children"])
            if (const json* found = Find(child, name)) return found;
    return nullptr;
}

// Returns a reference into the dump, so the dump must be a named variable that outlives it, not
// the temporary from Dump(). A missing widget is recorded as a failure.
const json& Widget(const json& dump, const std::string& name) {
    // Static, so that a reference to it may be returned when the widget is not found.
    static const json none = json::object();
    const json* w = Find(dump["root"], name);
    EXPECT_NE(w, nullptr) << name;
    return w ? *w : none;
}

// Names of the direct children in dump order, without grandchildren. A widget with no "children"
// field gives an empty list.
Strings Children(const json& widget) {
    Strings names;
    for (const json& child : widget.value("children", json::array())) names.push_back(child["name"]);
    return names;
}

TEST(ScreenTreeDumpTest, ScreenAIsTheTreeOfItsDesign) {
    const json a = Dump("TerminalA_UI");
    // Numbers are compared exactly, with no tolerance, so the expected digits must be those the
    // dump prints. The integer 1 still equals 1.0.
    EXPECT_EQ(a["ColorAndOpacity"], json({0.109804, 0.109804, 0.109804, 1}));
    EXPECT_EQ(Children(a["root"]), (Strings{"Image_0", "WidgetSwitcher_1", "TextBlock_6", "CitizenPoints", "MouseCursor"}));
    EXPECT_EQ(Children(Widget(a, "WidgetSwitcher_1")), (Strings{"TerminalLocked", "Activation", "JobPanel", "Smiley", "MoveToNext"}));
    EXPECT_EQ(Widget(a, "WidgetSwitcher_1")["ActiveWidgetIndex"], 0);
    EXPECT_EQ(Children(Widget(a, "Activation")), (Strings{"Image_2", "ActivateUI", "TextBlock_3", "NotEnoughCreditOverlay", "TextBlock_5"}));
    EXPECT_EQ(Children(Widget(a, "Smiley")), (Strings{"Image_69", "TextBlock_282", "TextBlock_1", "CanvasPanel_1"}));
    EXPECT_EQ(Widget(a, "TextBlock_3")["Text"], "50 Cr") << "A's price is fixed";
    // Asks contains() because subscripting a const json needs the key to be present.
    EXPECT_FALSE(Widget(a, "TextBlock_3").contains("bind"));

    const json& job2 = Widget(a, "Job_2");
    EXPECT_EQ(job2["slot"]["Offsets"], json({386.41858, 132.94102, 225, 225}));
    EXPECT_EQ(job2["bIsEnabled"], false);
    EXPECT_EQ(job2["WidgetStyle"]["Normal"]["ImageSize"], json({452, 452}));
    EXPECT_EQ(job2["WidgetStyle"]["Hovered"]["ImageSize"], json({450, 450}));
    // B and C give "Image" for the same brush, so this value cannot be shared between the screens.
    EXPECT_EQ(job2["WidgetStyle"]["Disabled"]["DrawAs"], "Box") << "A's disabled job brushes keep the default style's draw mode";
    EXPECT_EQ(job2["OnClicked"], "BndEvt__Job_2_K2Node_ComponentBoundEvent_336_OnButtonClickedEvent__DelegateSignature");
    EXPECT_EQ(Widget(a, "Job_1")["bIsEnabled"], true);

    const json& ring = Widget(a, "ProgressBar_Stage2");
    EXPECT_EQ(ring["ColorAndOpacity"], json({0.000304, 0.278894, 0.745404, 1}));
    // Searches within the text, so the material's name is pinned but not the path around it.
    EXPECT_NE(ring["Brush"]["ResourceObject"].get<std::string>().find("M_RadialProgress"), std::string::npos);

    const json& cursor = Widget(a, "MouseCursor");
    // This is the designed value. The binding below replaces it once bindings are refreshed: a
    // fresh screen's cursor then reads Hidden.
    EXPECT_EQ(cursor["Visibility"], "HitTestInvisible");
    EXPECT_EQ(cursor["slot"]["Offsets"], json({0, 0, 36, 57}));
    EXPECT_EQ(cursor["Brush"]["ImageSize"], json({1268, 2164}));
    // A braced list of pairs that start with a string becomes a JSON object, so this is
    // {"Visibility": "CursorVisibility"}; the plain number lists above become arrays.
    EXPECT_EQ(cursor["bind"], json({{"Visibility", "CursorVisibility"}}));

    const json& credit = Widget(a, "TextBlock_6");
    EXPECT_EQ(credit["Font"]["TypefaceFontName"], "Regular");
    EXPECT_EQ(credit["Font"]["Size"], 12);
    EXPECT_EQ(credit["Justification"], "Right");
    EXPECT_EQ(credit["bind"], json({{"Text", "GetCreditAmount"}}));
    EXPECT_EQ(Widget(a, "CitizenPoints")["bind"], json({{"Text", "Get_CitizenPoints"}}));
    EXPECT_EQ(Widget(a, "TextBlock_0")["bind"], json({{"Text", "CooldownText"}}));
    EXPECT_EQ(Widget(a, "CanvasPanel_1")["slot"]["Offsets"], json({0, 0, 100, 30})) << "a slot of the default size";
    EXPECT_EQ(Widget(a, "Image_92")["slot"]["Anchors"], json({0, 0, 1, 1}));
    // Must stay above the z-order of the activate button beside it, which is 1 on B and 0 on C, or
    // the button would be drawn over the overlay.
    EXPECT_EQ(Widget(a, "NotEnoughCreditOverlay")["slot"]["ZOrder"], 3);
}

TEST(ScreenTreeDumpTest, ScreensBAndCDifferWhereTheirDesignSays) {
    const json b = Dump("TerminalB_UI");
    const json c = Dump("TerminalC_UI");
    // Pointers, because a braced list of json values would copy both dumps.
    for (const json* d : {&b, &c}) {
        EXPECT_EQ(Children((*d)["root"]), (Strings{"WidgetSwitcher_0", "CreditDisplay", "CitizenPoints", "MouseCursor"})) << "no background";
        EXPECT_EQ(Widget(*d, "TextBlock_5")["slot"]["Anchors"], json({0.5, 0, 0.5, 0}));
        EXPECT_EQ(Widget(*d, "TextBlock_5")["slot"]["Alignment"], json({0.5, 0}));
        EXPECT_EQ(Widget(*d, "Job_2")["WidgetStyle"]["Disabled"]["DrawAs"], "Image");
        EXPECT_EQ(Widget(*d, "CitizenPoints")["bind"], json({{"Text", "Get_CitizenPoints_Text_0"}}));
        EXPECT_EQ(Widget(*d, "CreditDisplay")["bind"], json({{"Text", "GetCreditAmount"}}));
        EXPECT_EQ(Widget(*d, "TextBlock_282")["slot"]["ZOrder"], 1);
    }
    // Page names differ between the screens, but the positions must agree, since pages are chosen
    // by index: the job page is "JobPanel", "JobUI" or "Job", and index 2 on each.
    EXPECT_EQ(Children(Widget(b, "WidgetSwitcher_0")), (Strings{"TerminalLocked", "Activation", "JobUI", "SmileyFace", "MoveToNext"}));
    EXPECT_EQ(Children(Widget(c, "WidgetSwitcher_0")), (Strings{"Locked", "Activation", "Job", "SmileyFace", "MoveToNext"}));
    EXPECT_EQ(Children(Widget(b, "Activation")), (Strings{"Image_3", "Button_Activate", "TextBlock_55", "NotEnoughCreditOverlay", "TextBlock_5"}));
    EXPECT_EQ(Children(Widget(c, "Activation")), (Strings{"Image_9", "ActivateUI", "TextBlock_5", "TextBlock_68", "NotEnoughCreditOverlay"}));
    EXPECT_EQ(Children(Widget(c, "SmileyFace")), (Strings{"Image_149", "TextBlock_0", "TextBlock_282"}));
    // B's price comes from a member the workstation writes, where A shows fixed text.
    EXPECT_EQ(Widget(b, "TextBlock_55")["bind"], json({{"Text", "UnlockCostDisplay"}}));
    EXPECT_EQ(Widget(c, "TextBlock_282")["Text"], "ARTILLERY DELIVERED");
    EXPECT_EQ(Widget(c, "TextBlock_282")["Font"]["Size"], 67);
    EXPECT_EQ(Widget(b, "TextBlock_282")["Font"]["Size"], 70);
    EXPECT_EQ(Widget(c, "TextBlock_0")["Text"], "50+ Cr");
    // The source must be spelled as the class registers it: "Visbility" on B, "Visibility" on C.
    EXPECT_EQ(Widget(b, "Automate_DisabledButton")["bind"], json({{"Visibility", "AutoJobDisabledVisbility"}}));
    EXPECT_EQ(Widget(c, "Automate_DisabledButton")["bind"], json({{"Visibility", "AutoJobDisabledVisibility"}}));
    // Handler names do not follow widget names: "Button_DoJob" serves Job_2 on C, and "Button_1"
    // serves Job_1 on B. The pairing has to be read from the tree.
    EXPECT_EQ(Widget(c, "Job_2")["OnClicked"], "BndEvt__Button_DoJob_K2Node_ComponentBoundEvent_145_OnButtonClickedEvent__DelegateSignature");
    EXPECT_EQ(Widget(b, "Job_1")["OnClicked"], "BndEvt__Button_1_K2Node_ComponentBoundEvent_90_OnButtonClickedEvent__DelegateSignature");
    EXPECT_NE(Widget(c, "Job_2")["WidgetStyle"]["Normal"]["ResourceObject"].get<std::string>().find("btn_artillery"), std::string::npos);
    EXPECT_EQ(Widget(b, "Button_Activate")["slot"]["ZOrder"], 1);
    EXPECT_EQ(Widget(c, "ActivateUI")["slot"]["ZOrder"], 0);
}

TEST(ScreenTreeDumpTest, ThePrototypeScreenStacksFourButtonsNearTheCentre) {
    const json e = Dump("ExampleUI");
    const json& box = Widget(e, "VerticalBox_57");
    EXPECT_EQ(box["slot"]["name"], "CanvasPanelSlot_1");
    // Minimum and maximum anchors are equal, so the box hangs from one point, the middle of its
    // parent, and does not stretch with it.
    EXPECT_EQ(box["slot"]["Anchors"], json({0.5, 0.5, 0.5, 0.5}));
    EXPECT_EQ(Children(box), (Strings{"Button1", "Button2", "Button3", "Button4"}));
    EXPECT_EQ(Widget(e, "Button3")["slot"]["Size"], json({{"SizeRule", "Fill"}, {"Value", 1}}));
    // A text left at its default is dumped as a localisation entry with namespace, key and source,
    // unlike the plain strings of the other screens.
    EXPECT_EQ(Widget(e, "TextBlock_111")["Text"], json({{"namespace", "UMG"}, {"key", "TextBlockDefaultValue"}, {"source", "Text Block"}}));
    EXPECT_TRUE(Widget(e, "Button1").contains("OnClicked"));
    // Agrees with the class dump, where Button1's handler is the one click handler registered.
    EXPECT_FALSE(Widget(e, "Button2").contains("OnClicked"));
}

}  // namespace
}  // namespace veska::test

/*
 * Tests the JSON form of widget trees in both directions. ReadWidgetTreeJson turns a document into
 * a WidgetClassData, InitializeWidgetClass hands that to a class, and CreateWidget builds screens
 * whose trees are dumped to JSON again. The error tests start from small documents or from a
 * damaged copy of a good file and compare the message; the others compare dumps and live widgets
 * with the file. Bindings, members and used assets are resolved against a screen class, so classes
 * must be registered, and for used assets also initialised, before a document is read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/app/Inspect.h"
#include "engine/content/WidgetTreeDump.h"
#include "engine/content/WidgetTreeFile.h"
#include "engine/object/Dependency.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UiTestWidgets.h"

using namespace veska;
using namespace veska::test;
using nlohmann::json;

// Two screens whose trees hold each other.
class LoopA : public UserWidget {
    VESKA_GAME_CLASS(LoopA, UserWidget)
    static void InitializeClass(DynamicClass& cls);
};
// The counterpart of LoopA. Neither class mentions the other's C++ type; they meet only through
// the class paths in their trees.
class LoopB : public UserWidget {
    VESKA_GAME_CLASS(LoopB, UserWidget)
    static void InitializeClass(DynamicClass& cls);
};

namespace {
// Gives the class a tree of an Overlay with a single child, "Other", whose kind is the class path
// passed in. Both loop screens are set up by it, each with the path of the other. A failed ASSERT
// returns from this function only, leaving the class without its tree.
void InitializeLoop(DynamicClass& cls, const char* other) {
    WidgetClassData data;
    std::string error;
    // The extra pair of braces after "children" makes an array of one object; with one pair fewer,
    // the JSON library would read the name and kind pairs as the object itself.
    const json doc = json{{"root", {{"name", "Root"}, {"kind", "Overlay"}, {"children", {{{"name", "Other"}, {"kind", other}}}}}}};
    ASSERT_TRUE(ReadWidgetTreeJson(doc, "loop", cls, data, error)) << error;
    InitializeWidgetClass(&cls, data.Tree.Get(), {}, {}, {});
}
}  // namespace

VESKA_IMPLEMENT_GAME_CLASS(LoopA, "/Game/Tests/UI/LoopA")
void LoopA::RegisterReflection(ClassBuilder<LoopA>&) {}
// The kind is the full class path with the _C suffix, while the registration above takes the path
// without it.
void LoopA::InitializeClass(DynamicClass& cls) { InitializeLoop(cls, "/Game/Tests/UI/LoopB.LoopB_C"); }
VESKA_IMPLEMENT_GAME_CLASS(LoopB, "/Game/Tests/UI/LoopB")
void LoopB::RegisterReflection(ClassBuilder<LoopB>&) {}
void LoopB::InitializeClass(DynamicClass& cls) { InitializeLoop(cls, "/Game/Tests/UI/LoopA.LoopA_C"); }

// A screen with one used asset that is in no manifest.
class MissingAssetScreen : public UserWidget {
    VESKA_GAME_CLASS(MissingAssetScreen, UserWidget)
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
};
VESKA_IMPLEMENT_GAME_CLASS(MissingAssetScreen, "/Game/Tests/UI/MissingAssetScreen")
void MissingAssetScreen::GetUsedAssetList(std::vector<DependencyRecord>& out) {
    // This is the record at index 0, the number the test below writes as its ResourceObject. The
    // first two names are what the error joins with a dot: /Game/Tests/T_Missing.T_Missing.
    out.push_back({{Name("/Game/Tests/T_Missing"), Name("T_Missing"), Name("/Script/Engine"), Name("Texture2D")}, 0, 0, -1});
}
void MissingAssetScreen::RegisterReflection(ClassBuilder<MissingAssetScreen>&) {}

namespace {

// Parses the file anew on each call, so a caller may damage its copy without touching anyone
// else's. A file that is missing or broken makes the parse throw, which fails the test.
json TestScreenFile() {
    std::ifstream in(VESKA_TEST_DATA_DIR "/ui/TestScreen.json");
    return json::parse(in);
}

// Reads the document on behalf of TestScreen, which is why the expected messages speak of
// TestScreen_C and its members. The file name is only a label for the message. A document that is
// wrongly accepted fails here and gives back whatever text the reader left.
std::string ReadError(const json& doc) {
    WidgetClassData data;
    std::string error;
    EXPECT_FALSE(ReadWidgetTreeJson(doc, "ui/Bad.json", *TestScreen::StaticClass(), data, error)) << doc.dump();
    return error;
}

// A document whose root is the given widget.
json Root(const char* widget) { return json{{"root", json::parse(widget)}}; }

class WidgetTreeFileTest : public ::testing::Test {
protected:
    // Runs before each test, since the documents name classes by path and the tests ask for class
    // objects straight away.
    void SetUp() override { ProcessDeferredRegistrations(); }
};

TEST_F(WidgetTreeFileTest, BadInputsGiveOneErrorNamingFileWidgetAndField) {
    struct Case {
        json doc;
        std::string expected;  // the whole message, or its start when it ends in "..."
    };
    // Each document has a fault at one known place, so the message also pins down how places are
    // written: nested fields are joined by dots, array elements are counted from 0. In the second
    // bindingOrder row, for example, entry 0 uses up the only binding of the tree and the repeat
    // is reported at [1]. UserWidget, BoxPanelBase and CanvasPanelSlot must be refused in the same
    // words as the unknown name Canvas.
    const Case cases[] = {
        {json::array(), "ui/Bad.json: expected an object with \"root\", got an array"},
        {json::object(), "ui/Bad.json: no \"root\" widget"},
        {json{{"root", json::object()}, {"Tint", 1}},
         "ui/Bad.json: field \"Tint\": a widget-tree file has no such field (fields: ColorAndOpacity, root, animations, bindingOrder)"},
        // The binding order names every binding of the tree once.
        {json{{"root", json::parse(R"({"name": "Root", "kind": "TextBlock", "bind": {"Text": "MessageString"}})")}, {"bindingOrder", json::array()}},
         "ui/Bad.json: field \"bindingOrder\": the binding \"Root.Text\" of the tree is not named"},
        {json{{"root", json::parse(R"({"name": "Root", "kind": "TextBlock", "bind": {"Text": "MessageString"}})")},
              {"bindingOrder", json::array({"Root.Text", "Root.Text"})}},
         "ui/Bad.json: field \"bindingOrder\"[1]: no binding \"Root.Text\" in the tree, or named twice"},
        {json{{"root", json::parse(R"({"name": "Root", "kind": "TextBlock"})")}, {"bindingOrder", "Root.Text"}},
         "ui/Bad.json: field \"bindingOrder\": expected an array of \"Widget.Property\", got \"Root.Text\""},
        {Root(R"({"kind": "Image"})"), "ui/Bad.json: \"root\": expected a widget object with \"name\" and \"kind\", got an object"},
        {Root(R"({"name": "Root", "kind": "Canvas"})"), "ui/Bad.json: widget \"Root\": field \"kind\": no widget kind \"Canvas\" (CanvasPanel, ..."},
        {Root(R"({"name": "Root", "kind": "UserWidget"})"), "ui/Bad.json: widget \"Root\": field \"kind\": no widget kind \"UserWidget\" ..."},
        {Root(R"({"name": "Root", "kind": "BoxPanelBase"})"), "ui/Bad.json: widget \"Root\": field \"kind\": no widget kind \"BoxPanelBase\" ..."},
        {Root(R"({"name": "Root", "kind": "CanvasPanelSlot"})"), "ui/Bad.json: widget \"Root\": field \"kind\": no widget kind \"CanvasPanelSlot\" ..."},
        {Root(R"({"name": "Root", "kind": "Image", "Brsh": {}})"),
         "ui/Bad.json: widget \"Root\": field \"Brsh\": Image has no such field (fields: name, kind, slot, children, bind, Visibility, ..."},
        {Root(R"({"name": "Root", "kind": "Image", "Brush": {"ImageSize": 5}})"),
         "ui/Bad.json: widget \"Root\": field \"Brush.ImageSize\": expected [x, y], got 5"},
        {Root(R"({"name": "Root", "kind": "Image", "Brush": {"ImageSize": [5, "x"]}})"),
         "ui/Bad.json: widget \"Root\": field \"Brush.ImageSize[1]\": expected a number, got \"x\""},
        {Root(R"({"name": "Root", "kind": "Button", "WidgetStyle": {"Normal": {"TintColor": [1, 1, 1]}}})"),
         "ui/Bad.json: widget \"Root\": field \"WidgetStyle.Normal.TintColor\": expected a linear colour [r, g, b, a], got an array"},
        {Root(R"({"name": "Root", "kind": "Button", "WidgetStyle": {"Hover": {}}})"),
         "ui/Bad.json: widget \"Root\": field \"WidgetStyle.Hover\": ButtonStyle has no such field (fields: Normal, Hovered, Pressed, Disabled, NormalPadding, PressedPadding)"},
        {Root(R"({"name": "Root", "kind": "Image", "Visibility": "Shown"})"),
         "ui/Bad.json: widget \"Root\": field \"Visibility\": expected a name of ESlateVisibility (Visible, Collapsed, Hidden, HitTestInvisible, SelfHitTestInvisible), got \"Shown\""},
        {Root(R"({"name": "Root", "kind": "TextBlock", "Text": {"source": "x", "ns": "a"}})"),
         "ui/Bad.json: widget \"Root\": field \"Text.ns\": a text has no such field (fields: namespace, key, source)"},
        {Root(R"({"name": "Root", "kind": "TextBlock", "Font": {"Size": 12.5}})"),
         "ui/Bad.json: widget \"Root\": field \"Font.Size\": expected an integer, got 12.5"},
        {Root(R"({"name": "Root", "kind": "CanvasPanel", "children": [{"name": "A", "kind": "Image", "slot": {"ZOrder": 1.5}}]})"),
         "ui/Bad.json: widget \"A\": field \"slot.ZOrder\": expected an integer, got 1.5"},
        {Root(R"({"name": "Root", "kind": "CanvasPanel", "children": [{"name": "A", "kind": "Image", "slot": {"Padding": 1}}]})"),
         "ui/Bad.json: widget \"A\": field \"slot.Padding\": CanvasPanelSlot has no such field (fields: name, Offsets, Anchors, Alignment, ZOrder, bAutoSize, Position, Size)"},
        {Root(R"({"name": "Root", "kind": "VerticalBox", "children": [{"name": "A", "kind": "Image", "slot": {"HorizontalAlignment": "Middle"}}]})"),
         "ui/Bad.json: widget \"A\": field \"slot.HorizontalAlignment\": expected a name of EHorizontalAlignment (HAlign_Fill, HAlign_Left, HAlign_Center, HAlign_Right), got \"Middle\""},
        {Root(R"({"name": "Root", "kind": "Image", "slot": {}})"), "ui/Bad.json: widget \"Root\": field \"slot\": the root widget has no slot"},
        {Root(R"({"name": "Root", "kind": "CanvasPanel", "children": [{"name": "A", "kind": "Image", "slot": {"name": "S"}}, {"name": "B", "kind": "Image", "slot": {"name": "S"}}]})"),
         "ui/Bad.json: widget \"B\": field \"slot.name\": another slot of that panel has that name"},
        {Root(R"({"name": "Root", "kind": "Image", "children": []})"), "ui/Bad.json: widget \"Root\": field \"children\": Image holds no children"},
        {Root(R"({"name": "Root", "kind": "Button", "children": [{"name": "A", "kind": "Image"}, {"name": "B", "kind": "Image"}]})"),
         "ui/Bad.json: widget \"B\": the Button \"Root\" holds one child only"},
        {Root(R"({"name": "Root", "kind": "CanvasPanel", "children": [{"name": "A", "kind": "Image"}, {"name": "A", "kind": "Image"}]})"),
         "ui/Bad.json: widget \"A\": another widget of the tree has that name"},
        {Root(R"({"name": "Root", "kind": "CanvasPanel", "children": [7]})"),
         "ui/Bad.json: child 0 of widget \"Root\": expected a widget object with \"name\" and \"kind\", got 7"},
        {Root(R"({"name": "Root", "kind": "TextBlock", "bind": {"Text": "Nope"}})"),
         "ui/Bad.json: widget \"Root\": field \"bind.Text\": TestScreen_C has no member or function \"Nope\""},
        {Root(R"({"name": "Root", "kind": "Image", "bind": {"Text": "MessageString"}})"),
         "ui/Bad.json: widget \"Root\": field \"bind.Text\": Image has no bindable property \"Text\""},
        {Root(R"({"name": "Root", "kind": "TextBlock", "bind": {"Text": "OnOkClicked"}})"),
         "ui/Bad.json: widget \"Root\": field \"bind.Text\": the function \"OnOkClicked\" returns nothing"},
        {Root(R"({"name": "Root", "kind": "Button", "OnClicked": "Nope"})"),
         "ui/Bad.json: widget \"Root\": field \"OnClicked\": TestScreen_C has no function \"Nope\""},
        {Root(R"({"name": "Root", "kind": "Image", "OnClicked": "OnOkClicked"})"),
         "ui/Bad.json: widget \"Root\": field \"OnClicked\": Image has no such field ..."},
        {Root(R"({"name": "Root", "kind": "Image", "Brush": {"ResourceObject": 3}})"),
         "ui/Bad.json: widget \"Root\": field \"Brush.ResourceObject\": no used asset 3 (the class has 0)"},
        {Root(R"({"name": "Root", "kind": "Image", "Brush": {"ResourceObject": "/Game/Nope"}})"),
         "ui/Bad.json: widget \"Root\": field \"Brush.ResourceObject\": no asset \"/Game/Nope\""},
        // The asset's name beside its number must be the one the number gives.
        {Root(R"({"name": "Root", "kind": "Image", "Brush": {"ResourceObject": null, "Asset": "btn_wash"}})"),
         "ui/Bad.json: widget \"Root\": field \"Brush.Asset\": names \"btn_wash\", but the brush shows \"nothing\""},
        {Root(R"({"name": "Root", "kind": "Image", "Brush": {"Asset": 3}})"),
         "ui/Bad.json: widget \"Root\": field \"Brush.Asset\": expected the name of the brush's asset, got 3"},
    };
    for (const Case& c : cases) {
        const std::string error = ReadError(c.doc);
        // Without the dots, the comparison covers as many bytes as are left of the expected text.
        // The prefix form serves messages that go on with a long list of kinds or fields, which
        // would change whenever one is added.
        if (c.expected.ends_with("...")) EXPECT_EQ(error.substr(0, c.expected.size() - 3), c.expected.substr(0, c.expected.size() - 3));
        else EXPECT_EQ(error, c.expected);
    }
}

TEST_F(WidgetTreeFileTest, AUsedAssetThatIsNotLoadedIsNamed) {
    // Without this the class would still have an empty list, and the reader would complain about
    // the number 0 itself instead of the asset behind it.
    MissingAssetScreen::StaticClass()->GetDefaultObject();  // the class initialisation fills its used assets
    WidgetClassData data;
    std::string error;
    EXPECT_FALSE(ReadWidgetTreeJson(Root(R"({"name": "Root", "kind": "Image", "Brush": {"ResourceObject": 0}})"), "ui/Bad.json",
                                    *MissingAssetScreen::StaticClass(), data, error));
    // The number is in range here, so the message has to name the asset it leads to; the number
    // alone would tell the author of a file little.
    EXPECT_EQ(error, "ui/Bad.json: widget \"Root\": field \"Brush.ResourceObject\": used asset 0 (/Game/Tests/T_Missing.T_Missing) is not loaded "
                     "(no such asset in the manifest?)");
}

TEST_F(WidgetTreeFileTest, BadAnimationsAndMembersNameTheirField) {
    struct Case {
        std::function<void(json&)> change;  // applied to the test screen's good file
        std::string expected;
    };
    // The return type is spelled out because a lambda without it would return a copy, and the
    // edits in the rows would be lost.
    auto track = [](json& doc) -> json& { return doc["animations"][0]["tracks"][0]; };
    // Each row spoils one thing in a file that is otherwise good. In ["Alpha"][1][2] the 1 picks
    // the second key and the 2 its third element, the InterpMode. The row that turns the label
    // into an Image also removes its "bind": an Image has no Text property to bind, and that error
    // would stand in the way of the member's. Renaming OkButton leaves a valid tree, but the class
    // member of that name then finds no widget.
    const Case cases[] = {
        {[&](json& d) { track(d)["widget"] = "Nope"; }, "ui/Bad.json: animation \"FadeIn_INST\": field \"tracks[0].widget\": no widget \"Nope\" in the tree"},
        {[&](json& d) { track(d)["property"] = "Brush"; },
         "ui/Bad.json: animation \"FadeIn_INST\": field \"tracks[0].property\": TextBlock has no animatable property \"Brush\" (RenderTransform or a colour)"},
        {[&](json& d) { track(d)["channels"] = {{"Alph", json::array()}}; },
         "ui/Bad.json: animation \"FadeIn_INST\": field \"tracks[0].channels.Alph\": no such channel (channels: Red, Green, Blue, Alpha)"},
        {[&](json& d) { track(d)["channels"]["Alpha"][1][2] = "Smooth"; },
         "ui/Bad.json: animation \"FadeIn_INST\": field \"tracks[0].channels.Alpha[1].InterpMode\": expected a name of ERichCurveInterpMode (RCIM_Linear, RCIM_Constant, RCIM_Cubic, RCIM_None), got \"Smooth\""},
        {[&](json& d) { track(d)["channels"]["Alpha"][0] = json::array({0}); },
         "ui/Bad.json: animation \"FadeIn_INST\": field \"tracks[0].channels.Alpha[0]\": expected a key [Time, Value, InterpMode, ArriveTangent, LeaveTangent, TangentMode], got an array"},
        {[&](json& d) { track(d)["sections"] = json::array(); },
         "ui/Bad.json: animation \"FadeIn_INST\": field \"tracks[0].sections\": a track gives either \"sections\" or one section's fields, not both"},
        {[&](json& d) { track(d)["CompletionMode"] = "Keep"; },
         "ui/Bad.json: animation \"FadeIn_INST\": field \"tracks[0].CompletionMode\": expected a name of EMovieSceneCompletionMode (KeepState, RestoreState), got \"Keep\""},
        {[&](json& d) { d["root"]["children"][0]["name"] = "OkButton2"; }, "ui/Bad.json: member \"OkButton\": no widget of that name in the tree"},
        {[&](json& d) { d["root"]["children"][0]["children"][0]["kind"] = "Image"; d["root"]["children"][0]["children"][0].erase("bind"); },
         "ui/Bad.json: member \"Label\": the widget is of kind Image, the member holds a TextBlock"},
        {[&](json& d) { d.erase("animations"); }, "ui/Bad.json: member \"FadeIn\": no animation \"FadeIn\" or \"FadeIn_INST\""},
    };
    for (const Case& c : cases) {
        // A fresh copy for each row, so that the changes do not add up.
        json doc = TestScreenFile();
        c.change(doc);
        EXPECT_EQ(ReadError(doc), c.expected);
    }
}

TEST_F(WidgetTreeFileTest, TheDumpShowsSlotsPropertiesAndBindingsAndReadsBackTheSame) {
    std::ostringstream first;
    // On failure the stream holds the reason instead of a tree, so it is printed with the
    // assertion.
    ASSERT_TRUE(DumpWidgetTree("/Game/Tests/UI/TestScreen.TestScreen_C", first)) << first.str();
    const std::string dump = first.str();
    // The text is kept beside the parsed form: single fields are checked on the parsed one, the
    // round trip at the end on the exact text.
    const json doc = json::parse(dump);
    // The left side is the member of the class, the right side the widget or animation it was
    // given. FadeIn shows that an animation is also found under its name with _INST added.
    EXPECT_EQ(doc["_members"], json::parse(R"({"OkButton": "OkButton", "Label": "Label", "Message": "Message", "Cursor": "Cursor",
                                                "Pages": "Pages", "Bar": "Bar", "FadeIn": "FadeIn_INST"})"));
    const json& ok = doc["root"]["children"][0];
    // Comparing parsed JSON ignores the order of keys and treats 100 and 100.0 as equal, so the
    // expected text may be written freely.
    EXPECT_EQ(ok["slot"], json::parse(R"({"name": "CanvasPanelSlot_4", "Offsets": [100, 100, 200, 50], "Anchors": [0, 0, 0, 0], "Alignment": [0, 0], "ZOrder": 0,
                                           "bAutoSize": false})"));
    EXPECT_EQ(ok["OnClicked"], "OnOkClicked");
    EXPECT_EQ(ok["OnHovered"], "OnOkHovered");
    EXPECT_EQ(ok["WidgetStyle"]["Normal"]["DrawAs"], "Box");  // the engine's default style where the file gives none
    const json& label = ok["children"][0];
    EXPECT_EQ(label["bind"], json::parse(R"({"Text": "GetLabelText"})"));
    EXPECT_EQ(label["Text"], json::parse(R"({"namespace": "UMG", "key": "TextBlockDefaultValue", "source": "Text Block"})"));
    EXPECT_EQ(label["Font"], json::parse(R"({"TypefaceFontName": "Bold", "Size": 24})"));
    const json& pages = doc["root"]["children"][1];
    EXPECT_EQ(pages["children"][0]["slot"]["HorizontalAlignment"], "HAlign_Fill");
    EXPECT_EQ(pages["children"][1]["name"], "Page1");
    const json& cursor = doc["root"]["children"][3];
    EXPECT_EQ(cursor["Visibility"], "HitTestInvisible");
    EXPECT_EQ(cursor["bind"], json::parse(R"({"Visibility": "CursorVisibility"})"));
    EXPECT_EQ(cursor["Brush"]["ImageSize"], json::parse("[36, 57]"));
    // Each key is [Time, Value, InterpMode, ArriveTangent, LeaveTangent, TangentMode]: here the
    // alpha runs in a straight line from 0 at time 0 to 1 at time 1.
    EXPECT_EQ(doc["animations"][0]["tracks"][0]["channels"],
              json::parse(R"({"Alpha": [[0, 0, "RCIM_Linear", 0, 0, "RCTM_Auto"], [1, 1, "RCIM_Linear", 0, 0, "RCTM_Auto"]]})"));

    // The dump is a widget-tree file: read back, instanced and dumped again, it is the same.
    WidgetClassData data;
    std::string error;
    // The document still carries "_members", which is not among the fields of a widget-tree file,
    // so the reader has to pass over it for a dump to be readable at all.
    ASSERT_TRUE(ReadWidgetTreeJson(doc, "dump", *TestScreen::StaticClass(), data, error)) << error;
    std::vector<WidgetAnimation*> animations;
    // These are plain pointers into what data refers to, so data has to stay alive until the class
    // has been initialised with them.
    for (const ObjectRef<WidgetAnimation>& a : data.Animations) animations.push_back(a.Get());
    // The class must get the tree that was read back before the next screen is created; otherwise
    // the second dump would only repeat the first tree and prove nothing about the reading.
    InitializeWidgetClass(TestScreen::StaticClass(), data.Tree.Get(), animations, data.Bindings, data.EventBindings);
    std::ostringstream second;
    PrintReadableJson(WidgetTreeToJson(*CreateWidget<TestScreen>(FindOrCreatePackage("/Temp/WidgetTreeFileTest"))), second);
    // Compared as text, so the order of fields, the form of numbers and the layout must come out
    // the same as well.
    EXPECT_EQ(second.str(), dump);
}

// Every value the file gives is in the instance (numbers as floats): what is read survives the
// instancing of the tree.
void ExpectContains(const json& dump, const json& file, const std::string& path) {
    // The check runs one way: the dump may have more keys than the file, such as defaults the file
    // leaves out, but not fewer.
    if (file.is_object()) {
        ASSERT_TRUE(dump.is_object()) << path;
        for (const auto& [key, value] : file.items()) {
            // Keys that begin with an underscore are skipped at every depth; they need not be in
            // the dump.
            if (key.starts_with("_")) continue;
            // This must come before the lookup below, because reading a missing key of a const
            // JSON object is undefined. ASSERT leaves only the current call, so the caller goes on
            // with the next key.
            ASSERT_TRUE(dump.contains(key)) << path << "." << key;
            ExpectContains(dump[key], value, path + "." + key);
        }
    } else if (file.is_array()) {
        // Arrays must have the same length, unlike objects: their elements are matched by
        // position, and an extra one would be an error.
        ASSERT_TRUE(dump.is_array() && dump.size() == file.size()) << path << ": " << dump.dump();
        for (size_t i = 0; i < file.size(); ++i) ExpectContains(dump[i], file[i], path + "[" + std::to_string(i) + "]");
    } else if (file.is_number()) {
        ASSERT_TRUE(dump.is_number()) << path;
        // The instance holds floats: 0.1 comes back as about 0.100000001, which differs from the
        // file's 0.1 as a double but is the same number once both are floats.
        EXPECT_EQ(dump.get<float>(), file.get<float>()) << path;
    } else {
        EXPECT_EQ(dump, file) << path;
    }
}

TEST_F(WidgetTreeFileTest, EveryKindSlotAndAnimationFieldReachesTheInstance) {
    // Made before the screen and not kept in a variable: it is there to be found by its package
    // and name.
    NewObject<Texture2D>(FindOrCreatePackage("/Temp/KindsAssets"), Name("Swatch"));
    auto* screen = CreateWidget<KindsScreen>(FindOrCreatePackage("/Temp/WidgetTreeFileTest"));
    // A screen can be created even if its tree failed to load, and then has no root; the load
    // error of the class is printed to say why.
    ASSERT_NE(screen->GetRootWidget(), nullptr) << WidgetClassLoadError(*KindsScreen::StaticClass());
    std::ifstream in(VESKA_TEST_DATA_DIR "/ui/KindsScreen.json");
    const json file = json::parse(in);
    // The dump goes through text once, so its numbers have taken the same road as those parsed
    // from the file.
    const json dump = json::parse(WidgetTreeToJson(*screen).dump());
    ExpectContains(dump, file, "");
    // The active page is kept in the file as a field of the switcher; this checks that it took
    // effect on the live widget and does not merely show in the dump.
    EXPECT_EQ(Cast<WidgetSwitcher>(screen->GetWidgetFromName(Name("Pages")))->GetActiveWidget()->GetName(), "PageB");
    // A user widget inside the tree builds its own tree from its own file.
    auto* inner = Cast<TestScreen>(screen->GetWidgetFromName(Name("Inner")));
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(inner->OkButton.Get(), nullptr);
    // The button belongs to the inner screen's own tree and not to that of the screen around it,
    // so two screens may use the same widget names without a clash.
    EXPECT_EQ(inner->OkButton->GetOuter(), inner->Tree.Get());
}

TEST_F(WidgetTreeFileTest, TreesThatHoldEachOtherStopWhereTheLoopCloses) {
    // Creating the outer LoopA builds a LoopB inside it, whose tree asks for a LoopA again. That
    // third screen is made but gets no tree, so its root is null; if it built one, the creation
    // would go on without end.
    auto* a = CreateWidget<LoopA>(FindOrCreatePackage("/Temp/WidgetTreeFileTest"));
    auto* b = Cast<LoopB>(a->GetWidgetFromName(Name("Other")));
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->GetRootWidget(), nullptr);
    auto* innerA = Cast<LoopA>(b->GetWidgetFromName(Name("Other")));
    ASSERT_NE(innerA, nullptr);
    EXPECT_EQ(innerA->GetRootWidget(), nullptr);
}

TEST_F(WidgetTreeFileTest, DumpingWhatIsNotAUserWidgetClassSaysSo) {
    std::ostringstream out;
    // A Button is a widget but not a user widget, so it has no tree of its own to dump. The call
    // returns false and writes its one line, newline included, to the stream that would have taken
    // the dump.
    EXPECT_FALSE(DumpWidgetTree("/Script/UMG.Button", out));
    EXPECT_EQ(out.str(), "no user widget class is registered at /Script/UMG.Button\n");
}

}  // namespace

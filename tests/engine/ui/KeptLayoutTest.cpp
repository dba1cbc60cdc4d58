// What painting keeps from frame to frame (shaped text lines, a panel's children, the user widgets
// nested in a tree, the draw list's elements) must follow every change of what it was made from.
#include <gtest/gtest.h>

#include "UiTestWidgets.h"
#include "engine/object/Class.h"
#include "engine/render/Font.h"
#include "engine/ui/BoxPanel.h"

using namespace veska;
using namespace veska::test;

namespace {

// Each paint goes into a new DrawList, so a stale result can only come from something the widget
// itself kept.
class KeptLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessDeferredRegistrations();
        outer = FindOrCreatePackage("/Temp/KeptLayoutTest");
    }
    static DrawList Paint(Widget& widget, Vector2D size) {
        DrawList list;
        PaintContext ctx{list};
        PaintWidget(widget, Geometry{size, Affine2D{}}, ctx);
        return list;
    }
    // Gives one string for each text element, in drawing order. A wrapped block draws one element
    // per line, so the size of the result is also its line count.
    static std::vector<std::string> Texts(const DrawList& list) {
        std::vector<std::string> out;
        for (const DrawElement& e : list.Elements())
            if (e.kind == DrawKind::Text) out.push_back(e.text);
        return out;
    }
    Object* outer = nullptr;
};

// Each change is made after the block was measured and painted once; a block made fresh with the
// changed values must measure and paint the same.
TEST_F(KeptLayoutTest, ATextBlockShapesAgainWhenItsTextFontOrWrapChanges) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below can capture nothing and do the same to
        // whichever block they are given.
        void (*change)(TextBlock&);
    };
    const Case cases[] = {
        {"text", [](TextBlock& t) { t.Text = Text::FromString("A much longer line of text than before"); }},
        {"size", [](TextBlock& t) { t.Font.Size = 40; }},
        {"typeface", [](TextBlock& t) { t.Font.TypefaceFontName = Name("Light"); }},
        {"wrap width", [](TextBlock& t) { t.WrapTextAt = 90.f; }},
        {"line height", [](TextBlock& t) { t.LineHeightPercentage = 2.f; }},
    };
    // The blocks must start out identical, so that kept and fresh differ only in having been
    // measured and painted before the change.
    auto make = [&] {
        auto* t = NewObject<TextBlock>(outer);
        t->Text = Text::FromString("Shift ends at seven");
        t->Font.Size = 20;
        return t;
    };
    for (const Case& c : cases) {
        TextBlock* kept = make();
        // Measuring and painting here fill in whatever the block keeps; without them the change
        // would have nothing stale to replace.
        const Vector2D before = kept->GetDesiredSize();
        Paint(*kept, {400.f, 200.f});
        c.change(*kept);
        TextBlock* fresh = make();
        c.change(*fresh);
        // Shows that the change matters to the size. Otherwise a block still holding its old
        // measure would pass the next check as well.
        EXPECT_NE(kept->GetDesiredSize(), before) << c.what;
        EXPECT_EQ(kept->GetDesiredSize(), fresh->GetDesiredSize()) << c.what;
        EXPECT_EQ(Texts(Paint(*kept, {400.f, 200.f})), Texts(Paint(*fresh, {400.f, 200.f}))) << c.what;
    }
}

TEST_F(KeptLayoutTest, AnAutoWrappedBlockWrapsAtEachPaintsWidth) {
    auto* text = NewObject<TextBlock>(outer);
    text->Text = Text::FromString("Report to the workstation when the bell rings");
    text->Font.Size = 20;
    text->AutoWrapText = true;
    // Wide, narrow, then wide again: the lines kept for one width must not serve the other, in
    // either direction. The desired size plays no part, as the width is known only when painting.
    const size_t wide = Texts(Paint(*text, {2000.f, 100.f})).size();
    const size_t narrow = Texts(Paint(*text, {150.f, 100.f})).size();
    EXPECT_EQ(wide, 1u);
    EXPECT_GT(narrow, 2u);
    EXPECT_EQ(Texts(Paint(*text, {2000.f, 100.f})).size(), wide);
}

TEST_F(KeptLayoutTest, APanelArrangesTheChildrenItHasNow) {
    auto* box = NewObject<VerticalBox>(outer);
    std::vector<TextBlock*> texts;
    for (const char* s : {"one", "two", "three"}) {
        texts.push_back(NewObject<TextBlock>(outer));
        texts.back()->Text = Text::FromString(s);
        box->AddChild(texts.back());
    }
    EXPECT_EQ(Texts(Paint(*box, {300, 300})), (std::vector<std::string>{"one", "two", "three"}));
    // The box has already been painted with three children, so a list kept from that paint would
    // still show "two".
    box->RemoveChild(texts[1]);
    EXPECT_EQ(Texts(Paint(*box, {300, 300})), (std::vector<std::string>{"one", "three"}));
    auto* four = NewObject<TextBlock>(outer);
    four->Text = Text::FromString("four");
    box->AddChild(four);
    EXPECT_EQ(Texts(Paint(*box, {300, 300})), (std::vector<std::string>{"one", "three", "four"}));
    // A child destroyed behind the panel's back is gone from its walks, not a dangling pointer.
    DestroyObject(texts[2]);
    EXPECT_EQ(Texts(Paint(*box, {300, 300})), (std::vector<std::string>{"one", "four"}));
    // The destroyed child still holds its place in the count: "one", the destroyed "three" and
    // "four". The count can therefore be larger than the number of children a walk visits.
    EXPECT_EQ(box->GetChildrenCount(), 3);
}

TEST_F(KeptLayoutTest, AWalkWhoseCallDestroysALaterChildSkipsIt) {
    auto* box = NewObject<HorizontalBox>(outer);
    std::vector<TextBlock*> texts;
    for (int i = 0; i < 3; ++i) {
        texts.push_back(NewObject<TextBlock>(outer));
        box->AddChild(texts.back());
    }
    std::vector<Widget*> visited;
    // The walk has to test each child just before visiting it. A list of live children made before
    // the first call would still hold the second one after it was destroyed.
    box->ForEachChild([&](Widget& child) {
        visited.push_back(&child);
        // From here on texts[1] is a dead pointer; the test does not use it again.
        if (&child == texts[0]) DestroyObject(texts[1]);
    });
    EXPECT_EQ(visited, (std::vector<Widget*>{texts[0], texts[2]}));
}

TEST_F(KeptLayoutTest, AUserWidgetAddedToATreeAfterItsFirstTickIsTicked) {
    auto* screen = CreateWidget<TestScreen>(outer);
    auto* root = Cast<PanelWidget>(screen->GetRootWidget());
    ASSERT_NE(root, nullptr);
    // This tick comes before the nested widget exists, so a list of nested user widgets kept from
    // it would lack the new one.
    screen->TickWidget(Geometry{}, 0.5f);
    auto* nested = CreateWidget<TestScreen>(outer);
    root->AddChild(nested);
    screen->TickWidget(Geometry{}, 0.25f);
    // Just the second step, 0.25, and not 0.75: time from before it was added is not made up.
    EXPECT_FLOAT_EQ(nested->TickedTime, 0.25f);
    root->RemoveChild(nested);
    screen->TickWidget(Geometry{}, 1.f);
    EXPECT_FLOAT_EQ(nested->TickedTime, 0.25f) << "a removed nested widget is not ticked";
}

// A list refilled in place holds what a new list would: nothing of the longer fill before it.
TEST_F(KeptLayoutTest, ARefilledDrawListEqualsANewOne) {
    auto fillLong = [](DrawList& list) {
        // The clip is never popped, so the elements after it are added under a clip, and Clear has
        // to drop that state too.
        list.PushClip(Affine2D{}, {100, 100});
        list.AddText(Affine2D{}, {1, 2}, "a text longer than any short string buffer", "Light", 30.f, {1, 0, 0, 1});
        DrawElement box;
        // The box is the second element, and the short fill puts its text in that place. The short
        // fill does not set these fields, so a reused element that was not reset would carry them
        // over.
        box.nineSlice = true;
        box.marginLeft = 0.25f;
        box.tile = true;
        list.Add(box);
        list.AddRect(Affine2D{}, {5, 5}, {10, 10}, {0, 1, 0, 1});
    };
    auto fillShort = [](DrawList& list) {
        list.AddRect(Affine2D{}, {1, 1}, {2, 2}, {0, 0, 1, 1});
        list.AddText(Affine2D{}, {3, 4}, "hi", "Bold", 12.f, {1, 1, 1, 1});
    };
    DrawList kept, fresh;
    fillLong(kept);
    kept.Clear();
    fillShort(kept);
    fillShort(fresh);
    // The long fill has three elements and the short one two, so this catches a leftover third. It
    // must stop the test on failure, as the loop indexes both lists by one count.
    ASSERT_EQ(kept.Elements().size(), fresh.Elements().size());
    EXPECT_TRUE(kept.Clips().empty());
    for (size_t i = 0; i < fresh.Elements().size(); ++i) {
        const DrawElement &a = kept.Elements()[i], &b = fresh.Elements()[i];
        EXPECT_EQ(a.kind, b.kind) << i;
        EXPECT_EQ(a.text, b.text) << i;
        EXPECT_EQ(a.typeface, b.typeface) << i;
        EXPECT_EQ(a.position, b.position) << i;
        EXPECT_EQ(a.size, b.size) << i;
        EXPECT_EQ(a.clip, b.clip) << i;
        EXPECT_EQ(a.nineSlice, b.nineSlice) << i;
        EXPECT_EQ(a.marginLeft, b.marginLeft) << i;
        EXPECT_EQ(a.tile, b.tile) << i;
        EXPECT_EQ(a.pixelSize, b.pixelSize) << i;
    }
}

}  // namespace

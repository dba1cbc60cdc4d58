/*
 * Paints, hit-tests and ticks one TestScreen and checks what reaches its widgets and the draw
 * list. Bound values come from the screen's members when a pass runs, so the tests change a
 * member, run a pass, then look at the widget. Animation tests play a WidgetAnimation on the
 * screen and move its time with TickWidget, which needs no paint. Drawn elements are found by
 * their kind and translation, which works because Paint starts from an identity transform.
 */
#include <gtest/gtest.h>

#include "UiTestWidgets.h"
#include "engine/object/Class.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

using namespace veska;
using namespace veska::test;

namespace {

class BindingAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessDeferredRegistrations();
        outer = FindOrCreatePackage("/Temp/BindingAnimationTest");
        screen = CreateWidget<TestScreen>(outer);
    }
    // Paints into a new list each time, so what a test finds in it comes from this pass alone. The
    // root is 1000 x 500 with no scale or offset, so an element's TX and TY can be compared
    // directly with layout positions.
    DrawList Paint() {
        DrawList list;
        PaintContext ctx{list};
        PaintWidget(*screen, Geometry{{1000, 500}, Affine2D{}}, ctx);
        return list;
    }
    Object* outer = nullptr;
    TestScreen* screen = nullptr;
};

TEST_F(BindingAnimationTest, BindingsAreReReadOnEveryPaint) {
    EXPECT_EQ(screen->Label->Text.ToString(), "Text Block");  // the designer value until the first paint
    Paint();
    EXPECT_EQ(screen->GetterCalls, 1);
    EXPECT_EQ(screen->Label->Text.ToString(), "0");
    EXPECT_EQ(screen->Message->Text.ToString(), "hello");  // a string member shown as a text
    // Changing the members does nothing to the text blocks yet; the next paint carries the values
    // over, with the number grouped as "1,234".
    screen->Clicks = 1234;
    screen->MessageString = "changed";
    Paint();
    EXPECT_EQ(screen->GetterCalls, 2);
    EXPECT_EQ(screen->Label->Text.ToString(), "1,234");
    EXPECT_EQ(screen->Message->Text.ToString(), "changed");
    // Inactive pages are not painted, so their bindings are not read.
    screen->Pages->SetActiveWidgetIndex(1);
    screen->MessageString = "unseen";
    Paint();
    EXPECT_EQ(screen->Message->Text.ToString(), "changed");
}

TEST_F(BindingAnimationTest, AWidgetBoundBackToVisibleIsLaidOutAndHitAgain) {
    screen->CursorVisibility = ESlateVisibility::Collapsed;
    Paint();
    EXPECT_EQ(screen->Cursor->Visibility, ESlateVisibility::Collapsed);
    // Its panel leaves a collapsed child out of the layout; the binding still brings it back.
    screen->CursorVisibility = ESlateVisibility::Visible;
    std::vector<Widget*> path;
    // No paint comes between the change and this call, so the hit test itself has to read the
    // visibility binding. The path starts with the innermost widget hit.
    ASSERT_TRUE(HitTestWidget(*screen, Geometry{{1000, 500}, Affine2D{}}, {160.f, 120.f}, path));
    EXPECT_EQ(path.front(), screen->Cursor.Get());
    screen->CursorVisibility = ESlateVisibility::Collapsed;
    Paint();
    screen->CursorVisibility = ESlateVisibility::HitTestInvisible;
    Paint();
    EXPECT_EQ(screen->Cursor->Visibility, ESlateVisibility::HitTestInvisible);
    // Each paint adds one getter call, as in the first test, so the three paints here account for
    // the count and the hit test adds none.
    EXPECT_EQ(screen->GetterCalls, 3) << "each binding is read once a pass";
}

TEST_F(BindingAnimationTest, PercentIsStoredUnclampedAndDrawnClamped) {
    screen->BarPercent = 2.4f;
    DrawList list = Paint();
    EXPECT_FLOAT_EQ(screen->Bar->Percent, 2.4f);
    // The bar's fill is the element after its background, both in the bar's own space.
    float widest = 0.f;
    // The background is 200 wide, and an unclamped fill would be 2.4 x 200 = 480, which would show
    // up as the widest element.
    for (const DrawElement& e : list.Elements())
        if (e.kind == DrawKind::Rect && e.transform.TY == 480.f) widest = std::max(widest, e.size.X);
    EXPECT_FLOAT_EQ(widest, 200.f);
}

TEST_F(BindingAnimationTest, FillTypesPlaceTheFillInTheBar) {
    // The bar is 200 x 20 at (0, 480); a quarter filled.
    struct Case { EProgressBarFillType type; float x, y, w, h; };
    // A quarter is 50 of the width or 5 of the height. The far-side fills start at 200 - 50 = 150
    // and 20 - 5 = 15, the centred one at (200 - 50) / 2 = 75.
    const Case cases[] = {{EProgressBarFillType::LeftToRight, 0, 0, 50, 20},
                          {EProgressBarFillType::RightToLeft, 150, 0, 50, 20},
                          {EProgressBarFillType::FillFromCenter, 75, 0, 50, 20},
                          {EProgressBarFillType::TopToBottom, 0, 0, 200, 5},
                          {EProgressBarFillType::BottomToTop, 0, 15, 200, 5}};
    screen->BarPercent = 0.25f;
    // The strong blue lets the search below pick the fill by colour. The search keeps the last
    // match, and the fill follows its background, so the fill wins even if both pass the test.
    screen->Bar->FillColorAndOpacity = {0.032366f, 0.698978f, 0.947307f, 1.f};
    for (const Case& c : cases) {
        screen->Bar->BarFillType = c.type;
        const DrawList list = Paint();
        const DrawElement* fill = nullptr;
        for (const DrawElement& e : list.Elements())
            if (e.kind == DrawKind::Rect && e.transform.TY == 480.f && e.color.B > 0.9f) fill = &e;
        ASSERT_NE(fill, nullptr) << static_cast<int>(c.type);
        EXPECT_EQ(fill->position, (Vector2D{c.x, c.y})) << static_cast<int>(c.type);
        EXPECT_EQ(fill->size, (Vector2D{c.w, c.h})) << static_cast<int>(c.type);
    }
}

TEST_F(BindingAnimationTest, UserWidgetTintMultipliesEverythingItDraws) {
    screen->ColorAndOpacity = {0.109804f, 0.109804f, 0.109804f, 1.f};
    DrawList list = Paint();
    bool sawText = false;
    for (const DrawElement& e : list.Elements()) {
        // The limit is a hair above the tint to leave room for float rounding.
        EXPECT_LE(e.color.R, 0.109805f);
        sawText |= e.kind == DrawKind::Text;
    }
    // Without this, a paint that drew no text would still pass the colour check.
    EXPECT_TRUE(sawText);
}

TEST_F(BindingAnimationTest, DisabledButtonDrawsItsDisabledTextureUntintedByTheDefaultStyle) {
    // As a locked job button: only the disabled brush's texture and size are set.
    Button& button = *screen->OkButton;
    auto* locked = NewObject<Texture2D>(outer);
    button.WidgetStyle.Disabled.ResourceObject = locked;
    button.WidgetStyle.Disabled.ImageSize = {450.f, 450.f};
    for (bool enabled : {true, false}) {
        button.SetIsEnabled(enabled);
        const DrawList list = Paint();
        const DrawElement* drawn = nullptr;
        // The label inside the button is a text element, so the kind test leaves it out; position
        // then singles out the button's own rectangle.
        for (const DrawElement& e : list.Elements())
            if (e.kind == DrawKind::Rect && e.transform.TX == 100.f && e.transform.TY == 100.f) drawn = &e;
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->texture, enabled ? nullptr : locked);
        // White in both passes: disabling swaps the brush but must not dim the texture.
        EXPECT_EQ(drawn->color, kWhite);
        EXPECT_EQ(drawn->nineSlice, !enabled);  // the default style's box draw mode
    }
}

// The achievement pop-up's channels: translation Y and the background's alpha.
WidgetAnimation* MakePopUp(Object* outer) {
    auto* a = NewObject<WidgetAnimation>(outer, Name("Achievement_INST"));
    a->EndTime = 4.f;
    WidgetAnimationSection& move = a->AddTransformTrack(Name("Message"), 0.f, 4.f);
    FloatCurve& y = move.Channels[TransformChannel::TranslationY];
    // The last two numbers are the key's tangents, in units per second. A key's mode rules the
    // stretch after it: the first stretch is a cubic that reaches 0.5 s with slope -246.874, while
    // those from 0.5 s and 3.5 s are straight lines, so their tangents have no effect.
    y.AddKey(0.f, 337.324f, ERichCurveInterpMode::Cubic, 0.f, 0.f);
    y.AddKey(0.5f, -32.987f, ERichCurveInterpMode::Linear, -246.874f, -246.874f);
    y.AddKey(3.5f, -32.987f, ERichCurveInterpMode::Linear, 246.874f, 246.874f);
    y.AddKey(4.f, 337.324f, ERichCurveInterpMode::Linear, 0.f, 0.f);
    // One key holds its value for the whole animation.
    move.Channels[TransformChannel::TranslationX].AddKey(0.f, 646.442f);
    WidgetAnimationSection& fade = a->AddColorTrack(Name("Message"), Name("ColorAndOpacity"), 0.f, 4.f, EMovieSceneCompletionMode::KeepState);
    FloatCurve& alpha = fade.Channels[ColorChannel::Alpha];
    alpha.AddKey(0.f, 0.f, ERichCurveInterpMode::Cubic, 0.f, 0.f);
    // Both tangents are set, so alpha rises above 1 between 0.5 s and 3.5 s although both keys are
    // 1.
    alpha.AddKey(0.5f, 1.f, ERichCurveInterpMode::Cubic, 0.285714f, 0.285714f);
    alpha.AddKey(3.5f, 1.f, ERichCurveInterpMode::Cubic, -0.285714f, -0.285714f);
    alpha.AddKey(4.f, 0.f, ERichCurveInterpMode::Cubic, 0.f, 0.f);
    return a;
}

TEST_F(BindingAnimationTest, AnimationValuesAtSampledTimes) {
    WidgetAnimation* popUp = MakePopUp(outer);
    TextBlock& text = *screen->Message;
    text.ColorAndOpacity = {0.25f, 0.5f, 0.75f, 1.f};
    // Plays once, forward, from time 0. The checks right after it run before a tick, so starting
    // must already write the first values.
    screen->PlayAnimation(popUp, 0.f, 1, EUMGSequencePlayMode::Forward, 1.f);
    // The first evaluation is at once, absolute.
    EXPECT_NEAR(text.RenderTransform.Translation.Y, 337.324f, 1e-3f);
    EXPECT_NEAR(text.ColorAndOpacity.A, 0.f, 1e-6f);
    struct Sample { float dt, y, alpha; };
    // The steps add up to 0.25, 0.5, 2 and 3.75 s. Y at 0.25 is the midpoint 152.17 plus 0.5 / 8 x
    // 246.874 = 15.43, so 167.6; at 3.75, on a straight line, it is the plain midpoint 152.2.
    // Alpha at 2 s is 1 + 3 / 8 x (0.285714 + 0.285714) = 1.214, which shows that the value is not
    // clamped.
    const Sample samples[] = {{0.25f, 167.6f, 0.482f}, {0.25f, -32.987f, 1.f}, {1.5f, -32.987f, 1.214f}, {1.75f, 152.2f, 0.482f}};
    for (const Sample& s : samples) {
        screen->TickWidget(Geometry{}, s.dt);
        EXPECT_NEAR(text.RenderTransform.Translation.Y, s.y, 0.1f) << screen->GetAnimationCurrentTime(popUp);
        EXPECT_NEAR(text.ColorAndOpacity.A, s.alpha, 0.001f) << screen->GetAnimationCurrentTime(popUp);
    }
    EXPECT_NEAR(text.RenderTransform.Translation.X, 646.442f, 1e-3f);
    EXPECT_FLOAT_EQ(text.RenderTransform.Scale.X, 1.f);  // channels without keys keep the start values
    EXPECT_FLOAT_EQ(text.ColorAndOpacity.G, 0.5f);
    // Past the end it stops there and keeps the state.
    screen->TickWidget(Geometry{}, 5.f);
    EXPECT_FALSE(screen->IsAnimationPlaying(popUp));
    EXPECT_NEAR(text.RenderTransform.Translation.Y, 337.324f, 1e-3f);
    EXPECT_NEAR(text.ColorAndOpacity.A, 0.f, 1e-6f);
}

TEST_F(BindingAnimationTest, PlayingAgainRestartsAndReverseRunsFromTheEnd) {
    WidgetAnimation* popUp = MakePopUp(outer);
    screen->PlayAnimation(popUp, 0.f, 1, EUMGSequencePlayMode::Forward, 1.f);
    screen->TickWidget(Geometry{}, 2.f);
    // It is still playing at 2 s; a second call starts it over instead of leaving the time alone.
    screen->PlayAnimation(popUp, 0.f, 1, EUMGSequencePlayMode::Forward, 1.f);
    EXPECT_FLOAT_EQ(screen->GetAnimationCurrentTime(popUp), 0.f);
    // In reverse, a start time of 0 counts from the end, so the clock begins at 4 s and ticks take
    // time off it.
    screen->PlayAnimation(popUp, 0.f, 1, EUMGSequencePlayMode::Reverse, 1.f);
    EXPECT_FLOAT_EQ(screen->GetAnimationCurrentTime(popUp), 4.f);
    screen->TickWidget(Geometry{}, 3.75f);
    EXPECT_NEAR(screen->Message->RenderTransform.Translation.Y, 167.6f, 0.1f);  // at 0.25 s
    // Only 0.25 s is left, so this step passes the start; the animation stops there with the value
    // of the first key.
    screen->TickWidget(Geometry{}, 1.f);
    EXPECT_FALSE(screen->IsAnimationPlaying(popUp));
    EXPECT_NEAR(screen->Message->RenderTransform.Translation.Y, 337.324f, 1e-3f);
}

TEST_F(BindingAnimationTest, RestoreStatePutsBackTheStartValuesAndLoopsRepeat) {
    auto* a = NewObject<WidgetAnimation>(outer);
    a->EndTime = 1.f;
    WidgetAnimationSection& s = a->AddColorTrack(Name("Cursor"), Name("ColorAndOpacity"), 0.f, 1.f, EMovieSceneCompletionMode::RestoreState);
    s.Channels[ColorChannel::Red].AddKey(0.f, 0.f);
    s.Channels[ColorChannel::Red].AddKey(1.f, 1.f);
    // Must be set before playing: this is the value to be put back, and starting the animation
    // overwrites it at once.
    screen->Cursor->ColorAndOpacity.R = 0.3f;
    screen->PlayAnimation(a, 0.f, 2, EUMGSequencePlayMode::Forward, 1.f);
    // 1.25 s is one full loop of 1 s and 0.25 s of the second, where the line from 0 to 1 gives
    // 0.25.
    screen->TickWidget(Geometry{}, 1.25f);
    EXPECT_TRUE(screen->IsAnimationPlaying(a));
    EXPECT_NEAR(screen->Cursor->ColorAndOpacity.R, 0.25f, 1e-5f);  // second loop
    screen->TickWidget(Geometry{}, 1.f);
    EXPECT_FALSE(screen->IsAnimationPlaying(a));
    // The two loops end at 2 s, and 2.25 s have passed. The curve's last value is 1, so 0.3 can
    // only come from the restore.
    EXPECT_FLOAT_EQ(screen->Cursor->ColorAndOpacity.R, 0.3f);
}

TEST_F(BindingAnimationTest, TickReachesTheScriptTickOnlyWhenTheClassMayTick) {
    screen->TickWidget(Geometry{}, 0.5f);
    EXPECT_FLOAT_EQ(screen->TickedTime, 0.5f);
    // The flag holds back the script tick alone; the ticked time stays at 0.5 while the fade moves
    // on by the same step.
    screen->bCanEverTick = false;
    screen->PlayAnimation(screen->FadeIn, 0.f, 1, EUMGSequencePlayMode::Forward, 1.f);
    screen->TickWidget(Geometry{}, 0.5f);
    EXPECT_FLOAT_EQ(screen->TickedTime, 0.5f);
    EXPECT_NEAR(screen->Message->ColorAndOpacity.A, 0.5f, 1e-5f);  // animations run regardless
}

TEST_F(BindingAnimationTest, DynamicMaterialIsMadeOnceFromAMaterialBrush) {
    Image& image = *screen->Cursor;
    EXPECT_EQ(image.GetDynamicMaterial(), nullptr);  // no material in the brush
    image.Brush.ResourceObject = NewObject<Texture2D>(outer);
    // A texture in the brush counts as no material: the result is null and no instance is made
    // from it.
    EXPECT_EQ(image.GetDynamicMaterial(), nullptr);
    auto* material = NewObject<Material>(outer);
    image.Brush.ResourceObject = material;
    MaterialInstanceDynamic* mid = image.GetDynamicMaterial();
    ASSERT_NE(mid, nullptr);
    // The same instance must come back, or parameters set through an earlier pointer would not
    // reach what is drawn.
    EXPECT_EQ(image.GetDynamicMaterial(), mid);
    EXPECT_EQ(mid->GetParent(), material);
    mid->SetScalarParameterValue(Name("Decimal"), 1.7f);  // not clamped
    EXPECT_FLOAT_EQ(mid->GetScalarParameterValue(Name("Decimal")), 1.7f);
}

}  // namespace

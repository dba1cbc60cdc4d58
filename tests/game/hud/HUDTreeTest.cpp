// The HUD as its widget-tree file builds it: the layout, the bound displays after a paint, and the
// four animations sampled over time.
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/ui/CanvasPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextBlock.h"
#include "tests/game/hud/HudFixture.h"

namespace veska::test {
namespace {

// Tests work on a HUD that is already shown, with its systems placed. Step advances the
// animations, while Paint lays the tree out and brings bound values into the widgets, so tests
// paint before they read bound texts, visibilities or cached geometry.
class HudTreeTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        PlaceSystems();
        ShowHud();
    }
    // Callers use the result without a null check, so the name must exist in the widget tree.
    Widget* W(const char* name) const { return hud->GetWidgetFromName(Name(name)); }
    float TopBarY() const { return W("TopBar")->RenderTransform.Translation.Y; }
    DrawList Paint() {
        DrawList list;
        services.Viewport().Paint(list);
        return list;
    }
    // Reads the text the widget holds, which is not proof that it was drawn: a hidden line still
    // has its bound text after a paint.
    const std::string& Shown(const char* textBlock) const { return Cast<TextBlock>(W(textBlock))->Text.ToString(); }
    // Where a painted line of text lies across the window: its left and right edges in pixels.
    static std::pair<float, float> Span(const DrawList& list, const std::string& text) {
        // The first element with exactly this text wins, so the text should be unique on screen.
        // Its width is measured with the element's own typeface and pixel size, and both ends go
        // through its transform to reach window coordinates.
        for (const DrawElement& e : list.Elements())
            if (e.kind == DrawKind::Text && e.text == text) {
                const float width = FontLibrary::Get().Find(e.typeface)->MeasureWidth(e.text, e.pixelSize);
                return {e.transform.Apply(e.position).X, e.transform.Apply(e.position + Vector2D{width, 0.f}).X};
            }
        // Records the failure and lets the test go on with a zero span, as a function with a
        // return value cannot use ASSERT.
        ADD_FAILURE() << "\"" << text << "\" was not painted";
        return {0.f, 0.f};
    }
};

TEST_F(HudTreeTest, StartsWithTheBarRaisedThePanelHiddenAndTheBandTransparent) {
    for (const char* member : {"AchievementPanel", "CitizenPointsIndicator", "CL_Base", "SubtitleDisplay"}) {
        Property* p = hud->FindProperty(Name(member));
        // Reads the object pointer through the property's reflection data, so it proves that the
        // named member refers to the very widget in the tree, not just to one of the same name.
        EXPECT_EQ(p->Type().getObject(p->ValuePtr(hud)), W(member)) << member;
    }
    EXPECT_EQ(hud->RevealUI->GetName(), "RevealUI_INST");
    EXPECT_EQ(hud->Achievement->GetEndTime(), 4.f);
    EXPECT_EQ(W("TopBar")->RenderTransform.Translation, (Vector2D{0.f, -212.f}));
    EXPECT_EQ(W("AchievementPanel")->Visibility, ESlateVisibility::Hidden);
    EXPECT_EQ(Cast<Image>(W("SubtitleBase"))->ColorAndOpacity, (LinearColor{1.f, 1.f, 1.f, 0.f}));
}

// CanvasPanelSlot_8 alone belongs to four widgets here, so a slot's name does not identify it;
// each slot is reached through its widget instead.
TEST_F(HudTreeTest, EachInstanceSlotCarriesItsDesignNameWhichRepeatsAcrossPanels) {
    const struct {
        const char* widget;
        const char* slot;
    } cases[] = {{"TopBar", "CanvasPanelSlot_8"},           {"Image_1", "CanvasPanelSlot_8"},
                 {"Image_2", "CanvasPanelSlot_8"},          {"AchievementBackground", "CanvasPanelSlot_8"},
                 {"CitizenLevel", "CanvasPanelSlot_5"},     {"CitizenLevelAmount", "CanvasPanelSlot_5"},
                 {"CitizenPointsIndicator", "CanvasPanelSlot_0"}, {"CreditsDisplay", "CanvasPanelSlot_13"},
                 {"SubtitleDisplay", "CanvasPanelSlot_10"}};
    for (const auto& c : cases) {
        ASSERT_NE(W(c.widget)->Slot.Get(), nullptr) << c.widget;
        EXPECT_EQ(W(c.widget)->Slot->GetName(), c.slot) << c.widget;
    }
}

TEST_F(HudTreeTest, PaintShowsTheBoundValuesInsteadOfTheDesignerTexts) {
    credit->DisplayedCredit = 1000;
    citizen->CitizenLevel = 1;
    citizen->CitizenPoints = 12;
    citizen->CitizenPointsPerLevel = 5;
    hud->ShowAchievement(Text::FromString("First Upgrade"));
    hud->ShowSubtitle(Text::FromString("Hi"), 2.f);
    const DrawList list = Paint();
    EXPECT_EQ(Shown("CreditAmount"), "1,000");
    EXPECT_EQ(Shown("CitizenLevelAmount"), "0");
    EXPECT_EQ(Shown("CitizenPointsAmount"), "12/5");
    EXPECT_EQ(Shown("AchievementTextDisplay"), "First Upgrade");
    EXPECT_EQ(Shown("SubtitleDisplay"), "\"Hi\"");
    EXPECT_EQ(Shown("CitizenPointsDisplay"), "Citizen Points:");  // not bound
    // The bar keeps the bound 2.4; only its drawing is limited to the full bar.
    EXPECT_FLOAT_EQ(Cast<ProgressBar>(W("CitizenPointsIndicator"))->Percent, 2.4f);
    // The bar's fill has no text to find it by, so it is picked out by its exact colour. Percent
    // is 12 / 5 = 2.4; unlimited, the fill would be 283.49 x 2.4 = 680.38 wide instead of 283.49.
    const LinearColor fill{0.032366f, 0.698978f, 0.947307f, 1.f};
    int fills = 0;
    for (const DrawElement& e : list.Elements()) {
        if (!(e.color == fill)) continue;
        ++fills;
        EXPECT_NEAR(e.size.X, 283.49f, 0.01f);
    }
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(W("AchievementPanel")->Visibility, ESlateVisibility::Visible);
    // The game instance's option is off: the line and its band are hidden until toggled on.
    EXPECT_EQ(W("SubtitleDisplay")->Visibility, ESlateVisibility::Hidden);
    EXPECT_EQ(W("SubtitleBase")->Visibility, ESlateVisibility::Hidden);
    hud->ToggleSubtitles();
    // The toggle changes the HUD's own value; another paint is needed before the widgets'
    // Visibility follows it.
    Paint();
    EXPECT_EQ(W("SubtitleDisplay")->Visibility, ESlateVisibility::Visible);
    EXPECT_EQ(W("SubtitleBase")->Visibility, ESlateVisibility::Visible);
}

// On a 1920 x 1080 window: the subtitle line is centred on its box (whose centre lies 0.48 left of
// the window's), and the credit amount ends at the right of the top bar, after the "Cr" label.
TEST_F(HudTreeTest, TheSubtitleIsCentredAndTheCreditFollowsItsLabel) {
    services.Viewport().SetSize({1920, 1080});
    credit->DisplayedCredit = 1000;
    // The line starts out hidden, and Span can find only text that was painted.
    hud->ToggleSubtitles();
    hud->ShowSubtitle(Text::FromString("A line of the overseer"), 4.f);
    const DrawList list = Paint();
    const auto [subtitleLeft, subtitleRight] = Span(list, "\"A line of the overseer\"");
    EXPECT_NEAR((subtitleLeft + subtitleRight) / 2.f, 959.52f, 0.5f);
    // With the centre at 959.52, a left edge beyond 700 means that the line is less than about 519
    // pixels wide.
    EXPECT_GT(subtitleLeft, 700.f);
    const auto [labelLeft, labelRight] = Span(list, "Cr");
    const auto [amountLeft, amountRight] = Span(list, "1,000");
    // The boxes' places are given in the top bar's frame, which begins 0.96 left of the window.
    const float bar = W("TopBar")->GetCachedGeometry().LocalToAbsolute({0.f, 0.f}).X;
    EXPECT_NEAR(bar, -0.96f, 0.01f);
    EXPECT_NEAR(labelRight, bar + 1584.f + 74.33f, 0.05f) << "\"Cr\" is justified right in its box";
    EXPECT_NEAR(amountRight, bar + 1650.82f + 171.64f, 0.05f) << "the amount is justified right in its box";
    // The boxes themselves overlap: the amount's begins at 1650.82 in the bar's frame, the label's
    // ends at 1658.33. Only the right justification keeps the amount clear of "Cr", so a long
    // enough amount would reach the label.
    EXPECT_GT(amountLeft, labelRight) << "the amount stands to the right of its label";
    EXPECT_LT(labelLeft, labelRight);
}

TEST_F(HudTreeTest, TheLayoutKeepsItsDistanceFromTheCentreOnAWideViewport) {
    services.Viewport().SetSize({2560, 1080});
    Paint();
    const Geometry& bar = W("TopBar")->GetCachedGeometry();
    // The window is 640 wider than 1920, and half of that goes to each side: -0.96 + 320 = 319.04.
    EXPECT_NEAR(bar.LocalToAbsolute({0.f, 0.f}).X, 319.04f, 0.01f);
    EXPECT_NEAR(bar.LocalToAbsolute(bar.Size).X, 2241.86f, 0.01f);
    const Geometry& panel = W("AchievementPanel")->GetCachedGeometry();
    EXPECT_NEAR(panel.LocalToAbsolute({0.f, 0.f}).Y, 777.51f, 0.01f);
    const Geometry& band = W("SubtitleBase")->GetCachedGeometry();
    EXPECT_NEAR(band.LocalToAbsolute(band.Size).Y, 1080.96f, 0.01f);  // overhangs the bottom edge
    EXPECT_EQ(W("CL_Base")->GetCachedGeometry().Size, (Vector2D{134.f, 135.f}));  // auto-size: the image's size
}

TEST_F(HudTreeTest, TheAchievementTextIsDrawnOverItsPanelByItsZOrder) {
    hud->ShowAchievement(Text::FromString("On top"));
    // Half a second brings the panel to its risen, fully opaque state before the order is
    // examined.
    Step(0.5f);
    const DrawList list = Paint();
    // Elements are listed in painting order, so a higher index lies on top. The -1 stands for "not
    // found": a missing caption stops at the ASSERT, and a missing text fails the comparison, as
    // -1 is never above a valid index.
    int caption = -1, text = -1;
    for (size_t i = 0; i < list.Elements().size(); ++i) {
        if (list.Elements()[i].text == "ACHIEVEMENT UNLOCKED") caption = static_cast<int>(i);
        if (list.Elements()[i].text == "On top") text = static_cast<int>(i);
    }
    ASSERT_GE(caption, 0);
    EXPECT_GT(text, caption);
}

TEST_F(HudTreeTest, RevealEasesTheBarDownAndHideEasesItBackUp) {
    hud->RevealAnimation();
    // The bar travels from -212 to 0 in 0.5 s along the ease 3t² - 2t³. After 0.125 s, t is 0.25
    // and the ease 0.15625, so Y is -212 x 0.84375 = -178.875. The fifth step lies past the end
    // and must hold the final value.
    for (float expected : {-178.875f, -106.f, -33.125f, 0.f, 0.f}) {
        Step(0.125f);
        EXPECT_NEAR(TopBarY(), expected, 1e-3f);
        // Only the vertical translation may move; the other parts of the transform keep their
        // neutral values while the animation runs.
        const WidgetTransform& t = W("TopBar")->RenderTransform;
        EXPECT_EQ(t.Translation.X, 0.f);
        EXPECT_EQ(t.Angle, 0.f);
        EXPECT_EQ(t.Scale, (Vector2D{1.f, 1.f}));
        EXPECT_EQ(t.Shear, (Vector2D{0.f, 0.f}));
    }
    hud->HideUI();
    for (float expected : {-33.125f, -106.f, -178.875f, -212.f, -212.f}) {
        Step(0.125f);
        EXPECT_NEAR(TopBarY(), expected, 1e-3f);
    }
    hud->RevealAnimation();
    Step(0.25f, 3);
    // Well past the 0.5 s end the bar rests at exactly 0, hence no tolerance.
    EXPECT_EQ(TopBarY(), 0.f);
}

// The reveal has only reached -178.875 when the hide begins. The hide does not continue from
// there: it starts with the bar fully down, so 0.125 s later Y is -33.125, the same as in an
// undisturbed hide.
TEST_F(HudTreeTest, HideWhileTheRevealRunsRestartsFromTheEnd) {
    hud->RevealAnimation();
    Step(0.125f);
    hud->HideUI();
    Step(0.125f);
    EXPECT_NEAR(TopBarY(), -33.125f, 1e-3f);
}

TEST_F(HudTreeTest, TheAchievementRisesHoldsAndFallsBack) {
    // Before the first play the panel's alphas are its own; the first evaluation sets them.
    hud->ShowAchievement(Text::FromString("Pop"));
    auto* background = Cast<Image>(W("AchievementBackground"));
    auto* text = Cast<TextBlock>(W("AchievementTextDisplay"));
    struct Sample { float at, y, backgroundAlpha, textAlpha; };
    // The fall from 3.5 to 4 s is halfway at 3.75 s: (-32.987 + 337.324) / 2 = 152.169. The rise
    // is not its mirror, as it passes 167.598 at 0.25 s. At 2 s the background's alpha is 1.21429
    // between two samples of 1: the curve swings above 1 and the value is not clamped.
    const Sample samples[] = {{0.25f, 167.598f, 0.48214f, 0.48596f}, {0.5f, -32.987f, 1.f, 1.f},   {2.f, -32.987f, 1.21429f, 1.f},
                              {3.5f, -32.987f, 1.f, 1.f},           {3.75f, 152.169f, 0.48214f, 0.5f}, {4.f, 337.324f, 0.f, 0.f},
                              {5.f, 337.324f, 0.f, 0.f}};
    float now = 0.f;
    for (const Sample& s : samples) {
        // Sample times count from the start of the animation while Step takes a duration, so the
        // samples must stay in ascending order.
        Step(s.at - now);
        now = s.at;
        SCOPED_TRACE(s.at);
        const WidgetTransform& t = W("AchievementPanel")->RenderTransform;
        EXPECT_NEAR(t.Translation.X, 646.442f, 1e-3f);
        EXPECT_NEAR(t.Translation.Y, s.y, 2e-3f);
        EXPECT_NEAR(background->ColorAndOpacity.A, s.backgroundAlpha, 1e-4f);
        EXPECT_NEAR(text->ColorAndOpacity.A, s.textAlpha, 1e-4f);
        EXPECT_EQ(background->ColorAndOpacity.R, 1.f);
        EXPECT_EQ(text->ColorAndOpacity.G, 1.f);  // the text keeps its own colour channels
        EXPECT_EQ(t.Angle, 0.f);
    }
    // A second pop-up replaces the text at once and starts the animation again.
    hud->ShowAchievement(Text::FromString("Again"));
    Step(0.25f);
    // The same height as the first sample at 0.25 s shows that the second play began at time zero,
    // not from the resting position.
    EXPECT_NEAR(W("AchievementPanel")->RenderTransform.Translation.Y, 167.598f, 2e-3f);
    EXPECT_EQ(hud->AchievementText.ToString(), "Again");
}

TEST_F(HudTreeTest, TheFadesAreAbsoluteAndLeaveTheTintWhite) {
    auto* band = Cast<Image>(W("SubtitleBase"));
    // Plays a fade once from time zero, forward and at normal speed, directly on the HUD, so the
    // band is tested without sending a subtitle.
    const auto play = [&](const ObjectRef<WidgetAnimation>& fade) { hud->PlayAnimation(fade, 0.f, 1, EUMGSequencePlayMode::Forward, 1.f); };
    play(hud->Subtitle_FadeOut);  // from transparent: it flashes to opaque first
    Step(0.125f);
    EXPECT_NEAR(band->ColorAndOpacity.A, 0.84375f, 1e-5f);
    // This makes 0.625 s in all, past the fade's 0.5 s, so the alpha has settled at exactly 0.
    Step(0.5f);
    EXPECT_EQ(band->ColorAndOpacity.A, 0.f);
    play(hud->Subtitle_FadeIn);
    // The fade follows the same ease as the top bar, with alpha in place of height: 0.15625 at a
    // quarter of the way, 0.5 at half, 0.84375 at three quarters, then 1 held.
    for (float expected : {0.15625f, 0.5f, 0.84375f, 1.f, 1.f}) {
        Step(0.125f);
        EXPECT_NEAR(band->ColorAndOpacity.A, expected, 1e-5f);
    }
    play(hud->Subtitle_FadeIn);  // from opaque: it drops to transparent first
    Step(0.125f);
    EXPECT_NEAR(band->ColorAndOpacity.A, 0.15625f, 1e-5f);
    // After three plays the colour channels are still 1: the fades write alpha only.
    EXPECT_EQ(band->ColorAndOpacity.R, 1.f);
    EXPECT_EQ(band->ColorAndOpacity.G, 1.f);
    EXPECT_EQ(band->ColorAndOpacity.B, 1.f);
}

}  // namespace
}  // namespace veska::test

// The stand-alone achievement pop-up: its animation as drawn on its line, to the key times.
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/ui/TextBlock.h"
#include "game/progress/AchievementWidget.h"
#include "tests/game/hud/HudFixture.h"

namespace veska::test {
namespace {

// Keeps the pop-up and its line at hand between steps. Both stay null until Show() has run, so
// Alpha() and Drop() may be called only after it.
class AchievementWidgetTest : public HudTest {
protected:
    // The text is set before the widget enters the viewport, so the later check for "Test" proves
    // that entering it replaces the text.
    game::AchievementWidget* Show() {
        popup = CreateWidget<game::AchievementWidget>(world);
        popup->AchievementText = "set before construction";
        popup->AddToViewport(0);
        line = popup->TextBlock_75.Get();
        return popup;
    }
    float Alpha() const { return line->ColorAndOpacity.A; }
    // Positive values lie below the resting place, so 70 is the lowered position and 0 the raised
    // one.
    float Drop() const { return line->RenderTransform.Translation.Y; }

    game::AchievementWidget* popup = nullptr;
    TextBlock* line = nullptr;
};

TEST_F(AchievementWidgetTest, TheLineRisesFadesInHoldsAndSinksBack) {
    Show();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(popup->AchievementText, "Test");
    EXPECT_FALSE(popup->bCanEverTick);
    EXPECT_FALSE(popup->bCanEverPaint);
    // A step of no length puts the values of the first keys in place without moving the time.
    Step(0.f);
    EXPECT_EQ(line->GetText().ToString(), "Text Block") << "the design text until the first paint";
    DrawList list;
    services.Viewport().Paint(list);
    EXPECT_EQ(line->GetText().ToString(), "Test");
    EXPECT_FLOAT_EQ(Alpha(), 0.f);
    EXPECT_FLOAT_EQ(Drop(), 70.f);
    // At 0.7 s both the rise and the fade are done, and the hold begins.
    Step(0.7f);
    EXPECT_NEAR(Alpha(), 1.f, 1e-5f);
    EXPECT_NEAR(Drop(), 0.f, 1e-4f);
    Step(0.9f);  // 1.6 s, the middle of the hold: the cubic overshoots, the offset stays 0
    // The opacity is not cut off at 1, so whoever reads it must expect values slightly above.
    EXPECT_NEAR(Alpha(), 1.187826f, 1e-4f);
    EXPECT_EQ(Drop(), 0.f);
    Step(0.9f);  // 2.5 s
    EXPECT_NEAR(Drop(), 0.f, 1e-4f);
    Step(0.25f);  // 2.75 s: half-way down at a constant speed
    // The way down takes 0.5 s, from 2.5 to 3.0 s. Half of that time gives half of the 70, which
    // is 35.
    EXPECT_NEAR(Drop(), 35.f, 1e-3f);
    EXPECT_GT(Alpha(), 0.f);
    EXPECT_LT(Alpha(), 1.f);
    Step(0.25f);
    EXPECT_NEAR(Drop(), 70.f, 1e-3f);
    EXPECT_NEAR(Alpha(), 0.f, 1e-5f);
    Step(1.f);
    EXPECT_NEAR(Drop(), 70.f, 1e-3f) << "the last keys' state is kept";
    EXPECT_TRUE(popup->IsInViewport()) << "it never removes itself";
    // The finish event leaves its animation in this property, which shows that the event arrived
    // and for which animation.
    const Property* finished = popup->FindProperty(Name("K2Node_Event_Animation"));
    ASSERT_NE(finished, nullptr);
    EXPECT_EQ(*finished->ValuePtrAs<ObjectRef<WidgetAnimation>>(popup), popup->Achievement);
}

TEST_F(AchievementWidgetTest, ConstructingAgainReplaysFromTheStart) {
    Show();
    // The last keys lie at 3.0 s, so the first run is over before the pop-up is taken out and
    // added again.
    Step(3.5f);
    popup->RemoveFromParent();
    popup->AddToViewport(0);
    Step(0.f);
    EXPECT_FLOAT_EQ(Alpha(), 0.f);
    EXPECT_FLOAT_EQ(Drop(), 70.f);
}

}  // namespace
}  // namespace veska::test

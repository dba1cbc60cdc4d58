#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/ui/GameViewport.h"
#include "engine/ui/TextBlock.h"
#include "engine/world/World.h"
#include "game/hud/AlarmClockBP.h"
#include "game/hud/AlarmClockFace.h"

namespace veska::test {
namespace {

using game::AlarmClockBP;
using game::AlarmClockFace;

class AlarmClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessDeferredRegistrations();
        world = World::CreateWorld("ClockWorld");
        clock = world->PlaceActor<AlarmClockBP>("Clock");
        world->RunConstructionScripts();
        world->InitializeWidgetComponents();
        world->BeginPlay();
        face = Cast<AlarmClockFace>(clock->Widget->GetUserWidgetObject());
    }
    void TearDown() override { World::DestroyWorld(world); }
    // Frame times passed to the face's tick, the way the widget component passes them.
    void Tick(float seconds) { world->TickWidgetComponents(seconds); }
    World* world = nullptr;
    AlarmClockBP* clock = nullptr;
    AlarmClockFace* face = nullptr;
};

TEST_F(AlarmClockTest, TheComponentShowsTheFaceAtItsDrawSize) {
    WidgetComponent* widget = clock->Widget.Get();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(clock->GetRootComponent(), widget);
    EXPECT_EQ(widget->WidgetClass.Get(), AlarmClockFace::StaticClass());
    EXPECT_EQ(widget->DrawSize, (IntPoint{200, 50}));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->TimeDisplay, "07:00 AM");  // the default, with its leading zero, until the first tick
    EXPECT_EQ(face->CurrentTime, 25200.f);
}

TEST_F(AlarmClockTest, TheTextFollowsTheSummedFrameTimes) {
    struct Step { float seconds; const char* text; };
    const Step steps[] = {
        {59.f, "7:00 AM"},             // any first frame under a minute
        {0.f, "7:00 AM"},              // a zero frame changes nothing
        {1.f, "7:01 AM"},              // a whole minute has passed
        {4.f * 60.f, "7:05 AM"},       // two-digit minutes
        {55.f * 60.f, "8:00 AM"},
        {2.f * 3600.f, "10:00 AM"},    // three hours in all
        {2.f * 3600.f, "12:00 AM"},
        {3600.f, "13:00 AM"},          // no 12-hour fold, and always " AM"
        {11.f * 3600.f, "0:00 AM"},    // 17 hours: past midnight the hour wraps
    };
    for (const Step& s : steps) {
        Tick(s.seconds);
        EXPECT_EQ(face->TimeDisplay, s.text) << s.seconds;
    }
}

TEST_F(AlarmClockTest, SmallFrameTimesDriftInSinglePrecision) {
    // Near 25200 s floats are 1/512 s apart: every 1 ms frame rounds up to a whole step, so a
    // minute of such frames moves the clock almost two.
    for (int i = 0; i < 60000; ++i) Tick(0.001f);
    EXPECT_EQ(face->CurrentTime, 25200.f + 60000.f / 512.f);
    EXPECT_EQ(face->TimeDisplay, "7:01 AM");
}

TEST_F(AlarmClockTest, TheFaceShowsTheBoundTimeInRedRightJustifiedInItsSlot) {
    auto* text = Cast<TextBlock>(face->GetWidgetFromName(Name("TextBlock_0")));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(face->TextBlock_0.Get(), text);
    EXPECT_EQ(text->ColorAndOpacity, (LinearColor{1.f, 0.f, 0.f, 1.f}));
    Tick(61.f);
    DrawList list;
    clock->Widget->PaintWidgetTo(list);
    EXPECT_EQ(text->Text.ToString(), "7:01 AM");  // the designer "7:00 AM" never shows
    EXPECT_EQ(text->GetCachedGeometry().Size, (Vector2D{201.f, 51.f}));
    bool drawn = false;
    for (const DrawElement& e : list.Elements()) drawn = drawn || e.text == "7:01 AM";
    EXPECT_TRUE(drawn);
}

TEST_F(AlarmClockTest, EachClockKeepsItsOwnTime) {
    Tick(120.f);
    auto* second = world->SpawnActor<AlarmClockBP>("Clock2");
    auto* secondFace = Cast<AlarmClockFace>(second->Widget->GetUserWidgetObject());
    ASSERT_NE(secondFace, nullptr);
    EXPECT_EQ(secondFace->CurrentTime, 25200.f);
    Tick(60.f);
    EXPECT_EQ(face->TimeDisplay, "7:03 AM");
    EXPECT_EQ(secondFace->TimeDisplay, "7:01 AM");
    EXPECT_EQ(BreakTimespan(face->Time).Minutes, 3);
}

}  // namespace
}  // namespace veska::test

/*
 * Keeps a clock in seconds and turns it into display text on each tick. The frame time is added to
 * a float counter, the counter is cut to whole seconds and split into hours and minutes, and these
 * are joined into TimeDisplay. No clock of the machine is read, so the face advances only while it
 * is ticked.
 */
#include "game/hud/AlarmClockFace.h"

#include "engine/ui/TextBlock.h"
#include "game/module/GameTypes.h"

namespace veska::game {

AlarmClockFace::AlarmClockFace() { bCanEverPaint = false; }

void AlarmClockFace::Tick(Geometry MyGeometry, float InDeltaTime) {
    tickGeometry_ = MyGeometry;
    tickDeltaTime_ = InDeltaTime;
    // Between 16384 and 32768 a float moves in steps of 1/512, so near the starting 25200 each sum
    // is rounded to that grid.
    CurrentTime = CurrentTime + tickDeltaTime_;
    // All the time goes in as seconds and the timespan does the carrying: 25261.9 is cut to 25261,
    // which breaks into 7 hours, 1 minute and 1 second and shows as "7:01 AM". Past 86400 seconds
    // the surplus goes to the days, which are not shown, and the hours start again at 0.
    Time = MakeTimespan(0, 0, 0, TruncToInt(CurrentTime), 0);
    const TimespanParts parts = BreakTimespan(Time);
    days_ = parts.Days;
    hours_ = parts.Hours;
    minutes_ = parts.Minutes;
    seconds_ = parts.Seconds;
    milliseconds_ = parts.Milliseconds;
    // The third argument is the least number of digits: two keep minute 5 as "05", while one for
    // the hours turns the initial "07:00 AM" into "7:00 AM" at the first tick.
    const std::string minutes = Text::AsNumber(minutes_, true, 2, 324).ToString();
    const std::string hours = Text::AsNumber(hours_, true, 1, 324).ToString();
    TimeDisplay = hours + ":" + minutes + " AM";
}

VESKA_IMPLEMENT_GAME_CLASS(AlarmClockFace, "/Game/UI/AlarmClockFace")

void AlarmClockFace::RegisterReflection(ClassBuilder<AlarmClockFace>& b) {
    using T = AlarmClockFace;
    const uint64_t treeWidget =
        PropertyFlags::ExportObject | PropertyFlags::InstancedReference | PropertyFlags::ZeroConstructor | PropertyFlags::NativePublic;
    b.Property("TextBlock_0", &T::TextBlock_0, treeWidget)
        .Property("TimeDisplay", &T::TimeDisplay, PropertyFlags::EditDefaultsOnly)
        .Property("CurrentTime", &T::CurrentTime, PropertyFlags::EditDefaultsOnly)
        .Property("Time", &T::Time, PropertyFlags::EditDefaultsOnly)
        .Property("CallFunc_BreakTimespan_Days", &T::days_, PropertyFlags::Temporary)
        .Property("CallFunc_BreakTimespan_Hours", &T::hours_, PropertyFlags::Temporary)
        .Property("CallFunc_BreakTimespan_Minutes", &T::minutes_, PropertyFlags::Temporary)
        .Property("CallFunc_BreakTimespan_Seconds", &T::seconds_, PropertyFlags::Temporary)
        .Property("CallFunc_BreakTimespan_Milliseconds", &T::milliseconds_, PropertyFlags::Temporary)
        .Property("K2Node_Event_MyGeometry", &T::tickGeometry_, PropertyFlags::Temporary)
        .Property("K2Node_Event_InDeltaTime", &T::tickDeltaTime_, PropertyFlags::Temporary);
    b.Function<&T::Tick>("Tick", {"MyGeometry", "InDeltaTime"}, FunctionFlags::EngineEvent);
}
void AlarmClockFace::GetDependencyList(std::vector<DependencyRecord>& out) {
    AppendDependencies(out, {{53, Dep::Uses, 0}, {56, Dep::Uses, 0}, {130, Dep::Uses, 0}, {21, Dep::Uses, 0},
                             {61, Dep::Uses, 0}, {28, Dep::Uses, 0}, {19, Dep::Type, 0}, {29, Dep::Type, 0}});
}
}  // namespace veska::game

#pragma once
// The alarm clock's face: a running time from 7 o'clock, advanced by every tick's frame time, shown
// as hours without a leading zero, two-digit minutes and " AM". The hour is not folded to a
// 12-hour clock, and the float sum drifts as the engine's does.
#include <string>

#include "engine/core/Timespan.h"
#include "engine/ui/UserWidget.h"

namespace veska {
class TextBlock;
}

namespace veska::game {

class AlarmClockFace : public UserWidget {
    VESKA_GAME_CLASS(AlarmClockFace, UserWidget)
    static void GetDependencyList(std::vector<DependencyRecord>& out);

public:
    AlarmClockFace();

    ObjectRef<veska::TextBlock> TextBlock_0;
    std::string TimeDisplay = "07:00 AM";  // the text block shows it; rewritten on every tick
    float CurrentTime = 25200.f;           // seconds since midnight
    Timespan Time;

    void Tick(Geometry MyGeometry, float InDeltaTime);

private:
    // Event-graph temporaries: the last tick's arguments and parts.
    int32_t days_ = 0;
    int32_t hours_ = 0;
    int32_t minutes_ = 0;
    int32_t seconds_ = 0;
    int32_t milliseconds_ = 0;
    Geometry tickGeometry_;
    float tickDeltaTime_ = 0.f;
};

}  // namespace veska::game

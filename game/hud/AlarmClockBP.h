#pragma once
// The bedroom alarm clock: a prop whose only component shows the clock face in the world.
#include "engine/ui/WidgetComponent.h"
#include "engine/world/Actor.h"

namespace veska::game {

class AlarmClockBP : public Actor {
    VESKA_GAME_CLASS(AlarmClockBP, Actor)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    AlarmClockBP();

    ObjectRef<WidgetComponent> Widget;

    void UserConstructionScript() {}
};

}  // namespace veska::game

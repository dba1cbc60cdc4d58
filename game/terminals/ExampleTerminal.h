#pragma once
// The prototype terminal: shows the prototype screen in the world and prints a greeting on request.
#include "engine/ui/WidgetComponent.h"
#include "engine/world/Actor.h"

namespace veska::game {

class ExampleTerminal : public Actor {
    VESKA_GAME_CLASS(ExampleTerminal, Actor)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    ExampleTerminal();

    ObjectRef<WidgetComponent> Widget;
    ObjectRef<SceneComponent> DefaultSceneRoot;

    // Prints "Hello" to the screen and the log; the prototype screen's first button calls it.
    virtual void PerformRandomEvent();
    void UserConstructionScript() {}
};

}  // namespace veska::game

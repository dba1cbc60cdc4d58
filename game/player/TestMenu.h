#pragma once
// A test actor: shows workstation A's screen (TerminalA_UI) on a two-sided widget component. Keep it
// out of the game's levels: its screen, once constructed, links itself to the first TerminalA of the
// level and registers there as that workstation's screen, taking workstation A's screen link.
#include "engine/world/Actor.h"
#include "engine/ui/WidgetComponent.h"

namespace veska::game {

class TestMenu : public Actor {
    VESKA_GAME_CLASS(TestMenu, Actor)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    TestMenu();

    ObjectRef<WidgetComponent> Terminal;
    ObjectRef<SceneComponent> DefaultSceneRoot;

    void UserConstructionScript() {}
};

}  // namespace veska::game

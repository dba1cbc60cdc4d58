#pragma once
// The prototype screen of the prototype terminal: four stacked buttons, the first of which makes
// the terminal the screen found print its greeting.
#include <vector>

#include "engine/object/Delegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/UserWidget.h"
#include "engine/world/Actor.h"

namespace veska::game {

class ExampleTerminal;

class ExampleUI : public UserWidget {
    VESKA_GAME_CLASS(ExampleUI, UserWidget)
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    ExampleUI();

    ObjectRef<Button> Button1;
    ObjectRef<Button> Button2;
    ObjectRef<Button> Button3;
    ObjectRef<Button> Button4;
    // For content to bind; never broadcast.
    MulticastDelegate TerminalButtonOne;
    // The first prototype terminal of the level, not necessarily the one showing this screen.
    ObjectRef<ExampleTerminal> Terminal;

    virtual void BndEvt__Button1_K2Node_ComponentBoundEvent_100_OnButtonClickedEvent__DelegateSignature();
    // Finds the terminal and announces it with a debug print.
    void Construct();

private:
    // Event-graph temporaries: the class query and its element 0.
    std::vector<ObjectRef<Actor>> foundTerminals_;
    ObjectRef<Actor> firstTerminal_;
};

}  // namespace veska::game

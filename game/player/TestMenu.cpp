/*
 * Puts a terminal's user interface on a widget component in the world. The constructor hands over
 * only the widget class, so the component makes the screen itself, and InitializeClass records
 * that same class as a reference.
 */
#include "game/player/TestMenu.h"

#include "game/module/GameTypes.h"
#include "game/terminal_screens/TerminalA_UI.h"

namespace veska::game {

TestMenu::TestMenu() {
    // The root has to exist before the screen component can attach to it.
    DefaultSceneRoot = CreateDefaultSubobject<SceneComponent>("DefaultSceneRoot");
    SetRootComponent(DefaultSceneRoot.Get());
    WidgetComponent* screen = CreateDefaultSubobject<WidgetComponent>("Terminal");
    Terminal = screen;
    screen->SetupAttachment(DefaultSceneRoot.Get());
    // The rest keeps the component's defaults: 500 x 500, world space, centred pivot, masked, real time.
    screen->WidgetClass = ClassRef<UserWidget>(TerminalA_UI::StaticClass());
    // Lets the screen be seen from behind as well.
    screen->bIsTwoSided = true;
}

VESKA_IMPLEMENT_GAME_CLASS(TestMenu, "/Game/Blueprints/TestMenu")

void TestMenu::RegisterReflection(ClassBuilder<TestMenu>& b) {
    b.Property("Terminal", &TestMenu::Terminal, PropertyFlags::Component)
        .Property("DefaultSceneRoot", &TestMenu::DefaultSceneRoot, PropertyFlags::Component);
    b.Function<&TestMenu::UserConstructionScript>("UserConstructionScript", {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
}

// There is no separate asset list to append first, as the constructor fetches no asset by index.
void TestMenu::GetDependencyList(std::vector<DependencyRecord>& out) {
    AppendDependencies(out, {{10, Dep::Uses, Dep::Creates},
                             {100, Dep::Uses, Dep::Creates},
                             {22, Dep::Type, 0},
                             {137, Dep::Uses, 0},
                             {101, Dep::Uses, 0},
                             {102, Dep::Uses, 0},
                             {103, Dep::Uses, 0},
                             {104, Dep::Uses, 0},
                             {105, Dep::Uses, 0},
                             {106, Dep::Uses, 0}});
}

// The screen is a class in code, not an asset, so the reference to it is recorded here. Change it
// together with the WidgetClass in the constructor.
void TestMenu::InitializeClass(DynamicClass& cls) { cls.ReferencedConvertedFields.push_back(TerminalA_UI::StaticClass()); }

}  // namespace veska::game

/*
 * Builds an actor whose widget component shows the ExampleUI screen in the world, offers a
 * function that prints a greeting, and registers both components and functions for reflection.
 */
#include "game/terminals/ExampleTerminal.h"

#include "engine/world/SystemLibrary.h"
#include "game/module/GameTypes.h"
#include "game/terminal_screens/ExampleUI.h"

namespace veska::game {

ExampleTerminal::ExampleTerminal() {
    DefaultSceneRoot = CreateDefaultSubobject<SceneComponent>("DefaultSceneRoot");
    // The root is set before the widget component attaches to it, so that moving the actor carries
    // the screen along.
    SetRootComponent(DefaultSceneRoot.Get());
    WidgetComponent* widget = CreateDefaultSubobject<WidgetComponent>("Widget");
    Widget = widget;
    widget->SetupAttachment(DefaultSceneRoot.Get());
    // The component receives the screen's class and not a finished widget.
    widget->WidgetClass = ClassRef<UserWidget>(ExampleUI::StaticClass());
}

// The two true arguments send the text to the screen and to the log. It is drawn in light blue and
// stays for 2 seconds.
void ExampleTerminal::PerformRandomEvent() { PrintString(this, "Hello", true, true, LinearColor{0.f, 0.66f, 1.f, 1.f}, 2.f); }

VESKA_IMPLEMENT_GAME_CLASS(ExampleTerminal, "/Game/UI/Terminal/ExampleTerminal")

void ExampleTerminal::RegisterReflection(ClassBuilder<ExampleTerminal>& b) {
    // The registered names repeat those given to CreateDefaultSubobject, so component and property
    // are found under one name.
    b.Property("Widget", &ExampleTerminal::Widget, PropertyFlags::Component)
        .Property("DefaultSceneRoot", &ExampleTerminal::DefaultSceneRoot, PropertyFlags::Component);
    b.Function<&ExampleTerminal::PerformRandomEvent>("PerformRandomEvent", {}, FunctionFlags::Callable)
        .Function<&ExampleTerminal::UserConstructionScript>("UserConstructionScript", {},
                  FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
}
void ExampleTerminal::GetDependencyList(std::vector<DependencyRecord>& out) {
    AppendDependencies(out, {{10, Dep::Uses, Dep::Creates}, {100, Dep::Uses, Dep::Creates}, {101, Dep::Uses, 0}, {102, Dep::Uses, 0},
                             {103, Dep::Uses, 0},           {104, Dep::Uses, 0},            {105, Dep::Uses, 0}, {106, Dep::Uses, 0},
                             {20, Dep::Uses, 0},            {22, Dep::Type, 0},             {29, Dep::Type, 0},  {191, Dep::Uses, 0}});
}
void ExampleTerminal::InitializeClass(DynamicClass& cls) { cls.ReferencedConvertedFields.push_back(ExampleUI::StaticClass()); }

}  // namespace veska::game

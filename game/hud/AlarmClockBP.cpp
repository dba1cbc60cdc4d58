/*
 * Builds an actor whose root is a single widget component set to draw an AlarmClockFace; the
 * constructor does all the work and the other functions describe the class to the reflection
 * system.
 */
#include "game/hud/AlarmClockBP.h"

#include "game/hud/AlarmClockFace.h"
#include "game/module/GameTypes.h"

namespace veska::game {

AlarmClockBP::AlarmClockBP() {
    WidgetComponent* widget = CreateDefaultSubobject<WidgetComponent>("Widget");
    Widget = widget;
    // The widget component is itself the root, so placing or turning the actor places or turns the
    // clock face directly.
    SetRootComponent(widget);
    widget->WidgetClass = AlarmClockFace::StaticClass();
    widget->SetDrawSize({200.f, 50.f});
}

VESKA_IMPLEMENT_GAME_CLASS(AlarmClockBP, "/Game/Blueprints/AlarmClockBP")

void AlarmClockBP::RegisterReflection(ClassBuilder<AlarmClockBP>& b) {
    b.Property("Widget", &AlarmClockBP::Widget, PropertyFlags::Component);
    b.Function<&AlarmClockBP::UserConstructionScript>("UserConstructionScript", {},
               FunctionFlags::EngineEvent | FunctionFlags::BlueprintCallable);
}
void AlarmClockBP::GetDependencyList(std::vector<DependencyRecord>& out) {
    AppendDependencies(out, {{100, Dep::Uses, Dep::Creates}, {101, Dep::Uses, 0}, {102, Dep::Uses, 0}, {103, Dep::Uses, 0},
                             {104, Dep::Uses, 0}, {105, Dep::Uses, 0}, {106, Dep::Uses, 0}, {10, Dep::Uses, 0},
                             {22, Dep::Type, 0}, {214, Dep::Uses, 0}});
}
// The constructor needs the face's class object, so that class is recorded here among the ones
// this class refers to.
void AlarmClockBP::InitializeClass(DynamicClass& cls) { cls.ReferencedConvertedFields.push_back(AlarmClockFace::StaticClass()); }

}  // namespace veska::game

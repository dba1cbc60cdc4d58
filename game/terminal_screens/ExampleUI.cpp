/*
 * Connects a terminal screen to an ExampleTerminal in the world and passes clicks on Button1 to
 * it. Construct looks the actor up once and keeps it in Terminal, which the click handler reads
 * later, so a terminal that appears after construction is not picked up. The rest registers the
 * buttons, the dispatcher and the handlers by name.
 */
#include "game/terminal_screens/ExampleUI.h"

#include "engine/world/GameplayStatics.h"
#include "engine/world/SystemLibrary.h"
#include "game/module/GameTypes.h"
#include "game/terminals/ExampleTerminal.h"

namespace veska::game {

ExampleUI::ExampleUI() {
    bCanEverTick = false;
    bCanEverPaint = false;
}

void ExampleUI::Construct() {
    // The search covers the whole world and the first result is taken. With several terminals
    // nothing here chooses by distance or name, so a screen is not tied to the terminal it stands
    // on.
    GetAllActorsOfClass<ExampleTerminal>(this, foundTerminals_);
    firstTerminal_ = ArrayGet(foundTerminals_, 0);
    Terminal = Cast<ExampleTerminal>(firstTerminal_);
    // A debugging aid: shows the found actor's name on the screen for 2 s and writes it to the
    // log.
    PrintString(this, GetDisplayName(firstTerminal_.Get()), true, true, LinearColor{0.f, 0.66f, 1.f, 1.f}, 2.f);
}

void ExampleUI::BndEvt__Button1_K2Node_ComponentBoundEvent_100_OnButtonClickedEvent__DelegateSignature() {
    // The check covers a click while no terminal is held; the click is then dropped.
    if (ExampleTerminal* terminal = Terminal.Get()) terminal->PerformRandomEvent();
}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(ExampleUI, "/Game/UI/Terminal/ExampleUI")

void ExampleUI::RegisterReflection(ClassBuilder<ExampleUI>& b) {
    using T = ExampleUI;
    const uint64_t widget = PropertyFlags::BlueprintVisible | PropertyFlags::ExportObject | PropertyFlags::InstancedReference |
                            PropertyFlags::ZeroConstructor | PropertyFlags::NativePublic;
    const uint64_t dispatcher = PropertyFlags::Edit | PropertyFlags::BlueprintVisible | PropertyFlags::ZeroConstructor |
                                PropertyFlags::DisableEditOnInstance | PropertyFlags::BlueprintAssignable |
                                PropertyFlags::BlueprintCallable | PropertyFlags::NativePublic;
    // All four buttons are registered, but only Button1 has a click handler among the functions
    // below.
    b.Property("Button1", &T::Button1, widget)
        .Property("Button2", &T::Button2, widget)
        .Property("Button3", &T::Button3, widget)
        .Property("Button4", &T::Button4, widget)
        .Property("TerminalButtonOne", &T::TerminalButtonOne, dispatcher)
        .Property("Terminal", &T::Terminal, PropertyFlags::EditDefaultsOnly)
        .Property("CallFunc_GetAllActorsOfClass_OutActors", &T::foundTerminals_, PropertyFlags::Temporary)
        .Property("CallFunc_Array_Get_Item", &T::firstTerminal_, PropertyFlags::Temporary);
    b.Function<&T::BndEvt__Button1_K2Node_ComponentBoundEvent_100_OnButtonClickedEvent__DelegateSignature>(
         "BndEvt__Button1_K2Node_ComponentBoundEvent_100_OnButtonClickedEvent__DelegateSignature", {}, FunctionFlags::BoundHandler)
        .Function<&T::Construct>("Construct", {}, FunctionFlags::EngineEvent | FunctionFlags::BlueprintCosmetic);
    const uint32_t signature = FunctionFlags::Public | FunctionFlags::Delegate | FunctionFlags::MulticastDelegate;
    // Registered by hand with no parameters and an empty body, because it only describes the shape
    // of the handlers that TerminalButtonOne accepts. Calling it does nothing.
    b.GetClass().AddFunction(std::make_unique<Function>(Name("TerminalButtonOne__DelegateSignature"), signature,
                                                        std::vector<FunctionParam>{}, [](Object*, ParamBlock&) {}));
}

void ExampleUI::GetDependencyList(std::vector<DependencyRecord>& out) {
    AppendDependencies(out, {{53, Dep::Uses, 0}, {127, Dep::Uses, Dep::Creates}, {20, Dep::Uses, 0}, {15, Dep::Uses, 0},
                             {60, Dep::Uses, 0}, {19, Dep::Type, 0},             {29, Dep::Type, 0}, {190, Dep::Uses, 0}});
}
// Construct searches by this class, so it is recorded among the types the screen refers to.
void ExampleUI::InitializeClass(DynamicClass& cls) { cls.ReferencedConvertedFields.push_back(ExampleTerminal::StaticClass()); }

}  // namespace veska::game

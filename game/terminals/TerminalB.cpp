/*
 * Sets up the workstation whose deliveries are reported as HandleRationsPrepared. All run-time
 * behaviour comes from ScreenTerminal; only the placement, the report's name and the sound's
 * position are given here, followed by the class's registration.
 */
#include "game/terminals/TerminalB.h"

#include "game/module/GameTypes.h"
#include "game/progress/AchievementManager.h"

namespace veska::game {

namespace {
const VariantLayout Layout{{-14.5f, 90.0002f, 0.f}, {0.f, 15.f, 11.5f}, {1.0625f, 1.05f, 0.99f}};
}  // namespace

// No screen argument names are passed, so the base's defaults apply. The base must also have made
// Audio before this body runs, since it is used without a null test.
TerminalB::TerminalB() : ScreenTerminal(Layout, "HandleRationsPrepared") {
    Audio->RelativeLocation = {0.f, 30.f, 20.f};
}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(TerminalB, "/Game/Blueprints/Terminals/TerminalB")

void TerminalB::RegisterReflection(ClassBuilder<TerminalB>& b) { RegisterScreenTerminal(b); }

void TerminalB::GetDependencyList(std::vector<DependencyRecord>& out) {
    // No used-asset list is appended first, as the constructor fetches no asset by position.
    AppendDependencies(out, {{71, Dep::Type, 0},  {24, Dep::Uses, Dep::Creates}, {10, Dep::Uses, Dep::Creates}, {100, Dep::Uses, Dep::Creates},
                             {101, Dep::Uses, 0}, {102, Dep::Uses, 0},           {103, Dep::Uses, 0},           {104, Dep::Uses, 0},
                             {105, Dep::Uses, 0}, {106, Dep::Uses, 0},           {87, Dep::Uses, Dep::Creates}, {98, Dep::Uses, 0},
                             {28, Dep::Uses, 0},  {189, Dep::Uses, 0},           {11, Dep::Uses, 0},            {29, Dep::Type, 0}});
}

void TerminalB::InitializeClass(DynamicClass& cls) {
    cls.ReferencedConvertedFields.push_back(TerminalB_UI::StaticClass());
    cls.ReferencedConvertedFields.push_back(Terminal::StaticClass());
    cls.ComponentTemplates.push_back(NewObject<SceneComponent>(&cls, "DefaultSceneRoot_GEN_VARIABLE"));
}

}  // namespace veska::game

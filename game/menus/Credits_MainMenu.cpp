/*
 * Puts the shared Back behaviour on the credits reached from the title screen. Hover and click go
 * through the event graph to CreditsBackSequence; once the wait has re-entered the graph and the
 * sequence has emptied the viewport, a MainMenu is created and shown without opening a level.
 */
#include "game/menus/Credits_MainMenu.h"

#include "engine/core/Check.h"
#include "game/menus/CreditsActions.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuActions.h"
#include "game/module/GameTypes.h"

namespace veska::game {

namespace {
constexpr const char* kEventGraph = "ExecuteUbergraph_Credits_MainMenu_0";
const CreditsScreen& Screen() {
    static const CreditsScreen screen{Credits_MainMenu::StaticClass(), kEventGraph, 1966313837};
    return screen;
}
}  // namespace

Credits_MainMenu::Credits_MainMenu() {
    bCanEverTick = false;
    bCanEverPaint = false;
}

void Credits_MainMenu::OnBackHovered() { ExecuteUbergraph_Credits_MainMenu_0(kCreditsBackHovered); }
void Credits_MainMenu::OnBackClicked() { ExecuteUbergraph_Credits_MainMenu_0(kCreditsBackClicked); }

// A new main menu each time, not the one that opened these credits.
void Credits_MainMenu::ExecuteUbergraph_Credits_MainMenu_0(int32_t EntryPoint) {
    if (CreditsBackSequence(*this, Screen(), EntryPoint)) {
        // These are the steps of ShowNextScreen without its removal of widgets, which the sequence
        // has already done.
        MainMenu* next = CastChecked<MainMenu>(CreateWidgetFor(this, MainMenu::StaticClass(), nullptr));
        if (IsValid(next)) next->AddToViewport(0);
    }
}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(Credits_MainMenu, "/Game/UI/Menus/Credits_MainMenu")

void Credits_MainMenu::RegisterReflection(ClassBuilder<Credits_MainMenu>& b) {
    // The wait resumes the graph by name, so the name registered here has to be the one Screen()
    // hands out; kEventGraph serves both.
    RegisterCreditsScreen<Credits_MainMenu, &Credits_MainMenu::ExecuteUbergraph_Credits_MainMenu_0>(b, kEventGraph);
}

// The cue numbers refer to positions in this list, so inserting or reordering entries changes
// which sound plays.
void Credits_MainMenu::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {169, 171, 170, 177, 178, 172, 173}); }

void Credits_MainMenu::GetDependencyList(std::vector<DependencyRecord>& out) {
    GetUsedAssetList(out);
    AppendDependencies(out, {{53, Dep::Uses, 0}, {55, Dep::Uses, Dep::Creates}, {127, Dep::Uses, Dep::Creates}, {20, Dep::Uses, 0},
                             {62, Dep::Type, 0}, {131, Dep::Uses, 0}, {18, Dep::Uses, 0}, {19, Dep::Type, 0}, {15, Dep::Uses, 0},
                             {29, Dep::Type, 0}, {179, Dep::Uses, 0}});
}

// The tree comes from the class's widget-tree file.
void Credits_MainMenu::InitializeClass(DynamicClass& cls) {
    // The list is expected to be empty, since a repeated run would enter MainMenu twice.
    VESKA_ENSURE(cls.ReferencedConvertedFields.empty());
    cls.ReferencedConvertedFields.push_back(MainMenu::StaticClass());
}

}  // namespace veska::game

/*
 * Supplies what is particular to the in-game credits, its class, graph name, wait id and
 * destination, to the Back behaviour it shares with the other credits screen. Hover and click
 * enter one event graph, and the wait later re-enters it; the level opens when the shared sequence
 * returns true.
 */
#include "game/menus/Credits.h"

#include "engine/world/GameplayStatics.h"
#include "game/menus/CreditsActions.h"
#include "game/module/GameTypes.h"

namespace veska::game {

namespace {
constexpr const char* kEventGraph = "ExecuteUbergraph_Credits_0";
const CreditsScreen& Screen() {
    // Built at the first call, so StaticClass() does not run during static initialisation.
    static const CreditsScreen screen{Credits::StaticClass(), kEventGraph, 1310588265};
    return screen;
}
}  // namespace

Credits::Credits() {
    bCanEverTick = false;
    bCanEverPaint = false;
}

void Credits::OnBackHovered() { ExecuteUbergraph_Credits_0(kCreditsBackHovered); }
void Credits::OnBackClicked() { ExecuteUbergraph_Credits_0(kCreditsBackClicked); }

void Credits::ExecuteUbergraph_Credits_0(int32_t EntryPoint) {
    // Hover and click return false here. The true result comes with the viewport already emptied.
    if (CreditsBackSequence(*this, Screen(), EntryPoint)) OpenLevel(this, "MainMenu", true, "");
}

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(Credits, "/Game/UI/Menus/Credits")

void Credits::RegisterReflection(ClassBuilder<Credits>& b) { RegisterCreditsScreen<Credits, &Credits::ExecuteUbergraph_Credits_0>(b, kEventGraph); }

void Credits::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {169, 171, 170, 177, 178, 172, 173}); }

void Credits::GetDependencyList(std::vector<DependencyRecord>& out) {
    GetUsedAssetList(out);
    AppendDependencies(out, {{53, Dep::Uses, 0}, {55, Dep::Uses, Dep::Creates}, {127, Dep::Uses, Dep::Creates}, {20, Dep::Uses, 0},
                             {62, Dep::Type, 0}, {131, Dep::Uses, 0}, {15, Dep::Uses, 0}, {29, Dep::Type, 0}, {19, Dep::Type, 0}});
}

}  // namespace veska::game

/*
 * Connects the title screen's buttons to the shared title-menu actions, passing each the screen
 * itself and one fixed description of its cues, event graph and quit wait. New Game, Settings and
 * Credits are handed over directly. Quit goes through the event graph instead, because its wait
 * needs a registered function to come back to.
 */
#include "game/menus/MainMenu.h"

#include "engine/core/Check.h"
#include "game/menus/Credits_MainMenu.h"
#include "game/menus/Settings.h"
#include "game/menus/SubtitleRequest.h"
#include "game/menus/TitleMenuActions.h"
#include "game/module/GameTypes.h"

namespace veska::game {

namespace {
constexpr const char* kEventGraph = "ExecuteUbergraph_MainMenu_3";
// Cues by used-asset number; the quit wait's fixed call-site id.
const TitleMenu& Menu() {
    static const TitleMenu menu{MainMenu::StaticClass(), 5, 6, kEventGraph, 2147483647};
    return menu;
}
}  // namespace

MainMenu::MainMenu() {
    bCanEverTick = false;
    bCanEverPaint = false;
}

void MainMenu::OnNewGameClicked() { TitleNewGame(*this, Menu()); }
void MainMenu::OnSettingsClicked() { TitleSettings(*this, Menu()); }
void MainMenu::OnCreditsClicked() { TitleCredits(*this, Menu()); }
// Enters the graph by the same door as the end of the wait; the entry point tells the two apart.
void MainMenu::OnQuitClicked() { ExecuteUbergraph_MainMenu_3(kTitleQuitClicked); }
// The four hover handlers make the same call, so the reaction cannot depend on which button was
// entered.
void MainMenu::OnNewGameHovered() { TitleHover(*this, Menu()); }
void MainMenu::OnSettingsHovered() { TitleHover(*this, Menu()); }
void MainMenu::OnCreditsHovered() { TitleHover(*this, Menu()); }
void MainMenu::OnQuitHovered() { TitleHover(*this, Menu()); }

void MainMenu::ExecuteUbergraph_MainMenu_3(int32_t EntryPoint) { TitleQuitSequence(*this, Menu(), EntryPoint); }

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(MainMenu, "/Game/UI/Menus/MainMenu")

void MainMenu::RegisterReflection(ClassBuilder<MainMenu>& b) {
    using T = MainMenu;
    const uint64_t widget = PropertyFlags::WidgetVariable;
    // The widgets are bound by name, so each string has to equal the widget's name in the tree.
    b.Property("Credits", &T::Credits, widget)
        .Property("Image_1", &T::Image_1, widget)
        .Property("Image_2", &T::Image_2, widget)
        .Property("Image_29", &T::Image_29, widget)
        .Property("Image_3", &T::Image_3, widget)
        .Property("NewGame", &T::NewGame, widget)
        .Property("Quit", &T::Quit, widget)
        .Property("Settings", &T::Settings, widget);
    RegisterTitleHandlers(b);
    b.Function<&T::ExecuteUbergraph_MainMenu_3>(kEventGraph, {"EntryPoint"}, FunctionFlags::Public | FunctionFlags::Native | FunctionFlags::Final);
}

// Menu() names its cues by their number in this list, so a change of order here needs the same
// change there.
void MainMenu::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {169, 170, 171, 180, 178, 172, 173}); }

void MainMenu::GetDependencyList(std::vector<DependencyRecord>& out) {
    GetUsedAssetList(out);
    AppendDependencies(out, {{53, Dep::Uses, 0}, {127, Dep::Uses, Dep::Creates}, {55, Dep::Uses, Dep::Creates}, {15, Dep::Uses, 0},
                             {20, Dep::Uses, 0}, {62, Dep::Type, 0}, {131, Dep::Uses, 0}, {18, Dep::Uses, 0}, {19, Dep::Type, 0},
                             {29, Dep::Type, 0}, {174, Dep::Uses, 0}, {175, Dep::Uses, 0}, {176, Dep::Uses, 0}});
}

// The tree comes from the class's widget-tree file.
void MainMenu::InitializeClass(DynamicClass& cls) {
    VESKA_ENSURE(cls.ReferencedConvertedFields.empty());
    // Settings is written with its namespace because the button member of that name hides the
    // class inside this function. The other two classes share no name with a member.
    for (Class* referenced : {veska::game::Settings::StaticClass(), Credits_MainMenu::StaticClass(), SubtitleRequest::StaticClass()})
        cls.ReferencedConvertedFields.push_back(referenced);
}

}  // namespace veska::game

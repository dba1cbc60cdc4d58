/*
 * Answers every click and hover handler of the start screen by handing the widget and one shared
 * TitleMenu record to the common title-menu functions. Only the quit click goes through the event
 * graph function, which starts the quit sequence and is entered again, with another entry point,
 * when the quit wait ends. The rest publishes the widgets and functions by name and lists the
 * assets and classes the screen depends on.
 */
#include "game/menus/PreMainMenu.h"

#include "engine/core/Check.h"
#include "game/menus/Credits_MainMenu.h"
#include "game/menus/Settings.h"
#include "game/menus/SubtitleRequest.h"
#include "game/menus/TitleMenuActions.h"
#include "game/module/GameTypes.h"

namespace veska::game {

namespace {
constexpr const char* kEventGraph = "ExecuteUbergraph_PreMainMenu_3";
// Cues by used-asset number; the quit wait's call-site id, the screen's own.
const TitleMenu& Menu() {
    // Built on the first call, so StaticClass() does not run during static initialization. 3 and 4
    // are positions in the list GetUsedAssetList appends; reordering that list changes the cues.
    static const TitleMenu menu{PreMainMenu::StaticClass(), 3, 4, kEventGraph, 1482006193};
    return menu;
}
}  // namespace

PreMainMenu::PreMainMenu() {
    bCanEverTick = false;
    bCanEverPaint = false;
}

void PreMainMenu::OnNewGameClicked() { TitleNewGame(*this, Menu()); }
void PreMainMenu::OnSettingsClicked() { TitleSettings(*this, Menu()); }
void PreMainMenu::OnCreditsClicked() { TitleCredits(*this, Menu()); }
void PreMainMenu::OnQuitClicked() { ExecuteUbergraph_PreMainMenu_3(kTitleQuitClicked); }
void PreMainMenu::OnNewGameHovered() { TitleHover(*this, Menu()); }
void PreMainMenu::OnSettingsHovered() { TitleHover(*this, Menu()); }
void PreMainMenu::OnCreditsHovered() { TitleHover(*this, Menu()); }
void PreMainMenu::OnQuitHovered() { TitleHover(*this, Menu()); }

void PreMainMenu::ExecuteUbergraph_PreMainMenu_3(int32_t EntryPoint) { TitleQuitSequence(*this, Menu(), EntryPoint); }

// ---- Registration ----

VESKA_IMPLEMENT_GAME_CLASS(PreMainMenu, "/Game/UI/Menus/PreMainMenu")

void PreMainMenu::RegisterReflection(ClassBuilder<PreMainMenu>& b) {
    using T = PreMainMenu;
    const uint64_t widget = PropertyFlags::WidgetVariable;
    b.Property("Image_1", &T::Image_1, widget).Property("Image_2", &T::Image_2, widget).Property("Image_29", &T::Image_29, widget);
    RegisterTitleHandlers(b);
    // Registered under the same constant the TitleMenu record carries, so the two names cannot
    // drift apart.
    b.Function<&T::ExecuteUbergraph_PreMainMenu_3>(kEventGraph, {"EntryPoint"}, FunctionFlags::Public | FunctionFlags::Native | FunctionFlags::Final);
}

void PreMainMenu::GetUsedAssetList(std::vector<DependencyRecord>& out) { AppendUsedAssets(out, {169, 170, 171, 172, 173}); }

void PreMainMenu::GetDependencyList(std::vector<DependencyRecord>& out) {
    GetUsedAssetList(out);
    AppendDependencies(out, {{53, Dep::Uses, 0}, {176, Dep::Uses, 0}, {174, Dep::Uses, 0}, {175, Dep::Uses, 0}, {55, Dep::Uses, Dep::Creates},
                             {131, Dep::Uses, 0}, {18, Dep::Uses, 0}, {15, Dep::Uses, 0}, {20, Dep::Uses, 0}, {62, Dep::Type, 0},
                             {19, Dep::Type, 0}, {29, Dep::Type, 0}});
}

// The tree comes from the class's widget-tree file.
void PreMainMenu::InitializeClass(DynamicClass& cls) {
    // The loop below appends, so the list has to be empty before it or classes would be listed
    // twice.
    VESKA_ENSURE(cls.ReferencedConvertedFields.empty());
    for (Class* referenced : {SubtitleRequest::StaticClass(), veska::game::Settings::StaticClass(), Credits_MainMenu::StaticClass()})
        cls.ReferencedConvertedFields.push_back(referenced);
}

}  // namespace veska::game

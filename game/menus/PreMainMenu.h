#pragma once
// The start screen: the menu frame without its footer picture, and the notice that the game is
// short and cannot be saved. It only displays: the level that puts it up decides when the main
// menu replaces it. The class carries the main menu's eight button handlers under the same names
// and with the same behaviour, callable by name; none of its widgets is bound to them. The tree is
// content/ui/PreMainMenu.json.
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/UserWidget.h"

namespace veska::game {

class PreMainMenu : public UserWidget {
    VESKA_GAME_CLASS(PreMainMenu, UserWidget)
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    PreMainMenu();

    // ---- Widgets of the tree, bound by name ----
    ObjectRef<Image> Image_1;   // footer (hidden)
    ObjectRef<Image> Image_2;   // header
    ObjectRef<Image> Image_29;  // background

    // ---- The main menu's handlers, in the order of their virtual slots ----
    virtual void OnCreditsClicked();
    virtual void OnNewGameClicked();
    virtual void OnQuitHovered();
    virtual void OnCreditsHovered();
    virtual void OnSettingsHovered();
    virtual void OnNewGameHovered();
    virtual void OnSettingsClicked();
    virtual void OnQuitClicked();

    // The quit sequence; the quit wait resumes here.
    void ExecuteUbergraph_PreMainMenu_3(int32_t EntryPoint);
};

}  // namespace veska::game

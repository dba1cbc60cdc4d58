#pragma once
// The title screen: the menu frame, the logo and a row of four buttons. "New Game" replaces it
// with the subtitle question, "Settings" with the settings screen and "Credits" with the main-menu
// credits, at once; "Quit" plays the click and quits 0.15 s later (one pending quit per menu, which
// nothing cancels). Each button plays the hover sound when the pointer enters it. The menu sets no
// input mode and leaves the cursor alone: the level that puts it up does that. The tree is
// content/ui/MainMenu.json.
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UserWidget.h"

namespace veska::game {

class MainMenu : public UserWidget {
    VESKA_GAME_CLASS(MainMenu, UserWidget)
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    MainMenu();

    // ---- Widgets of the tree, bound by name ----
    ObjectRef<Button> Credits;
    ObjectRef<Image> Image_1;   // footer
    ObjectRef<Image> Image_2;   // header
    ObjectRef<Image> Image_29;  // background
    ObjectRef<Image> Image_3;   // logo
    ObjectRef<Button> NewGame;
    ObjectRef<Button> Quit;
    ObjectRef<Button> Settings;

    // ---- Bound handlers, in the order of their virtual slots ----
    virtual void OnCreditsClicked();
    virtual void OnNewGameClicked();
    virtual void OnQuitHovered();
    virtual void OnCreditsHovered();
    virtual void OnSettingsHovered();
    virtual void OnNewGameHovered();
    virtual void OnSettingsClicked();
    virtual void OnQuitClicked();

    // The quit sequence; the quit wait resumes here.
    void ExecuteUbergraph_MainMenu_3(int32_t EntryPoint);
};

}  // namespace veska::game

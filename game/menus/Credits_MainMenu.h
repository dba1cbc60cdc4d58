#pragma once
// The credits opened from the main menu: the in-game credits' layout (content/ui/Credits_MainMenu.json),
// whose "Main Menu" plays the click and 0.15 s later clears the viewport and shows a new main menu
// in the same level, leaving the input mode and the cursor as they were.
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UserWidget.h"

namespace veska::game {

class Credits_MainMenu : public UserWidget {
    VESKA_GAME_CLASS(Credits_MainMenu, UserWidget)
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    Credits_MainMenu();

    // ---- Widgets of the tree, bound by name ----
    ObjectRef<Image> PellaxLogo;
    ObjectRef<Button> Back;
    ObjectRef<Image> Image_1;   // footer
    ObjectRef<Image> Image_2;   // header
    ObjectRef<Image> Image_29;  // background

    // ---- Bound handlers, in the order of their virtual slots ----
    virtual void OnBackHovered();
    virtual void OnBackClicked();

    // The hover, the click and the return the wait resumes at.
    void ExecuteUbergraph_Credits_MainMenu_0(int32_t EntryPoint);
};

}  // namespace veska::game

#pragma once
// The in-game credits: the menu frame, the logo, three columns of roles and names, and "Main Menu"
// (the button Back), which plays the click and 0.15 s later clears the viewport and opens the level
// "MainMenu". The credits do not scroll. The tree is content/ui/Credits.json.
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UserWidget.h"

namespace veska::game {

class Credits : public UserWidget {
    VESKA_GAME_CLASS(Credits, UserWidget)
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void GetDependencyList(std::vector<DependencyRecord>& out);

public:
    Credits();

    // ---- Widgets of the tree, bound by name ----
    ObjectRef<Image> PellaxLogo;
    ObjectRef<Button> Back;
    ObjectRef<Image> Image_1;   // footer
    ObjectRef<Image> Image_2;   // header
    ObjectRef<Image> Image_29;  // background

    // ---- Bound handlers, in the order of their virtual slots ----
    virtual void OnBackHovered();
    virtual void OnBackClicked();

    // The hover, the click and the leave the wait resumes at.
    void ExecuteUbergraph_Credits_0(int32_t EntryPoint);
};

}  // namespace veska::game

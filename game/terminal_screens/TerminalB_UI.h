#pragma once
// The screen of workstation B (rations). Its unlock page shows the price the workstation writes
// into UnlockCostDisplay; its automate text function does nothing.
#include "game/terminal_screens/WorkstationScreen.h"

namespace veska::game {

class TerminalB;

class TerminalB_UI : public WorkstationScreen<TerminalB_UI, TerminalB> {
    VESKA_GAME_CLASS(TerminalB_UI, UserWidget)
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    TerminalB_UI();

    // ---- Images of the pages and the price text, which only the tree uses ----
    ObjectRef<Image> Image_0;
    ObjectRef<Image> Image_1;
    ObjectRef<Image> Image_2;
    ObjectRef<Image> Image_3;
    ObjectRef<Image> Image_4;
    ObjectRef<Image> Image_5;
    ObjectRef<TextBlock> TextBlock_55;  // shows UnlockCostDisplay

    // The unlock price as shown; empty until the workstation first writes it.
    std::string UnlockCostDisplay;
};

extern template class WorkstationScreen<TerminalB_UI, TerminalB>;

}  // namespace veska::game

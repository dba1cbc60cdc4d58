#pragma once
// The screen of workstation C (artillery). Its unlock page shows the price the workstation writes
// into UnlockCostDisplay; its automate text function does nothing.
#include "game/terminal_screens/WorkstationScreen.h"

namespace veska::game {

class TerminalC;

class TerminalC_UI : public WorkstationScreen<TerminalC_UI, TerminalC> {
    VESKA_GAME_CLASS(TerminalC_UI, UserWidget)
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    TerminalC_UI();

    // ---- Images of the pages and the price text, which only the tree uses ----
    ObjectRef<Image> Image_0;
    ObjectRef<Image> Image_1;
    ObjectRef<Image> Image_2;
    ObjectRef<Image> Image_3;
    ObjectRef<Image> Image_9;
    ObjectRef<Image> Image_149;
    ObjectRef<TextBlock> TextBlock_68;  // shows UnlockCostDisplay

    // The unlock price as shown; empty until the workstation first writes it.
    std::string UnlockCostDisplay;
};

extern template class WorkstationScreen<TerminalC_UI, TerminalC>;

}  // namespace veska::game

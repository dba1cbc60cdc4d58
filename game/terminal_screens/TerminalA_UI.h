#pragma once
// The screen of workstation A (uniforms). Besides the shared design it has the automate text
// ("Auto Job: Off", shown nowhere), a list of ring visibilities nothing reads, and a fixed price on
// its unlock page.
#include "game/terminal_screens/WorkstationScreen.h"

namespace veska::game {

class TerminalA;

class TerminalA_UI : public WorkstationScreen<TerminalA_UI, TerminalA> {
    VESKA_GAME_CLASS(TerminalA_UI, UserWidget)
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    TerminalA_UI();

    // ---- Images of the pages and the cooldown label, which only the tree uses ----
    ObjectRef<Image> Image_0;
    ObjectRef<Image> Image_1;
    ObjectRef<Image> Image_2;
    ObjectRef<Image> Image_3;
    ObjectRef<Image> Image_4;
    ObjectRef<Image> Image_5;
    ObjectRef<Image> Image_69;
    ObjectRef<Image> Image_92;
    ObjectRef<TextBlock> TextBlock_0;  // shows CooldownText

    // ---- Design members of A only ----
    Text AutoButtonText;  // registered "Auto Button Text"
    std::string DisplayAuto;
    std::vector<ESlateVisibility> ProgressVisibility{ESlateVisibility::Visible, ESlateVisibility::Visible, ESlateVisibility::Visible};

    // "Auto Job: " and "On" or "Off"; only Construct calls it.
    void UpdateAutoToggleDisplay() override;
};

extern template class WorkstationScreen<TerminalA_UI, TerminalA>;

}  // namespace veska::game

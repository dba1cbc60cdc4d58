#pragma once
// Workstation A (uniforms): passes the workstation's hooks on to its screen, plays the screen's cues,
// reports each delivered item to the achievement manager and tells the level's script about its
// unlock and each paid uniform.
#include "engine/object/Delegate.h"
#include "game/terminal_screens/TerminalA_UI.h"
#include "game/terminals/ScreenTerminal.h"

namespace veska::game {

class TerminalA : public ScreenTerminal<TerminalA_UI> {
    VESKA_GAME_CLASS(TerminalA, ScreenTerminal<TerminalA_UI>)
    static void GetUsedAssetList(std::vector<DependencyRecord>& out);
    static void GetDependencyList(std::vector<DependencyRecord>& out);
    static void InitializeClass(DynamicClass& cls);

public:
    TerminalA();

    // Event dispatchers for the level's script: after the unlock, and after every paid uniform.
    MulticastDelegate FireActivationVo;
    MulticastDelegate FireFirstJobVo;

    // ---- Hooks of Terminal ----
    // Workstation A's screen shows no unlock cost: the base workstation's empty hook.
    void UpdateUnlockCostUI() override { Terminal::UpdateUnlockCostUI(); }
    void ShowSmiley(int32_t Credits) override;

    // ---- Own operations ----
    // Broadcasts FireActivationVo; the screen calls it after a successful unlock.
    virtual void FirstTimeActivation();
    virtual void PlayTerminalSounds(ObjectRef<SoundCue> Sound) { PlayTerminalSound(Sound); }

    void ReceiveBeginPlay() {}
};

}  // namespace veska::game

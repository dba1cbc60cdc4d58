#pragma once
// Workstation A (uniforms): passes the workstation's hooks on to its screen, plays the screen's cues
// and reports each delivered item to the achievement manager.
#include "engine/object/Delegate.h"
#include "engine/world/AudioComponent.h"
#include "game/terminals/Terminal.h"

namespace veska::game {

class TerminalA_UI;

class TerminalA : public Terminal {
    VESKA_GAME_CLASS(TerminalA, Terminal)

public:
    TerminalA();

    ObjectRef<AudioComponent> Audio;
    // The screen the hooks talk to; empty until the screen links itself.
    ObjectRef<veska::game::TerminalA_UI> TerminalUI;
    // Event dispatchers for the level's script: after the unlock, and after every paid uniform.
    MulticastDelegate FireActivationVo;
    MulticastDelegate FireFirstJobVo;

    // ---- Hooks of Terminal ----
    void MoveToNextArea() override;
    void DisableJobRing() override;
    void NotEnoughCredit() override;
    void HideCursor() override;
    void ShowCursor() override;
    void EnableJobRing() override;
    void AutoUnlocked() override;
    void UpdateUI_JobIndex(int32_t CurrentJobIndex) override;
    void ShowSmiley(int32_t Credits) override;

    void PostLoadSubobjects() override;

    // ---- Own operations ----
    virtual void ShowUnlock();
    // Broadcasts FireActivationVo; the screen calls it after a successful unlock.
    virtual void FirstTimeActivation();
    // The screen hands itself over when it is constructed; a later call replaces an earlier one.
    virtual void SaveTerminalUI(ObjectRef<TerminalA_UI> TerminalRef);
    // One cue at a time per workstation: a new cue cuts off the one before.
    virtual void PlayTerminalSounds(ObjectRef<SoundCue> Sound);

    void ReceiveBeginPlay() {}

private:
    // Event-graph temporaries: the last arguments received.
    int32_t smileyCredits_ = 0;
    ObjectRef<veska::game::TerminalA_UI> savedTerminalRef_;
    int32_t jobIndex_ = 0;
};

}  // namespace veska::game

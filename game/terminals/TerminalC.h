#pragma once
// Workstation C (artillery): passes the workstation's hooks on to its screen, plays the screen's cues
// and reports each delivered item to the achievement manager.
#include "engine/audio/AudioComponent.h"
#include "engine/object/Delegate.h"
#include "game/terminals/Terminal.h"

namespace veska::game {

class TerminalC_UI;

class TerminalC : public Terminal {
    VESKA_GAME_CLASS(TerminalC, Terminal)

public:
    TerminalC();

    ObjectRef<AudioComponent> Audio;
    // The screen the hooks talk to; empty until the screen links itself.
    ObjectRef<veska::game::TerminalC_UI> TerminalUI;

    // ---- Hooks of Terminal ----
    void MoveToNextArea() override;
    void DisableJobRing() override;
    void NotEnoughCredit() override;
    void HideCursor() override;
    void ShowCursor() override;
    void EnableJobRing() override;
    void UpdateUnlockCostUI() override;
    void AutoUnlocked() override;
    void UpdateUI_JobIndex(int32_t CurrentJobIndex) override;
    void ShowSmiley(int32_t Credits) override;

    void PostLoadSubobjects() override;

    // ---- Own operations ----
    // The screen hands itself over when it is constructed; a later call replaces an earlier one.
    virtual void SaveTerminalUI(ObjectRef<TerminalC_UI> TerminalRef);
    virtual void ShowUnlock();
    // One cue at a time per workstation: a new cue cuts off the one before.
    virtual void PlayTerminalSound(ObjectRef<SoundCue> Sound);

private:
    // Event-graph temporaries: the last arguments received.
    int32_t smileyCredits_ = 0;
    ObjectRef<veska::game::TerminalC_UI> savedTerminalRef_;
    int32_t jobIndex_ = 0;
};

}  // namespace veska::game

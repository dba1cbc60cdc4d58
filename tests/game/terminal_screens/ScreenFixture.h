#pragma once
// A play world with the content's assets, the economy actors and one workstation of a variant, whose
// widget component made and constructed its screen, as the play level places them.
#include <string>
#include <vector>

#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/core/ScriptMessages.h"
#include "engine/world/LevelSequence.h"
#include "game/terminal_screens/TerminalC_UI.h"
#include "game/terminals/TerminalC.h"
#include "tests/game/economy/GameDoubles.h"

namespace veska::test {

// Loads the content's asset manifest once per process and makes it the engine's asset lookup.
bool InstallContentAssets();

// The cues the screens had their workstation play, by asset name, in order.
std::vector<std::string>& PlayedCues();

// Workstations that note each cue their screen asks for, then play it.
class CueRecordingTerminalA : public game::TerminalA {
    VESKA_CLASS(CueRecordingTerminalA, game::TerminalA)

public:
    void PlayTerminalSounds(ObjectRef<SoundCue> Sound) override;
};
class CueRecordingTerminalB : public game::TerminalB {
    VESKA_CLASS(CueRecordingTerminalB, game::TerminalB)

public:
    void PlayTerminalSound(ObjectRef<SoundCue> Sound) override;
};
class CueRecordingTerminalC : public game::TerminalC {
    VESKA_CLASS(CueRecordingTerminalC, game::TerminalC)

public:
    void PlayTerminalSound(ObjectRef<SoundCue> Sound) override;
};

template <class Workstation, class Screen>
class ScreenWorldTest : public GameWorldTest {
protected:
    void SetUp() override {
        // The used assets (cues, textures, the ring material) come from the content's manifest.
        ASSERT_TRUE(InstallContentAssets());
        GameWorldTest::SetUp();
        credit = Spawn<game::CreditSystem>("Credit");
        citizens = Spawn<game::CitizenSystem>("Citizens");
        terminal = Spawn<Workstation>("Workstation");
        screen = Cast<Screen>(terminal->ScreenWidget->GetUserWidgetObject());
        ASSERT_NE(screen, nullptr);
        ClearCapturedScriptMessages();
        PlayedCues().clear();
    }
    // One frame of the play loop: the world, then the widgets' delays.
    void Frame(float seconds = 0.1f) {
        world->Tick(seconds);
        world->TickWidgetLatentActions(seconds);
    }
    static const std::vector<std::string>& Cues() { return PlayedCues(); }

    game::CreditSystem* credit = nullptr;
    game::CitizenSystem* citizens = nullptr;
    Workstation* terminal = nullptr;
    Screen* screen = nullptr;
};

using ScreenATest = ScreenWorldTest<CueRecordingTerminalA, game::TerminalA_UI>;
using ScreenBTest = ScreenWorldTest<CueRecordingTerminalB, game::TerminalB_UI>;
using ScreenCTest = ScreenWorldTest<CueRecordingTerminalC, game::TerminalC_UI>;

}  // namespace veska::test

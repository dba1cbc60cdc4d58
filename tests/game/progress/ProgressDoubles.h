#pragma once
// Stand-ins for the neighbours of the achievement manager and the dialogue controller: each logs
// what reaches it into the shared call log (tests/game/economy/GameDoubles.h), with the world time
// where timing matters, and otherwise behaves as the real class.
#include <string>

#include "game/hud/HUDWidget.h"
#include "game/overseer/VESKA_AI.h"
#include "game/player/LockedDoor.h"
#include "game/terminals/Terminal.h"
#include "game/upgrades/UpgradeTerminal.h"
#include "tests/game/economy/GameDoubles.h"

namespace veska::test {

// "achievement <text> @<time>" and "subtitle <text> <time on screen> @<time>".
class RecordingHud : public game::HUDWidget {
    VESKA_CLASS(RecordingHud, game::HUDWidget)

public:
    void ShowAchievement(const Text& DisplayText) override;
    void ShowSubtitle(const Text& DisplayText, float TimeOnScreen) override;
};

// The overseer, logging the two calls it receives from the manager and the controller.
class RecordingOverseer : public game::VESKA_AI {
    VESKA_CLASS(RecordingOverseer, game::VESKA_AI)

public:
    void PlayVO(ObjectRef<SoundCue> VO) override;
    void StopDeactivation() override;
};

class RecordingDoor : public game::LockedDoor {
    VESKA_CLASS(RecordingDoor, game::LockedDoor)

public:
    void UnlockRequirementFulfilled() override;
};

class RecordingConsole : public game::UpgradeTerminal {
    VESKA_CLASS(RecordingConsole, game::UpgradeTerminal)

public:
    void MoveToNextArea() override;
    void UnlockUpgradeTerminal() override;
};

// "<name> MoveToNextArea".
class RecordingTerminal : public game::Terminal {
    VESKA_CLASS(RecordingTerminal, game::Terminal)

public:
    void MoveToNextArea() override;
};

// "@<seconds>" of the object's world clock, shortest exact decimal form.
std::string At(const Object* worldContext);

}  // namespace veska::test

/*
 * Test doubles that write a line to Calls() and then run the real method, so tests see both the
 * call and its effect. Logging first keeps an entry ahead of anything the real method logs.
 */
#include "tests/game/upgrades/UpgradeFixture.h"

#include "engine/audio/SoundBase.h"
#include "engine/core/Format.h"

namespace veska::test {

void AwardRecordingCitizenSystem::AwardCitizenPoints(int32_t Points) {
    Calls().push_back(Printf("citizen AwardCitizenPoints %d", Points));
    game::CitizenSystem::AwardCitizenPoints(Points);
}
VESKA_IMPLEMENT_CLASS(AwardRecordingCitizenSystem, "/Script/VeskaGameTests", "AwardRecordingCitizenSystem", "Engine", 0)
void AwardRecordingCitizenSystem::RegisterReflection(ClassBuilder<AwardRecordingCitizenSystem>&) {}

void CueRecordingConsole::PlayTerminalSounds(ObjectRef<SoundCue> Sound) {
    // A null cue is a valid input and is logged as "none" instead of being asked for its name.
    Calls().push_back("cue " + (Sound ? Sound->GetName() : std::string("none")));
    game::UpgradeTerminal::PlayTerminalSounds(Sound);
}
VESKA_IMPLEMENT_CLASS(CueRecordingConsole, "/Script/VeskaGameTests", "CueRecordingConsole", "Engine", 0)
void CueRecordingConsole::RegisterReflection(ClassBuilder<CueRecordingConsole>&) {}

}  // namespace veska::test

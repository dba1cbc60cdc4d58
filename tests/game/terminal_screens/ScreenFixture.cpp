/*
 * Installs the content's asset lookup for the process and keeps the list of cue names to which the
 * recording workstations add. Each override notes the cue and then plays it through its base
 * class, so the list follows the order of the requests. The list is static and outlives a test, so
 * it must be cleared before a test counts cues.
 */
#include "tests/game/terminal_screens/ScreenFixture.h"

#include "engine/audio/SoundBase.h"

namespace veska::test {

bool InstallContentAssets() {
    ProcessDeferredRegistrations();
    static AssetRegistry assets;  // the assets outlive every world of the process
    // The lambda runs on the first call only and its result is kept, so a failed load stays failed
    // for later tests.
    static const bool loaded = [] {
        const bool ok = assets.Load(ContentDir() + "/assets.json");
        assets.Install();
        return ok;
    }();
    return loaded;
}

std::vector<std::string>& PlayedCues() {
    static std::vector<std::string> cues;
    return cues;
}

namespace {
// A request with an empty cue is kept as "none".
void Note(const ObjectRef<SoundCue>& cue) { PlayedCues().push_back(cue ? cue->GetName() : "none"); }
}  // namespace

void CueRecordingTerminalA::PlayTerminalSounds(ObjectRef<SoundCue> Sound) {
    Note(Sound);
    game::TerminalA::PlayTerminalSounds(Sound);
}
void CueRecordingTerminalB::PlayTerminalSound(ObjectRef<SoundCue> Sound) {
    Note(Sound);
    game::TerminalB::PlayTerminalSound(Sound);
}
void CueRecordingTerminalC::PlayTerminalSound(ObjectRef<SoundCue> Sound) {
    Note(Sound);
    game::TerminalC::PlayTerminalSound(Sound);
}

VESKA_IMPLEMENT_CLASS(CueRecordingTerminalA, "/Script/VeskaGameTests", "CueRecordingTerminalA", "Engine", 0)
void CueRecordingTerminalA::RegisterReflection(ClassBuilder<CueRecordingTerminalA>&) {}
VESKA_IMPLEMENT_CLASS(CueRecordingTerminalB, "/Script/VeskaGameTests", "CueRecordingTerminalB", "Engine", 0)
void CueRecordingTerminalB::RegisterReflection(ClassBuilder<CueRecordingTerminalB>&) {}
VESKA_IMPLEMENT_CLASS(CueRecordingTerminalC, "/Script/VeskaGameTests", "CueRecordingTerminalC", "Engine", 0)
void CueRecordingTerminalC::RegisterReflection(ClassBuilder<CueRecordingTerminalC>&) {}

}  // namespace veska::test

/*
 * Most overrides here append one line to the shared call log and then pass the same arguments to
 * the base class, so a test can check both the order of calls and their real effects. The two
 * MoveToNextArea overrides are the exception: they log and stop, so nothing moves. The line is
 * written before the base call, so whatever that call logs in turn comes after its cause.
 */
#include "tests/game/progress/ProgressDoubles.h"

#include "engine/core/Format.h"
#include "engine/object/Registration.h"
#include "engine/world/GameplayStatics.h"

namespace veska::test {

// Without a world the result is "@-1". Nine significant digits tell two different floats apart,
// and %g drops trailing zeros: a frame of 1/64 s reads "@0.015625".
std::string At(const Object* worldContext) {
    const World* world = GetWorldFromContext(worldContext);
    return Printf("@%.9g", world ? static_cast<double>(world->GetTimeSeconds()) : -1.0);
}

void RecordingHud::ShowAchievement(const Text& DisplayText) {
    Calls().push_back("achievement " + DisplayText.ToString() + " " + At(this));
    game::HUDWidget::ShowAchievement(DisplayText);
}

void RecordingHud::ShowSubtitle(const Text& DisplayText, float TimeOnScreen) {
    // The space that ends the format separates the time stamp, as in "subtitle Hello 2.5 @1".
    Calls().push_back(Printf("subtitle %s %.9g ", DisplayText.ToString().c_str(), static_cast<double>(TimeOnScreen)) + At(this));
    game::HUDWidget::ShowSubtitle(DisplayText, TimeOnScreen);
}

VESKA_IMPLEMENT_CLASS(RecordingHud, "/Script/VeskaGameTests", "RecordingHud", "Engine", 0)
void RecordingHud::RegisterReflection(ClassBuilder<RecordingHud>&) {}

void RecordingOverseer::PlayVO(ObjectRef<SoundCue> VO) {
    // An empty cue is still a call, so it is logged as "none".
    Calls().push_back("PlayVO " + (VO ? VO->GetName() : std::string("none")) + " " + At(this));
    game::VESKA_AI::PlayVO(VO);
}
void RecordingOverseer::StopDeactivation() {
    Calls().push_back("StopDeactivation");
    game::VESKA_AI::StopDeactivation();
}
VESKA_IMPLEMENT_CLASS(RecordingOverseer, "/Script/VeskaGameTests", "RecordingOverseer", "Engine", 0)
void RecordingOverseer::RegisterReflection(ClassBuilder<RecordingOverseer>&) {}

void RecordingDoor::UnlockRequirementFulfilled() {
    Calls().push_back("door UnlockRequirementFulfilled");
    game::LockedDoor::UnlockRequirementFulfilled();
}
VESKA_IMPLEMENT_CLASS(RecordingDoor, "/Script/VeskaGameTests", "RecordingDoor", "Engine", 0)
void RecordingDoor::RegisterReflection(ClassBuilder<RecordingDoor>&) {}

void RecordingConsole::MoveToNextArea() { Calls().push_back("console Move To Next Area"); }
void RecordingConsole::UnlockUpgradeTerminal() {
    Calls().push_back("console UnlockUpgradeTerminal");
    game::UpgradeTerminal::UnlockUpgradeTerminal();
}
VESKA_IMPLEMENT_CLASS(RecordingConsole, "/Script/VeskaGameTests", "RecordingConsole", "Engine", 0)
void RecordingConsole::RegisterReflection(ClassBuilder<RecordingConsole>&) {}

// The name goes first because several terminals can write to the one log.
void RecordingTerminal::MoveToNextArea() { Calls().push_back(GetName() + " MoveToNextArea"); }
VESKA_IMPLEMENT_CLASS(RecordingTerminal, "/Script/VeskaGameTests", "RecordingTerminal", "Engine", 0)
void RecordingTerminal::RegisterReflection(ClassBuilder<RecordingTerminal>&) {}

}  // namespace veska::test

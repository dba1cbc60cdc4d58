#include "tests/game/upgrades/UpgradeFixture.h"

#include "engine/core/Format.h"

namespace veska::test {

void AwardRecordingCitizenSystem::AwardCitizenPoints(int32_t Points) {
    Calls().push_back(Printf("citizen AwardCitizenPoints %d", Points));
    game::CitizenSystem::AwardCitizenPoints(Points);
}
VESKA_IMPLEMENT_CLASS(AwardRecordingCitizenSystem, "/Script/VeskaGameTests", "AwardRecordingCitizenSystem", "Engine", 0)
void AwardRecordingCitizenSystem::RegisterReflection(ClassBuilder<AwardRecordingCitizenSystem>&) {}

}  // namespace veska::test

/*
 * Publishes the three player options as editable properties under their member names and registers
 * the class by its asset path; the constructor adds nothing, so a new instance starts with the
 * defaults of its members, all off.
 */
#include "game/economy/VESKA_GameInstance.h"

#include "game/module/GameTypes.h"

namespace veska::game {

VESKA_GameInstance::VESKA_GameInstance() = default;

VESKA_IMPLEMENT_GAME_CLASS(VESKA_GameInstance, "/Game/UI/VESKA_GameInstance")

void VESKA_GameInstance::RegisterReflection(ClassBuilder<VESKA_GameInstance>& b) {
    b.Property("ShowSubtitles", &VESKA_GameInstance::ShowSubtitles, PropertyFlags::EditAnywhere)
        .Property("MotionBlur", &VESKA_GameInstance::MotionBlur, PropertyFlags::EditAnywhere)
        .Property("InvertMouse", &VESKA_GameInstance::InvertMouse, PropertyFlags::EditAnywhere);
}
void VESKA_GameInstance::GetDependencyList(std::vector<DependencyRecord>& out) { AppendDependencies(out, {{14, Dep::Type, 0}}); }

}  // namespace veska::game

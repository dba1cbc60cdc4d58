#include "engine/world/AnimInstance.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(AnimInstance, "/Script/Engine", "AnimInstance", "Engine",
                      ClassFlags::Transient | ClassFlags::HasInstancedReference)
void AnimInstance::RegisterReflection(ClassBuilder<AnimInstance>&) {}

}  // namespace veska

/*
 * Registers the animation graph data class with the reflection system, naming its target skeleton,
 * root and node list as properties; the baked state machines and node templates are left out, so
 * C++ code reaches them as plain members.
 */
#include "engine/world/AnimClassData.h"

#include "engine/world/Assets.h"

namespace veska {

VESKA_IMPLEMENT_CLASS(AnimClassData, "/Script/Engine", "AnimClassData", "Engine", 0)
void AnimClassData::RegisterReflection(ClassBuilder<AnimClassData>& b) {
    b.Property("TargetSkeleton", &AnimClassData::TargetSkeleton, PropertyFlags::BlueprintVisible)
        .Property("RootAnimNodeIndex", &AnimClassData::RootAnimNodeIndex, PropertyFlags::BlueprintVisible)
        .Property("RootAnimNodeProperty", &AnimClassData::RootAnimNodeProperty, PropertyFlags::BlueprintVisible)
        .Property("AnimNodeProperties", &AnimClassData::AnimNodeProperties, PropertyFlags::BlueprintVisible);
}

}  // namespace veska

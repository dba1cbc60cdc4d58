/*
 * Describes the world's enums and value structs to the reflection system, so that they can be
 * found by package and name at run time. Each enum overload hands FindOrCreateEnum a callback that
 * fills in the member names and numbers; each StaticStruct does the same with a property list and
 * keeps the resulting pointer. The tables here are written by hand beside the C++ declarations, so
 * a change to either side has to be made in both.
 */
#include "engine/world/WorldTypes.h"

#include "engine/world/Actor.h"
#include "engine/world/PrimitiveComponent.h"

namespace veska {

namespace {
// The flags shared by the reflected fields of Key, HitResult and LatentActionInfo; TimerHandle's
// field goes without them.
constexpr uint64_t kMember = PropertyFlags::Edit | PropertyFlags::BlueprintVisible | PropertyFlags::NativePublic;

// Numbers the names from 0 in list order and qualifies each with the enum's name: "ECR_Block",
// third in its list, becomes "ECollisionResponse::ECR_Block" with value 2. Nothing compares the
// result with E, so a list must follow its enum's declaration order without gaps.
template <class E>
std::vector<std::pair<Name, int64_t>> Members(const char* enumName, std::initializer_list<const char*> names) {
    std::vector<std::pair<Name, int64_t>> out;
    int64_t value = 0;
    for (const char* n : names) out.push_back({Name(std::string(enumName) + "::" + n), value++});
    return out;
}
}  // namespace

// The parameter has no name because only its type matters: it picks the overload, and any value of
// the enum gives the same result.
Enum* StaticEnumOf(ETimelineDirection) {
    return FindOrCreateEnum("/Script/Engine", "ETimelineDirection", [](Enum& e) {
        e.SetEnums(Members<ETimelineDirection>("ETimelineDirection", {"Forward", "Backward", "ETimelineDirection_MAX"}));
    });
}

Enum* StaticEnumOf(ECollisionChannel) {
    return FindOrCreateEnum("/Script/Engine", "ECollisionChannel", [](Enum& e) {
        // The reflected names carry a prefix that the C++ enumerators lack, so position alone ties
        // them together. A channel added to the enum needs its name at the same place here, or
        // every later name shifts by one. ECC_GameTraceChannel4 gets 11 and ECC_MAX gets 12, equal
        // to Count.
        e.SetEnums(Members<ECollisionChannel>("ECollisionChannel",
                                              {"ECC_WorldStatic", "ECC_WorldDynamic", "ECC_Pawn", "ECC_Visibility", "ECC_Camera",
                                               "ECC_PhysicsBody", "ECC_Vehicle", "ECC_Destructible", "ECC_GameTraceChannel1",
                                               "ECC_GameTraceChannel2", "ECC_GameTraceChannel3", "ECC_GameTraceChannel4", "ECC_MAX"}));
    });
}

Enum* StaticEnumOf(ECollisionResponse) {
    return FindOrCreateEnum("/Script/Engine", "ECollisionResponse", [](Enum& e) {
        // ECR_MAX gets 3, one past Block, and has no C++ enumerator; the closing entries of the
        // other lists passed to Members, except the channels', are likewise known only to
        // reflection.
        e.SetEnums(Members<ECollisionResponse>("ECollisionResponse", {"ECR_Ignore", "ECR_Overlap", "ECR_Block", "ECR_MAX"}));
    });
}

Enum* StaticEnumOf(ECollisionEnabled) {
    return FindOrCreateEnum("/Script/Engine", "ECollisionEnabled", [](Enum& e) {
        e.SetEnums(Members<ECollisionEnabled>("ECollisionEnabled", {"NoCollision", "QueryOnly", "PhysicsOnly", "QueryAndPhysics", "ECollisionEnabled_MAX"}));
    });
}

Enum* StaticEnumOf(EInputEvent) {
    return FindOrCreateEnum("/Script/Engine", "EInputEvent", [](Enum& e) {
        e.SetEnums(Members<EInputEvent>("EInputEvent", {"IE_Pressed", "IE_Released", "IE_Repeat", "IE_DoubleClick", "IE_Axis", "IE_MAX"}));
    });
}

Enum* StaticEnumOf(EEndPlayReason) {
    return FindOrCreateEnum("/Script/Engine", "EEndPlayReason", [](Enum& e) {
        e.SetEnums(Members<EEndPlayReason>("EEndPlayReason", {"Destroyed", "LevelTransition", "EndPlayInEditor", "RemovedFromWorld", "Quit", "EEndPlayReason_MAX"}));
    });
}

Enum* StaticEnumOf(EAutoReceiveInput) {
    return FindOrCreateEnum("/Script/Engine", "EAutoReceiveInput", [](Enum& e) {
        e.SetEnums(Members<EAutoReceiveInput>("EAutoReceiveInput", {"Disabled", "Player0", "EAutoReceiveInput_MAX"}));
    });
}

Enum* StaticEnumOf(EComponentCreationMethod) {
    return FindOrCreateEnum("/Script/Engine", "EComponentCreationMethod", [](Enum& e) {
        e.SetEnums(Members<EComponentCreationMethod>("EComponentCreationMethod",
                                                     {"Native", "SimpleConstructionScript", "UserConstructionScript", "Instance", "EComponentCreationMethod_MAX"}));
    });
}

Enum* StaticEnumOf(EPhysicalSurface) {
    return FindOrCreateEnum("/Script/Engine", "EPhysicalSurface", [](Enum& e) {
        std::vector<std::pair<Name, int64_t>> members{{Name("EPhysicalSurface::SurfaceType_Default"), 0}};
        // Generates SurfaceType1 to SurfaceType62, each with its own number as value. The bound is
        // the value of SurfaceType_Max, which is added after the loop as 63, so the values run
        // from 0 to 63 without a gap.
        for (int64_t i = 1; i < 63; ++i) members.push_back({Name("EPhysicalSurface::SurfaceType" + std::to_string(i)), i});
        members.push_back({Name("EPhysicalSurface::SurfaceType_Max"), 63});
        e.SetEnums(std::move(members));
    });
}

ScriptStruct* Key::StaticStruct() {
    // The local static makes the lookup run once, on the first call; later calls return the same
    // pointer.
    static ScriptStruct* s = FindOrCreateStruct("/Script/InputCore", "Key", MakeStructOps<Key>(false, true), [](ScriptStruct& st) {
        StructBuilder<Key>(st).Property("KeyName", &Key::KeyName, kMember);
    });
    return s;
}

ScriptStruct* HitResult::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "HitResult", MakeStructOps<HitResult>(false, false), [](ScriptStruct& st) {
        // Each string is the name reflection knows the field by, paired with the member that holds
        // it; renaming the C++ member does not rename the property.
        StructBuilder<HitResult>(st)
            .Property("bBlockingHit", &HitResult::bBlockingHit, kMember)
            .Property("bStartPenetrating", &HitResult::bStartPenetrating, kMember)
            .Property("FaceIndex", &HitResult::FaceIndex, kMember)
            .Property("Time", &HitResult::Time, kMember)
            .Property("Distance", &HitResult::Distance, kMember)
            .Property("Location", &HitResult::Location, kMember)
            .Property("ImpactPoint", &HitResult::ImpactPoint, kMember)
            .Property("Normal", &HitResult::Normal, kMember)
            .Property("ImpactNormal", &HitResult::ImpactNormal, kMember)
            .Property("TraceStart", &HitResult::TraceStart, kMember)
            .Property("TraceEnd", &HitResult::TraceEnd, kMember)
            .Property("PenetrationDepth", &HitResult::PenetrationDepth, kMember)
            .Property("Item", &HitResult::Item, kMember)
            .Property("BoneName", &HitResult::BoneName, kMember)
            .Property("Actor", &HitResult::Actor, kMember)
            .Property("Component", &HitResult::Component, kMember);
    });
    return s;
}

ScriptStruct* LatentActionInfo::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "LatentActionInfo", MakeStructOps<LatentActionInfo>(false, false), [](ScriptStruct& st) {
        StructBuilder<LatentActionInfo>(st)
            .Property("Linkage", &LatentActionInfo::Linkage, kMember)
            .Property("UUID", &LatentActionInfo::UUID, kMember)
            .Property("ExecutionFunction", &LatentActionInfo::ExecutionFunction, kMember)
            .Property("CallbackTarget", &LatentActionInfo::CallbackTarget, kMember);
    });
    return s;
}

ScriptStruct* TimerHandle::StaticStruct() {
    static ScriptStruct* s = FindOrCreateStruct("/Script/Engine", "TimerHandle", MakeStructOps<TimerHandle>(true, true), [](ScriptStruct& st) {
        // Marked Transient and without the edit and Blueprint flags of the other structs: the
        // number only means something to the timer manager that holds the timer.
        StructBuilder<TimerHandle>(st).Property("Handle", &TimerHandle::Handle, PropertyFlags::Transient);
    });
    return s;
}

}  // namespace veska

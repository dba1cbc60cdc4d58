/*
 * Describes the math value types to reflection, one descriptor per type. Each overload uses its
 * argument only to pick the type and never reads it. The descriptor pointer is obtained on the
 * first call and kept in a function-local static, so later calls return the same one. The strings
 * are the names reflection uses, and the member pointers tie each name to a C++ member.
 */
#include "engine/object/MathStructs.h"

namespace veska {

namespace {
// The same bits as PropertyFlags::EditAnywhere: editable and visible to scripts.
constexpr uint64_t kMember = PropertyFlags::Edit | PropertyFlags::BlueprintVisible | PropertyFlags::NativePublic;
}

ScriptStruct* StaticStructOf(const Vector&) {
    // C++ initialises a local static once, even when several threads make the first call together.
    static ScriptStruct* s = FindOrCreateStruct("/Script/CoreUObject", "Vector", MakeStructOps<Vector>(true, true), [](ScriptStruct& st) {
        StructBuilder<Vector>(st).Property("X", &Vector::X, kMember).Property("Y", &Vector::Y, kMember).Property("Z", &Vector::Z, kMember);
    });
    return s;
}

ScriptStruct* StaticStructOf(const Vector2D&) {
    static ScriptStruct* s = FindOrCreateStruct("/Script/CoreUObject", "Vector2D", MakeStructOps<Vector2D>(true, true), [](ScriptStruct& st) {
        StructBuilder<Vector2D>(st).Property("X", &Vector2D::X, kMember).Property("Y", &Vector2D::Y, kMember);
    });
    return s;
}

ScriptStruct* StaticStructOf(const IntPoint&) {
    static ScriptStruct* s = FindOrCreateStruct("/Script/CoreUObject", "IntPoint", MakeStructOps<IntPoint>(true, true), [](ScriptStruct& st) {
        // Vector2D has the same property names, so a name alone does not tell which of the two
        // structs it belongs to.
        StructBuilder<IntPoint>(st).Property("X", &IntPoint::X, kMember).Property("Y", &IntPoint::Y, kMember);
    });
    return s;
}

ScriptStruct* StaticStructOf(const IntVector&) {
    static ScriptStruct* s = FindOrCreateStruct("/Script/CoreUObject", "IntVector", MakeStructOps<IntVector>(true, true), [](ScriptStruct& st) {
        StructBuilder<IntVector>(st).Property("X", &IntVector::X, kMember).Property("Y", &IntVector::Y, kMember).Property("Z", &IntVector::Z, kMember);
    });
    return s;
}

ScriptStruct* StaticStructOf(const Rotator&) {
    static ScriptStruct* s = FindOrCreateStruct("/Script/CoreUObject", "Rotator", MakeStructOps<Rotator>(true, true), [](ScriptStruct& st) {
        // Registered as Pitch, Yaw, Roll; code that depends on registration order must follow this
        // sequence.
        StructBuilder<Rotator>(st)
            .Property("Pitch", &Rotator::Pitch, kMember)
            .Property("Yaw", &Rotator::Yaw, kMember)
            .Property("Roll", &Rotator::Roll, kMember);
    });
    return s;
}

ScriptStruct* StaticStructOf(const Transform&) {
    static ScriptStruct* s = FindOrCreateStruct("/Script/CoreUObject", "Transform", MakeStructOps<Transform>(true, false), [](ScriptStruct& st) {
        // The member Location is registered as Translation, so access by name has to use
        // Translation. Renaming the C++ member leaves that name intact, while changing the string
        // would break lookups that use it.
        StructBuilder<Transform>(st)
            .Property("Rotation", &Transform::Rotation, kMember)
            .Property("Translation", &Transform::Location, kMember)
            .Property("Scale3D", &Transform::Scale3D, kMember);
    });
    return s;
}

ScriptStruct* StaticStructOf(const LinearColor&) {
    static ScriptStruct* s = FindOrCreateStruct("/Script/CoreUObject", "LinearColor", MakeStructOps<LinearColor>(true, true), [](ScriptStruct& st) {
        // Channels are registered in the order R, G, B, A, which differs from Color below.
        StructBuilder<LinearColor>(st)
            .Property("R", &LinearColor::R, kMember)
            .Property("G", &LinearColor::G, kMember)
            .Property("B", &LinearColor::B, kMember)
            .Property("A", &LinearColor::A, kMember);
    });
    return s;
}

ScriptStruct* StaticStructOf(const Color&) {
    static ScriptStruct* s = FindOrCreateStruct("/Script/CoreUObject", "Color", MakeStructOps<Color>(true, true), [](ScriptStruct& st) {
        // Blue comes first and red third here. Code that copies between the two colour types
        // should match channels by name, because by position red and blue would swap.
        StructBuilder<Color>(st)
            .Property("B", &Color::B, kMember)
            .Property("G", &Color::G, kMember)
            .Property("R", &Color::R, kMember)
            .Property("A", &Color::A, kMember);
    });
    return s;
}

// Scripts make and break spans through the library; the one member is the tick count.
ScriptStruct* StaticStructOf(const Timespan&) {
    static ScriptStruct* s = FindOrCreateStruct("/Script/CoreUObject", "Timespan", MakeStructOps<Timespan>(true, false), [](ScriptStruct& st) {
        // Without Edit and BlueprintVisible, unlike the members above, the tick count is not
        // marked as editable or visible to scripts.
        StructBuilder<Timespan>(st).Property("Ticks", &Timespan::Ticks, PropertyFlags::ZeroConstructor | PropertyFlags::IsPlainOldData | PropertyFlags::NoDestructor);
    });
    return s;
}

}  // namespace veska

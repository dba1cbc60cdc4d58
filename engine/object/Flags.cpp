/*
 * Turns flag words into readable text by passing a table of single-bit names for each flag family
 * to one shared joiner.
 */
#include "engine/object/Flags.h"

#include <utility>

namespace veska {
namespace {
// Taking the table by array reference lets N be deduced, so a table can grow without a separate
// count. T must be the same in the flags and the table.
template <class T, size_t N>
std::string Join(T flags, const std::pair<T, const char*> (&names)[N]) {
    std::string out;
    // Names come out in table order, not bit order, and bits missing from the table are left out
    // silently. A word with only such bits gives "none", just like zero.
    for (const auto& [bit, name] : names) {
        if ((flags & bit) == 0) continue;
        if (!out.empty()) out += '|';
        out += name;
    }
    return out.empty() ? "none" : out;
}
}  // namespace

std::string PropertyFlags::ToString(uint64_t flags) {
    // Combined constants are not listed, so they print as their parts: EditDefaultsOnly becomes
    // "Edit|BlueprintVisible|DisableEditOnInstance|NativePublic". A new flag in the header needs
    // an entry here to appear in dumps.
    static const std::pair<uint64_t, const char*> names[] = {
        {Edit, "Edit"}, {ConstParm, "ConstParm"}, {BlueprintVisible, "BlueprintVisible"},
        {ExportObject, "ExportObject"}, {BlueprintReadOnly, "BlueprintReadOnly"}, {Parm, "Parm"},
        {OutParm, "OutParm"}, {ZeroConstructor, "ZeroConstructor"}, {ReturnParm, "ReturnParm"},
        {DisableEditOnTemplate, "DisableEditOnTemplate"}, {Transient, "Transient"},
        {DisableEditOnInstance, "DisableEditOnInstance"}, {EditConst, "EditConst"},
        {InstancedReference, "InstancedReference"}, {DuplicateTransient, "DuplicateTransient"},
        {BlueprintCallable, "BlueprintCallable"}, {ReferenceParm, "ReferenceParm"}, {BlueprintAssignable, "BlueprintAssignable"},
        {IsPlainOldData, "IsPlainOldData"}, {NoDestructor, "NoDestructor"},
        {HasGetValueTypeHash, "HasGetValueTypeHash"}, {NativePublic, "NativePublic"}};
    return Join(flags, names);
}

std::string FunctionFlags::ToString(uint32_t flags) {
    // Native stands before Public here although its bit is declared last in the header, so
    // Callable prints as "Native|Public|BlueprintCallable".
    static const std::pair<uint32_t, const char*> names[] = {
        {Final, "Final"}, {BlueprintCosmetic, "BlueprintCosmetic"}, {Exec, "Exec"}, {Native, "Native"}, {Event, "Event"}, {Static, "Static"},
        {MulticastDelegate, "MulticastDelegate"}, {Public, "Public"}, {Private, "Private"},
        {Protected, "Protected"}, {Delegate, "Delegate"}, {HasOutParms, "HasOutParms"},
        {BlueprintCallable, "BlueprintCallable"}, {BlueprintEvent, "BlueprintEvent"},
        {BlueprintPure, "BlueprintPure"}, {Const, "Const"}};
    return Join(flags, names);
}

std::string ClassFlags::ToString(uint32_t flags) {
    // These flags fit in 32 bits, whereas property flags need 64 because they reach bit 52.
    static const std::pair<uint32_t, const char*> names[] = {
        {Abstract, "Abstract"}, {Config, "Config"}, {Transient, "Transient"}, {Native, "Native"},
        {NotPlaceable, "NotPlaceable"}, {EditInlineNew, "EditInlineNew"}, {Constructed, "Constructed"},
        {HasInstancedReference, "HasInstancedReference"}, {DefaultToInstanced, "DefaultToInstanced"},
        {Intrinsic, "Intrinsic"}};
    return Join(flags, names);
}

}  // namespace veska

#pragma once
// Flag sets of reflected members, functions, classes and objects. The names follow the engine
// vocabulary the content and tools use; dumps print them by name.
#include <cstdint>
#include <string>

namespace veska {

namespace PropertyFlags {
enum : uint64_t {
    Edit = 1ull << 0,
    ConstParm = 1ull << 1,
    BlueprintVisible = 1ull << 2,
    ExportObject = 1ull << 3,
    BlueprintReadOnly = 1ull << 4,
    Parm = 1ull << 7,
    OutParm = 1ull << 8,
    ZeroConstructor = 1ull << 9,
    ReturnParm = 1ull << 10,
    DisableEditOnTemplate = 1ull << 11,
    Transient = 1ull << 13,
    DisableEditOnInstance = 1ull << 16,
    EditConst = 1ull << 17,
    InstancedReference = 1ull << 19,
    DuplicateTransient = 1ull << 21,
    BlueprintCallable = 1ull << 26,
    ReferenceParm = 1ull << 27,
    BlueprintAssignable = 1ull << 28,
    IsPlainOldData = 1ull << 30,
    NoDestructor = 1ull << 39,
    HasGetValueTypeHash = 1ull << 51,
    NativePublic = 1ull << 52,

    // The three ways a design member is exposed, and the other usual combinations.
    EditAnywhere = Edit | BlueprintVisible | NativePublic,
    EditDefaultsOnly = Edit | BlueprintVisible | DisableEditOnInstance | NativePublic,
    EditInstanceOnly = Edit | BlueprintVisible | DisableEditOnTemplate | NativePublic,
    Component = BlueprintVisible | BlueprintReadOnly | ExportObject | InstancedReference | ZeroConstructor | NativePublic,
    Temporary = Transient | DuplicateTransient,
    // A user widget's member for a widget of its tree: exposed to scripts, or read only by a property binding.
    WidgetVariable = BlueprintVisible | ExportObject | InstancedReference | ZeroConstructor | NativePublic,
    BoundWidget = ExportObject | InstancedReference | ZeroConstructor | NativePublic,
    // An event dispatcher member: set on the class defaults, bound and broadcast by scripts.
    Dispatcher = Edit | BlueprintVisible | ZeroConstructor | DisableEditOnInstance | BlueprintAssignable | BlueprintCallable | NativePublic,
};
std::string ToString(uint64_t flags);
}  // namespace PropertyFlags

namespace FunctionFlags {
enum : uint32_t {
    Final = 1u << 0,
    BlueprintCosmetic = 1u << 3,  // not run on a dedicated server
    Exec = 1u << 9,
    Event = 1u << 11,
    Static = 1u << 13,
    MulticastDelegate = 1u << 14,
    Public = 1u << 17,
    Private = 1u << 18,
    Protected = 1u << 19,
    Delegate = 1u << 20,
    HasOutParms = 1u << 22,
    BlueprintCallable = 1u << 26,
    BlueprintEvent = 1u << 27,
    BlueprintPure = 1u << 28,
    Const = 1u << 30,
    Native = 1u << 10,

    Callable = Public | Native | BlueprintCallable,
    BoundHandler = Public | Native,
    EngineEvent = Public | Native | Final | Event | BlueprintEvent,
};
std::string ToString(uint32_t flags);
}  // namespace FunctionFlags

namespace ClassFlags {
enum : uint32_t {
    Abstract = 1u << 0,
    Config = 1u << 2,
    Transient = 1u << 3,
    Native = 1u << 7,
    NotPlaceable = 1u << 9,
    EditInlineNew = 1u << 12,
    Constructed = 1u << 15,
    HasInstancedReference = 1u << 19,
    DefaultToInstanced = 1u << 21,
    Intrinsic = 1u << 28,
};
std::string ToString(uint32_t flags);
}  // namespace ClassFlags

namespace ObjectFlags {
enum : uint32_t {
    Public = 1u << 0,
    Transient = 1u << 6,
    ClassDefaultObject = 1u << 4,
    ArchetypeObject = 1u << 5,
};
}  // namespace ObjectFlags

}  // namespace veska

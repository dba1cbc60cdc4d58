#pragma once
// Calls by registered name with named arguments, for code that talks to a class it does not know in C++
// (a neighbour that is still to be built, or an optional engine event):
//
//   CallByName(manager, "HandleCredits", Arg("Credit", AvailableCredit));
//   CallByName(overseer, "isVeskaActive", Out("isActive", active));
//
// An Out argument names an out parameter (or the return value, "ReturnValue") and the caller's
// variable: the variable goes in as the parameter's starting value, so a callee that leaves it
// unwritten leaves the variable as it was, and the parameter's value comes back after the call.
// When no call is made the variable is untouched.
//
// An empty target is an absent neighbour: nothing happens. A target whose class lacks the function, or
// an argument whose name is no parameter of the function or whose type differs from the parameter's, is
// a mistake in the caller; it is reported once per (class, function, parameter) as an engine warning,
// and the parameter keeps its default. CallEventIfImplemented is for events a class may leave out: only
// a missing function goes unreported. A dispatcher bound to a missing handler reports it the same way.
#include <string>
#include <type_traits>
#include <utility>

#include "engine/object/Function.h"
#include "engine/object/Object.h"

namespace veska {

template <class T>
struct CallArg {
    Name name;
    T value;
};
template <class T>
auto Arg(const char* name, T value) {
    if constexpr (std::is_convertible_v<T, const char*>) return CallArg<std::string>{Name(name), std::string(value)};
    else return CallArg<T>{Name(name), std::move(value)};
}

template <class T>
struct OutArg {
    Name name;
    T* out;
};
template <class T>
OutArg<T> Out(const char* name, T& out) {
    return OutArg<T>{Name(name), &out};
}

namespace call_detail {
void ReportMissingFunction(const Object& target, Name function);
// `problem` completes "Argument X of Class.Function ...".
void ReportBadArgument(const Object& target, const Function& function, Name param, const char* problem);
// Stores an object argument into an object-reference parameter of any referenced class; false when the
// object is not of that class.
bool SetObjectArgument(const Function& function, ParamBlock& block, int index, Object* value);

template <class T>
void SetArgument(const Object& target, const Function& function, ParamBlock& block, CallArg<T>& arg) {
    const int index = block.IndexOf(arg.name);
    if (index < 0 || function.Params()[static_cast<size_t>(index)].IsReturn()) {
        ReportBadArgument(target, function, arg.name, "names no parameter");
        return;
    }
    if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
        if (!SetObjectArgument(function, block, index, const_cast<Object*>(static_cast<const Object*>(arg.value))))
            ReportBadArgument(target, function, arg.name, "is not of the parameter's type");
    } else {
        std::any& slot = block.At(static_cast<size_t>(index));
        if (slot.type() != typeid(T)) {
            ReportBadArgument(target, function, arg.name, "is not of the parameter's type");
            return;
        }
        slot = std::move(arg.value);
    }
}

// An out argument goes in with the caller's value; one that cannot is reported and reads nothing back.
template <class T>
void SetArgument(const Object& target, const Function& function, ParamBlock& block, OutArg<T>& arg) {
    const int index = block.IndexOf(arg.name);
    const FunctionParam* param = index < 0 ? nullptr : &function.Params()[static_cast<size_t>(index)];
    if (!param || !(param->IsOut() || param->IsReturn())) {
        ReportBadArgument(target, function, arg.name, "names no out parameter");
        arg.out = nullptr;
        return;
    }
    std::any& slot = block.At(static_cast<size_t>(index));
    if (slot.type() != typeid(T)) {
        ReportBadArgument(target, function, arg.name, "is not of the parameter's type");
        arg.out = nullptr;
        return;
    }
    slot = *arg.out;
}
template <class T>
void ReadArgument(ParamBlock&, const CallArg<T>&) {}
template <class T>
void ReadArgument(ParamBlock& block, const OutArg<T>& arg) {
    if (!arg.out) return;
    if (const T* value = std::any_cast<T>(&block.At(static_cast<size_t>(block.IndexOf(arg.name))))) *arg.out = *value;
}

template <class... A>
bool Call(Object* target, Name function, bool reportMissing, A... args) {
    if (!target) return false;
    Function* fn = target->FindFunction(function);
    if (!fn) {
        if (reportMissing) ReportMissingFunction(*target, function);
        return false;
    }
    ParamBlock block(*fn);
    (SetArgument(*target, *fn, block, args), ...);
    target->ProcessEvent(fn, block);
    (ReadArgument(block, args), ...);
    return true;
}
}  // namespace call_detail

// True when the call was made.
template <class... A>
bool CallByName(Object* target, Name function, A... args) {
    return call_detail::Call(target, function, true, std::move(args)...);
}
template <class... A>
bool CallEventIfImplemented(Object* target, Name function, A... args) {
    return call_detail::Call(target, function, false, std::move(args)...);
}

}  // namespace veska

/*
 * Makes C++ member functions callable with type-erased arguments. The traits derive a parameter
 * list from the member pointer's type and unpack a block for the call; Function stores that list
 * beside a plain pointer to the adapter. A caller builds a ParamBlock from a Function, fills it
 * with Set or At, passes it to Invoke and reads results with Get. The positions in the list and in
 * the block must agree throughout, since the adapter works by index and only Set and Get use
 * names.
 */
#pragma once
// Reflected functions and calls by name. A ParamBlock holds one value per parameter, in
// declaration order, the return value last. The call adapter hands in-parameters to the C++
// implementation by value or const reference and out-parameters by reference into the block, so
// an out-parameter the callee leaves unwritten keeps the caller's value.
#include <any>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/Flags.h"
#include "engine/object/TypeInfo.h"

namespace veska {

struct FunctionParam {
    Name name;
    const TypeDesc* type;
    uint64_t flags;  // Parm plus OutParm/ReturnParm/ConstParm|ReferenceParm
    // Const references carry OutParm as well, so ConstParm has to rule them out. The return value
    // also counts as out here; use IsReturn to tell it apart.
    bool IsOut() const { return (flags & PropertyFlags::OutParm) && !(flags & PropertyFlags::ConstParm); }
    bool IsReturn() const { return flags & PropertyFlags::ReturnParm; }
};

class Function;

class ParamBlock {
public:
    ParamBlock() = default;
    explicit ParamBlock(const Function& function);

    size_t Count() const { return values_.size(); }
    // The index is not checked and must be below Count().
    std::any& At(size_t index) { return values_[index]; }
    // Index of the named parameter, or -1.
    int IndexOf(Name name) const;

    template <class T>
    bool Set(Name name, T value) {
        // The type must equal the slot's type exactly, with no conversion: passing 1 to a float
        // slot returns false, passing 1.f succeeds. An empty slot takes any type.
        int i = IndexOf(name);
        if (i < 0) return false;
        std::any& slot = values_[static_cast<size_t>(i)];
        if (slot.has_value() && slot.type() != typeid(T)) return false;
        slot = std::move(value);
        return true;
    }
    template <class T>
    T Get(Name name) const {
        int i = IndexOf(name);
        // An unknown name and a type mismatch both give T{}, which the caller cannot tell from a
        // stored default. IndexOf tells whether the name exists.
        if (i < 0) return T{};
        const T* value = std::any_cast<T>(&values_[static_cast<size_t>(i)]);
        return value ? *value : T{};
    }

private:
    // Not owned; the Function must outlive the block, because IndexOf reads its parameter list.
    const Function* function_ = nullptr;
    std::vector<std::any> values_;
};

using NativeInvoker = void (*)(Object*, ParamBlock&);

class Function {
public:
    Function(Name name, uint32_t flags, std::vector<FunctionParam> params, NativeInvoker invoker)
        : name_(name), flags_(flags), params_(std::move(params)), invoker_(invoker) {}

    Name GetFName() const { return name_; }
    const std::string& GetName() const { return name_.str(); }
    uint32_t Flags() const { return flags_; }
    // True only when all the requested bits are set, so asking for Callable needs Public, Native
    // and BlueprintCallable together.
    bool HasFlags(uint32_t flags) const { return (flags_ & flags) == flags; }
    const std::vector<FunctionParam>& Params() const { return params_; }
    // The object must be an instance of the class that declares the function, as the adapter casts
    // without a check.
    void Invoke(Object* object, ParamBlock& params) const { invoker_(object, params); }

private:
    Name name_;
    uint32_t flags_;
    std::vector<FunctionParam> params_;
    NativeInvoker invoker_;
};

namespace detail {

template <class A>
decltype(auto) ArgFromSlot(std::any& slot) {
    using V = std::remove_cvref_t<A>;
    // A mutable reference binds to the value inside the block, which is how the callee's writes
    // get back to the caller. Other arguments get a const view, and a by-value parameter is copied
    // from it, so the slot stays unchanged.
    if constexpr (std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>) {
        if (!slot.has_value() || slot.type() != typeid(V)) slot = V{};
        return *std::any_cast<V>(&slot);
    } else {
        // An empty slot or one of another type is replaced by a default value, not converted: an
        // int 5 meant for a float parameter arrives as 0.
        if (!slot.has_value() || slot.type() != typeid(V)) slot = V{};
        return static_cast<const V&>(*std::any_cast<V>(&slot));
    }
}

template <class A>
uint64_t ParamFlagsOf() {
    // The flags follow from the C++ type: float gives Parm, float& adds OutParm, and const Name&
    // adds OutParm, ConstParm and ReferenceParm.
    if constexpr (std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>)
        return PropertyFlags::Parm | PropertyFlags::OutParm;
    else if constexpr (std::is_lvalue_reference_v<A>)
        return PropertyFlags::Parm | PropertyFlags::OutParm | PropertyFlags::ConstParm | PropertyFlags::ReferenceParm;
    else
        return PropertyFlags::Parm;
}

template <class R, class... A>
std::vector<FunctionParam> MakeParams(std::initializer_list<const char*> names) {
    std::vector<FunctionParam> params;
    const char* const* name = names.begin();
    // The fold below advances name once per parameter, from left to right, so the counts have to
    // agree or names would be read past the list.
    VESKA_CHECK_TEXT(names.size() == sizeof...(A), "parameter name count differs from the signature");
    ((params.push_back({Name(*name++), &TypeOf<std::remove_cvref_t<A>>(), ParamFlagsOf<A>()})), ...);
    // The result comes last, at index sizeof...(A), which is where Invoke stores it.
    if constexpr (!std::is_void_v<R>)
        params.push_back({Name("ReturnValue"), &TypeOf<R>(), PropertyFlags::Parm | PropertyFlags::OutParm | PropertyFlags::ReturnParm});
    return params;
}

template <class F>
struct MemberFunctionTraits;
template <class C, class R, class... A>
struct MemberFunctionTraits<R (C::*)(A...)> {
    using Owner = C;
    static constexpr bool IsConst = false;
    static std::vector<FunctionParam> MakeParams(std::initializer_list<const char*> names) { return detail::MakeParams<R, A...>(names); }
    template <auto Fn>
    static void Invoke(Object* object, ParamBlock& block) {
        C* self = static_cast<C*>(object);
        // Only the arguments are counted. A function with two arguments and a result uses slots 0
        // and 1 for input and slot 2 for the result, so its block needs three.
        VESKA_CHECK_TEXT(block.Count() >= sizeof...(A), "parameter block does not fit the function");
        // The index sequence pairs each argument type with its slot at compile time.
        [&]<size_t... I>(std::index_sequence<I...>) {
            if constexpr (std::is_void_v<R>) (self->*Fn)(ArgFromSlot<A>(block.At(I))...);
            else block.At(sizeof...(A)) = (self->*Fn)(ArgFromSlot<A>(block.At(I))...);
        }(std::index_sequence_for<A...>{});
    }
};
// Owner and MakeParams are inherited; IsConst and Invoke hide the base versions, and the call goes
// through a const pointer.
template <class C, class R, class... A>
struct MemberFunctionTraits<R (C::*)(A...) const> : MemberFunctionTraits<R (C::*)(A...)> {
    static constexpr bool IsConst = true;
    template <auto Fn>
    static void Invoke(Object* object, ParamBlock& block) {
        const C* self = static_cast<const C*>(object);
        VESKA_CHECK_TEXT(block.Count() >= sizeof...(A), "parameter block does not fit the function");
        [&]<size_t... I>(std::index_sequence<I...>) {
            if constexpr (std::is_void_v<R>) (self->*Fn)(ArgFromSlot<A>(block.At(I))...);
            else block.At(sizeof...(A)) = (self->*Fn)(ArgFromSlot<A>(block.At(I))...);
        }(std::index_sequence_for<A...>{});
    }
};

// The call adapter of one member function: unpacks the block into its arguments, the result into the block.
template <auto Fn>
void Invoke(Object* object, ParamBlock& block) {
    // Each instantiation has the signature of NativeInvoker, so its address can be stored in a
    // Function.
    MemberFunctionTraits<decltype(Fn)>::template Invoke<Fn>(object, block);
}

// True for const references too, unlike FunctionParam::IsOut.
template <class A>
constexpr bool IsOutArg = std::is_lvalue_reference_v<A>;

}  // namespace detail

}  // namespace veska

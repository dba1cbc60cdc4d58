/*
 * Builds a parameter block from a function's signature, with one default value per parameter, and
 * finds its slots by name.
 */
#include "engine/object/Function.h"

namespace veska {

ParamBlock::ParamBlock(const Function& function) : function_(&function) {
    values_.reserve(function.Params().size());
    for (const FunctionParam& p : function.Params()) values_.push_back(p.type->makeDefault());
}

int ParamBlock::IndexOf(Name name) const {
    // A default-constructed block has no function, so every name is unknown to it.
    if (!function_) return -1;
    const auto& params = function_->Params();
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace veska

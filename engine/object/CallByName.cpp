/*
 * Handles the parts of a call by name that need no template: warning about mistakes and storing
 * object pointers into parameters. The templates in the header call in here, and both report
 * functions go through FirstReport before they log.
 */
#include "engine/object/CallByName.h"

#include <set>
#include <tuple>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/object/Class.h"

namespace veska::call_detail {
namespace {
// A mistake in a call is the same every time the call runs: say it once.
bool FirstReport(const Object& target, Name function, Name param) {
    static std::set<std::tuple<const Class*, std::string, std::string>> reported;
    return reported.emplace(target.GetClass(), function.str(), param.str()).second;
}
std::string ClassNameOf(const Object& target) { return target.GetClass() ? target.GetClass()->GetName() : std::string("?"); }
}  // namespace

void ReportMissingFunction(const Object& target, Name function) {
    // The unnamed parameter fills the third part of the key, so a missing function is logged once
    // per class and function.
    if (!FirstReport(target, function, Name())) return;
    log::Write(log::Level::Warning, "LogObject",
               Printf("Call of %s on %s: the class %s has no such function", function.str().c_str(), target.GetPathName().c_str(),
                      ClassNameOf(target).c_str()));
}

void ReportBadArgument(const Object& target, const Function& function, Name param, const char* problem) {
    if (!FirstReport(target, function.GetFName(), param)) return;
    log::Write(log::Level::Warning, "LogObject",
               Printf("Argument %s of %s.%s %s; the call goes on with its default", param.str().c_str(), ClassNameOf(target).c_str(),
                      function.GetName().c_str(), problem));
}

// The caller has already checked index. False leaves the slot as it was.
bool SetObjectArgument(const Function& function, ParamBlock& block, int index, Object* value) {
    const TypeDesc& type = *function.Params()[static_cast<size_t>(index)].type;
    if (!type.setObject || !type.anyStorage) return false;
    // A null value skips the class check and is stored; a type without objectClass takes an object
    // of any class.
    if (value && type.objectClass && !value->IsA(type.objectClass())) return false;
    type.setObject(type.anyStorage(block.At(static_cast<size_t>(index))), value);
    return true;
}

}  // namespace veska::call_detail

/*
 * Holds the out-of-line part of the script operations: the reports for bad array indices, and
 * division that answers a zero divisor with a warning and 0 so that the caller carries on.
 */
#include "engine/core/ScriptOps.h"

#include <algorithm>

#include "engine/core/ScriptMessages.h"

namespace veska {
namespace script_detail {
namespace {
// The write and remove messages show the last valid index, 0 for an empty array.
int32_t LastValidIndex(int32_t length) { return std::max(length - 1, 0); }
}  // namespace

void ReportBadRead(int32_t index, int32_t length) {
    ScriptError("Attempted to access index %d from array of length %d!", index, length);
}

void ReportBadSet(int32_t index, int32_t length) {
    // Index 5 on an array of length 3 shows as [5/2], and on an empty one as [5/0].
    ScriptWarning("Attempted to set an invalid index on array [%d/%d]!", index, LastValidIndex(length));
}

void ReportBadRemove(int32_t index, int32_t length) {
    ScriptWarning("Attempted to remove an item from an invalid index from array [%d/%d]!", index,
                  LastValidIndex(length));
}
}  // namespace script_detail

int32_t DivideInt(int32_t a, int32_t b) {
    if (b == 0) {
        ScriptWarning("Divide by zero");
        return 0;
    }
    if (b == -1) return static_cast<int32_t>(-static_cast<int64_t>(a));  // INT32_MIN wraps to itself
    return a / b;
}

int32_t ModuloInt(int32_t a, int32_t b) {
    if (b == 0) {
        ScriptWarning("Modulo by zero");
        return 0;
    }
    // Any remainder by -1 is 0; answering here keeps INT32_MIN % -1, whose quotient overflows,
    // away from the operator.
    if (b == -1) return 0;
    return a % b;
}

float DivideFloat(float a, float b) {
    // Negative zero compares equal to 0.f, so it is caught too; a NaN divisor is not and gives
    // NaN.
    if (b == 0.f) {
        ScriptWarning("Divide by zero");
        return 0.f;
    }
    return a / b;
}

}  // namespace veska

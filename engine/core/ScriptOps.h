#pragma once
// Script library operations that report a script message and go on where native code would fail:
// array access out of range and division by zero. The texts and severities are the engine's:
// a bad read is an error, a bad write or removal and a division by zero are warnings.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace veska {

namespace script_detail {
void ReportBadRead(int32_t index, int32_t length);
void ReportBadSet(int32_t index, int32_t length);
void ReportBadRemove(int32_t index, int32_t length);
}  // namespace script_detail

template <typename T>
int32_t ArrayLength(const std::vector<T>& array) {
    return static_cast<int32_t>(array.size());
}

// -1 for an empty array.
template <typename T>
int32_t ArrayLastIndex(const std::vector<T>& array) {
    return ArrayLength(array) - 1;
}

template <typename T>
bool ArrayIsValidIndex(const std::vector<T>& array, int32_t index) {
    return index >= 0 && index < ArrayLength(array);
}

// A copy of the element, or a default value after the error
// "Attempted to access index %d from array of length %d!".
template <typename T>
T ArrayGet(const std::vector<T>& array, int32_t index) {
    if (ArrayIsValidIndex(array, index)) return array[static_cast<size_t>(index)];
    script_detail::ReportBadRead(index, ArrayLength(array));
    return T{};
}

// The element in place, or nullptr after the same error.
template <typename T>
T* ArrayGetRef(std::vector<T>& array, int32_t index) {
    if (ArrayIsValidIndex(array, index)) return &array[static_cast<size_t>(index)];
    script_detail::ReportBadRead(index, ArrayLength(array));
    return nullptr;
}
template <typename T>
const T* ArrayGetRef(const std::vector<T>& array, int32_t index) {
    return ArrayGetRef(const_cast<std::vector<T>&>(array), index);
}

// With sizeToFit a non-negative index past the end grows the array with default elements first.
// Otherwise an invalid index sets nothing and warns "Attempted to set an invalid index on array [%d/%d]!".
template <typename T>
void ArraySet(std::vector<T>& array, int32_t index, const T& item, bool sizeToFit) {
    if (!ArrayIsValidIndex(array, index)) {
        if (!sizeToFit || index < 0) {
            script_detail::ReportBadSet(index, ArrayLength(array));
            return;
        }
        array.resize(static_cast<size_t>(index) + 1);
    }
    array[static_cast<size_t>(index)] = item;
}

// The index of the new element.
template <typename T>
int32_t ArrayAdd(std::vector<T>& array, const T& item) {
    array.push_back(item);
    return ArrayLastIndex(array);
}

template <typename T>
void ArrayRemoveIndex(std::vector<T>& array, int32_t index) {
    if (!ArrayIsValidIndex(array, index)) {
        script_detail::ReportBadRemove(index, ArrayLength(array));
        return;
    }
    array.erase(array.begin() + index);
}

// Removes every element equal to `item`; true when there was one.
template <typename T>
bool ArrayRemoveItem(std::vector<T>& array, const T& item) {
    return std::erase(array, item) > 0;
}

// The first index holding `item`, or -1.
template <typename T>
int32_t ArrayFind(const std::vector<T>& array, const T& item) {
    auto it = std::find(array.begin(), array.end(), item);
    return it == array.end() ? -1 : static_cast<int32_t>(it - array.begin());
}

template <typename T>
bool ArrayContains(const std::vector<T>& array, const T& item) {
    return ArrayFind(array, item) >= 0;
}

template <typename T>
void ArrayClear(std::vector<T>& array) {
    array.clear();
}

// Truncating division; b == 0 warns "Divide by zero" and gives 0. INT32_MIN / -1 wraps to INT32_MIN.
int32_t DivideInt(int32_t a, int32_t b);
// Remainder with the sign of a; b == 0 warns "Modulo by zero" and gives 0. INT32_MIN % -1 is 0.
int32_t ModuloInt(int32_t a, int32_t b);
// b == 0 (either sign) warns "Divide by zero" and gives 0.
float DivideFloat(float a, float b);

}  // namespace veska

/*
 * Builds display texts as shared, immutable data and formats integers with optional digit
 * grouping. The factories fill in a kind and strings; a default Text holds no data, and the
 * accessors then answer with Kind::Empty and an empty string. Number texts are put together as
 * unsigned digits first, with the sign added last.
 */
#include "engine/core/Text.h"

#include <algorithm>

namespace veska {
namespace {
// The accessors return references, so the empty result needs a string that outlives the call.
const std::string& EmptyString() {
    static const std::string empty;
    return empty;
}
}  // namespace

Text Text::Localized(std::string textNamespace, std::string key, std::string source) {
    Text t;
    t.data_ = std::make_shared<const Data>(Data{Kind::Localized, std::move(textNamespace), std::move(key), std::move(source)});
    return t;
}

Text Text::FromString(std::string source) {
    Text t;
    t.data_ = std::make_shared<const Data>(Data{Kind::Plain, {}, {}, std::move(source)});
    return t;
}

Text Text::AsCultureInvariant(std::string source) {
    Text t;
    t.data_ = std::make_shared<const Data>(Data{Kind::CultureInvariant, {}, {}, std::move(source)});
    return t;
}

// An int32 has 1 to 10 digits, so these limits neither pad nor cut.
Text Text::AsNumber(int32_t value, bool useGrouping) { return AsNumber(value, useGrouping, 1, 324); }

Text Text::AsNumber(int32_t value, bool useGrouping, int32_t minIntegralDigits, int32_t maxIntegralDigits) {
    const size_t minDigits = static_cast<size_t>(std::max(minIntegralDigits, 1));
    const size_t maxDigits = static_cast<size_t>(std::max(maxIntegralDigits, 1));
    // The magnitude in 64 bits, so that INT32_MIN has one.
    std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : static_cast<int64_t>(value));
    if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    // Cutting comes after padding, so the maximum wins when the limits conflict: 42 with minimum 5
    // and maximum 3 becomes "00042", then "042".
    if (digits.size() > maxDigits) digits.erase(0, digits.size() - maxDigits);
    if (useGrouping) digits = GroupDigitString(digits);
    // The sign is added after the digit limits and grouping, so it counts towards neither:
    // -1234567 with a maximum of 4 gives "-4,567".
    return AsCultureInvariant(value < 0 ? "-" + digits : digits);
}

// A Text made from an empty string has data and keeps its kind, yet shows the same as a default
// one and compares equal to it.
const std::string& Text::ToString() const { return data_ ? data_->source : EmptyString(); }
Text::Kind Text::GetKind() const { return data_ ? data_->kind : Kind::Empty; }
const std::string& Text::Namespace() const { return data_ ? data_->ns : EmptyString(); }
const std::string& Text::Key() const { return data_ ? data_->key : EmptyString(); }

std::string GroupDigits(int64_t value) {
    // Unsigned, so that the lowest value has a magnitude too.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string out = GroupDigitString(std::to_string(magnitude));
    if (value < 0) out.insert(out.begin(), '-');
    return out;
}

std::string GroupDigitString(const std::string& digits) {
    std::string out;
    int count = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        // Counts digits from the right and puts a comma before the fourth, seventh and so on;
        // checking before the insert avoids a leading comma, so "123456" gives "123,456".
        if (count > 0 && count % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
        ++count;
    }
    return out;
}

}  // namespace veska

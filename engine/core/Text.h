#pragma once
// Localizable display text: a literal keeps its namespace, key and source string; other texts are
// plain (made from a string) or culture-invariant (numbers). The game ships one culture, so the
// display string is always the source string.
#include <cstdint>
#include <memory>
#include <string>

namespace veska {

class Text {
public:
    enum class Kind : uint8_t { Empty, Localized, Plain, CultureInvariant };

    Text() = default;
    static Text Localized(std::string textNamespace, std::string key, std::string source);
    static Text FromString(std::string source);
    static Text AsCultureInvariant(std::string source);
    // Integer to text; with grouping, thousands are separated by "," (the invariant culture).
    static Text AsNumber(int32_t value, bool useGrouping = true);
    // The script conversion: at least `minIntegralDigits` digits (zero-padded, the padding grouped
    // too) and at most `maxIntegralDigits` (the lowest ones kept); the sign stays in front. Digit
    // counts are taken as at least 1.
    static Text AsNumber(int32_t value, bool useGrouping, int32_t minIntegralDigits, int32_t maxIntegralDigits);

    const std::string& ToString() const;
    bool IsEmpty() const { return ToString().empty(); }
    Kind GetKind() const;
    const std::string& Namespace() const;
    const std::string& Key() const;
    bool IsLocalized() const { return GetKind() == Kind::Localized; }

    // Texts compare by what they show.
    friend bool operator==(const Text& a, const Text& b) { return a.ToString() == b.ToString(); }

private:
    struct Data {
        Kind kind;
        std::string ns, key, source;
    };
    std::shared_ptr<const Data> data_;
};

// "1234567" -> "1,234,567"; negative numbers keep their sign in front.
std::string GroupDigits(int64_t value);
// "1234567" -> "1,234,567": separators every three digits from the right of a string of digits.
std::string GroupDigitString(const std::string& digits);

}  // namespace veska

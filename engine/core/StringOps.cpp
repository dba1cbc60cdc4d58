/*
 * Splits strings at a delimiter and counts UTF-16 units directly from UTF-8 bytes, without
 * converting the text.
 */
#include "engine/core/StringOps.h"

namespace veska {

std::vector<std::string> ParseIntoArray(const std::string& source, const std::string& delimiter, bool cullEmpty) {
    std::vector<std::string> out;
    const auto add = [&](std::string piece) {
        if (!cullEmpty || !piece.empty()) out.push_back(std::move(piece));
    };
    if (delimiter.empty()) {
        add(source);
        return out;
    }
    size_t start = 0;
    for (size_t at = source.find(delimiter); at != std::string::npos; at = source.find(delimiter, start)) {
        add(source.substr(start, at - start));
        start = at + delimiter.size();
    }
    // The rest after the last delimiter is a piece too: "a,,b," gives "a", "", "b" and "", or just
    // "a" and "b" with cullEmpty.
    add(source.substr(start));
    return out;
}

int32_t Utf16Length(const std::string& utf8) {
    int32_t units = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray continuation byte.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        bool valid = length > 0 && i + length <= utf8.size();
        for (size_t k = 1; valid && k < length; ++k) valid = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
        // Steps over just the bad byte, so decoding resumes at the next one and the loop always
        // advances.
        if (!valid) length = 1;
        units += valid && length == 4 ? 2 : 1;
        i += length;
    }
    return units;
}

}  // namespace veska

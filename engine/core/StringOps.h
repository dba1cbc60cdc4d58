#pragma once
// String operations of the script library that need more than std::string gives: splitting at a
// delimiter and the length as scripts count it.
#include <cstdint>
#include <string>
#include <vector>

namespace veska {

// The pieces between occurrences of `delimiter` (matched case-sensitively, left to right), in
// order. With cullEmpty, empty pieces are dropped. An empty delimiter gives the whole string.
std::vector<std::string> ParseIntoArray(const std::string& source, const std::string& delimiter, bool cullEmpty);

// The length in UTF-16 code units, as the engine's strings store text: a character beyond the
// basic plane counts 2. Bytes that are not valid UTF-8 count 1 each.
int32_t Utf16Length(const std::string& utf8);

}  // namespace veska

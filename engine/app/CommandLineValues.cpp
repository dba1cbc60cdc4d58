/*
 * Turns command-line text into checked values. Both public parsers test length and characters
 * around the conversion and write their output last, so on false the caller's value is unchanged.
 */
#include "engine/app/CommandLineValues.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace veska {
namespace {
// A whole number of 1 to 5 digits, so that no conversion can overflow.
bool ParseSide(const std::string& text, int& side) {
    if (text.empty() || text.size() > 5) return false;
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    side = std::atoi(text.c_str());
    return side >= 1 && side <= kLargestPictureSide;
}
}  // namespace

bool ParseSeconds(const std::string& text, double& seconds) {
    // strtod alone would take "nan", "inf", hexadecimal and leading blanks.
    if (text.empty() || text.size() > 32) return false;
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != 'e' && c != 'E' && c != '+' && c != '-') return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // A leftover tail refuses text that converts only in part, such as "1.2.3", and "1e999" fails
    // as infinite.
    if (*end != '\0' || !std::isfinite(value) || value < 0.0 || value > kLongestRunSeconds) return false;
    seconds = value;
    return true;
}

bool ParsePictureSize(const std::string& text, IntPoint& size) {
    // Splits at the first x; in "1280x720x2" the second side becomes "720x2" and fails its digit
    // check.
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ParseSide(text.substr(0, x), w) || !ParseSide(text.substr(x + 1), h)) return false;
    size = {w, h};
    return true;
}

}  // namespace veska

/*
 * Holds the parts of the workstation screens that don't depend on the screen class: number
 * formatting, dependency and class reference lists, and ordered registration. Registrations are
 * first collected as name and callback pairs, then sorted or matched to a given list, and only
 * then run. Each run empties the collection, so it serves one batch at a time.
 */
#include "game/terminal_screens/WorkstationScreen.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Check.h"

#include "game/economy/CitizenSystem.h"
#include "game/economy/CreditSystem.h"
#include "game/module/Dependencies.h"
#include "game/player/FirstPersonCharacter.h"
#include "game/terminal_screens/TerminalA_UI.h"
#include "game/terminals/Terminal.h"

namespace veska::game::screen {

std::string EarnedCreditString(int32_t earned) {
    // The script's integer-to-string: digits and a leading minus sign, no separators.
    const std::string digits = std::to_string(earned);
    // The length test counts characters, not value: 9999 gives "+9999 CR", while 10000 gives
    // "+10000".
    return digits.size() < 5 ? "+" + digits + " CR" : "+" + digits;
}

// Nothing is put between prefix and number, so the prefix brings its own colon and space. It must
// not be null.
Text CounterText(const char* prefix, int32_t value) { return Text::AsCultureInvariant(prefix + std::to_string(value)); }

void AppendDependencies(std::vector<DependencyRecord>& out, int16_t workstationEntry, bool refersToScreenA) {
    // The default object creates the tree's panels, images, texts and buttons.
    game::AppendDependencies(out, {{53, Dep::Uses, 0},          {19, Dep::Type, 0},            {54, Dep::Uses, Dep::Creates},
                             {55, Dep::Uses, Dep::Creates}, {56, Dep::Uses, Dep::Creates}, {126, Dep::Uses, Dep::Creates},
                             {127, Dep::Uses, Dep::Creates}, {129, Dep::Uses, 0},           {57, Dep::Type, 0},
                             {88, Dep::Uses, 0},            {130, Dep::Type, 0},           {131, Dep::Uses, 0},
                             {15, Dep::Uses, 0},            {60, Dep::Uses, 0},            {61, Dep::Uses, 0},
                             {28, Dep::Uses, 0},            {20, Dep::Uses, 0},            {21, Dep::Uses, 0},
                             {62, Dep::Type, 0},            {8, Dep::Uses, 0},             {11, Dep::Uses, 0},
                             {29, Dep::Type, 0},            {71, Dep::Uses, 0},            {132, Dep::Uses, 0},
                             {63, Dep::Uses, 0},            {64, Dep::Uses, 0},            {workstationEntry, Dep::Uses, 0}});
    // Kept apart so that A's list ends with its workstation entry. The game:: qualifier selects
    // the outer function of the same name, not this one.
    if (refersToScreenA) game::AppendDependencies(out, {{137, Dep::Uses, 0}});
}

// Appends without looking for duplicates, so a second call on the same class would list everything
// twice.
void InitializeClass(DynamicClass& cls, Class* workstation, bool refersToScreenA) {
    cls.ReferencedConvertedFields.push_back(game::Terminal::StaticClass());
    cls.ReferencedConvertedFields.push_back(FirstPersonCharacter::StaticClass());
    cls.ReferencedConvertedFields.push_back(game::CreditSystem::StaticClass());
    cls.ReferencedConvertedFields.push_back(game::CitizenSystem::StaticClass());
    cls.ReferencedConvertedFields.push_back(workstation);
    if (refersToScreenA) cls.ReferencedConvertedFields.push_back(TerminalA_UI::StaticClass());
}

namespace {
// "Image_149" -> ("Image_", 149); a name without a trailing number keeps it whole, with -1.
std::pair<std::string_view, long> SplitTrailingNumber(std::string_view name) {
    // The returned prefix is a view into the caller's string, which must outlive the comparison.
    const size_t underscore = name.rfind('_');
    // A name ending in an underscore has to leave here: all_of accepts an empty range, and stol
    // would then throw on the empty string.
    if (underscore == std::string_view::npos || underscore + 1 == name.size()) return {name, -1};
    const std::string_view digits = name.substr(underscore + 1);
    // "ProgressBar_Stage1" leaves here, as "Stage1" is not all digits, and is compared as whole
    // text.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return {name, -1};
    return {name.substr(0, underscore + 1), std::stol(std::string(digits))};
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters, because tolower is undefined for negative values other
    // than EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

bool OrderedRegistrations::WidgetNameLess(const std::string& a, const std::string& b) {
    // Pairs compare the prefix first and the number only when prefixes are equal.
    return SplitTrailingNumber(a) < SplitTrailingNumber(b);
}

// Lower case is what puts the underscore before letters; in upper case "GETC" would precede
// "GET_".
bool OrderedRegistrations::FunctionNameLess(const std::string& a, const std::string& b) { return Lower(a) < Lower(b); }

void OrderedRegistrations::RegisterInOrder(const std::vector<std::string>& order) {
    for (const std::string& name : order) {
        auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
        // Checked before the iterator is used, since dereferencing end() is undefined.
        VESKA_CHECK_TEXT(entry != entries_.end(), "a screen registers a member it does not have");
        entry->add(entry->name.c_str());
    }
    // Also destroys the strings behind the name pointers just handed out, and drops entries the
    // order didn't name.
    entries_.clear();
}

void OrderedRegistrations::Register(bool (*less)(const std::string&, const std::string&)) {
    // Stable, so names that compare equal, such as two differing only in case among functions,
    // keep the order they were added in.
    std::stable_sort(entries_.begin(), entries_.end(), [less](const Entry& x, const Entry& y) { return less(x.name, y.name); });
    for (const Entry& e : entries_) e.add(e.name.c_str());
    entries_.clear();
}

}  // namespace veska::game::screen

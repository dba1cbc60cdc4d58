#include "game/terminal_screens/WorkstationScreen.h"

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
    return digits.size() < 5 ? "+" + digits + " CR" : "+" + digits;
}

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
    if (refersToScreenA) game::AppendDependencies(out, {{137, Dep::Uses, 0}});
}

void InitializeClass(DynamicClass& cls, Class* workstation, bool refersToScreenA) {
    cls.ReferencedConvertedFields.push_back(game::Terminal::StaticClass());
    cls.ReferencedConvertedFields.push_back(FirstPersonCharacter::StaticClass());
    cls.ReferencedConvertedFields.push_back(game::CreditSystem::StaticClass());
    cls.ReferencedConvertedFields.push_back(game::CitizenSystem::StaticClass());
    cls.ReferencedConvertedFields.push_back(workstation);
    if (refersToScreenA) cls.ReferencedConvertedFields.push_back(TerminalA_UI::StaticClass());
}

}  // namespace veska::game::screen

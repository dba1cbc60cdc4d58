/*
 * Carries out the title buttons for whichever screen passes itself and its TitleMenu, and keeps no
 * state of its own. The switches and the hover sound finish in one call. Quitting takes two passes
 * through TitleQuitSequence: the first starts a wait, the second ends the game.
 */
#include "game/menus/TitleMenuActions.h"

#include "engine/world/GameplayStatics.h"
#include "game/menus/Credits_MainMenu.h"
#include "game/menus/MenuActions.h"
#include "game/menus/Settings.h"
#include "game/menus/SubtitleRequest.h"

namespace veska::game {

void TitleNewGame(UserWidget& screen, const TitleMenu& menu) { SwitchScreenThenClick<SubtitleRequest>(screen, menu.screenClass, menu.clickCue); }
void TitleSettings(UserWidget& screen, const TitleMenu& menu) { SwitchScreenThenClick<Settings>(screen, menu.screenClass, menu.clickCue); }
void TitleCredits(UserWidget& screen, const TitleMenu& menu) { SwitchScreenThenClick<Credits_MainMenu>(screen, menu.screenClass, menu.clickCue); }

void TitleHover(UserWidget& screen, const TitleMenu& menu) { PlayMenuSound(screen, menu.screenClass, menu.hoverCue); }

void TitleQuitSequence(UserWidget& screen, const TitleMenu& menu, int32_t entryPoint) {
    switch (entryPoint) {
        case kTitleQuitClicked:
            PlayMenuSound(screen, menu.screenClass, menu.clickCue);
            // The wait resumes in menu.eventGraph with entry 11, so that graph must pass the
            // number back to this function.
            StartMenuLeaveDelay(screen, menu.eventGraph, kTitleQuitResume, menu.quitDelayId);
            break;
        // The screen may be off the viewport by now (another button was clicked): it still quits.
        case kTitleQuitResume: QuitGame(&screen, nullptr); break;
        default: break;
    }
}

}  // namespace veska::game

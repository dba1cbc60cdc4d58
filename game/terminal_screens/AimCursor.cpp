/*
 * Places an in-world screen's cursor from the player's interaction component. Nothing is kept
 * between calls, so the cursor follows the aim only as long as a caller repeats them.
 */
#include "game/terminal_screens/AimCursor.h"

#include "engine/ui/CanvasPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetInteractionComponent.h"
#include "game/player/FirstPersonCharacter.h"

namespace veska::game {

void FollowAim(Image* cursor, FirstPersonCharacter* player) {
    auto* slot = cursor ? Cast<CanvasPanelSlot>(cursor->Slot.Get()) : nullptr;
    Vector2D point{0.f, 0.f};
    if (player)
        if (WidgetInteractionComponent* pointer = player->WidgetInteraction.Get()) point = pointer->Get2DHitLocation();
    if (slot) slot->SetPosition(point);
}

}  // namespace veska::game

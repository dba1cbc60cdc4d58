#pragma once
// Turns the player's view until its widget-interaction pointer, which hangs off the camera, meets a
// point of an in-world screen (widget units); `frame` runs one engine frame, and a few rounds settle it.
#include "engine/ui/WidgetComponent.h"
#include "engine/ui/WidgetInteractionComponent.h"
#include "engine/world/PlayerController.h"
#include "game/player/FirstPersonCharacter.h"

namespace veska::test {

template <class Frame>
void AimAtWidgetPoint(game::FirstPersonCharacter& player, WidgetComponent& screen, Vector2D widgetPoint, Frame frame) {
    auto* controller = Cast<PlayerController>(player.GetController());
    const Vector target = screen.GetWorldLocationOfWidgetPoint(widgetPoint);
    for (int round = 0; round < 8; ++round) {
        controller->SetControlRotation((target - player.WidgetInteraction->K2_GetComponentLocation()).Rotation());
        frame();
    }
}

}  // namespace veska::test

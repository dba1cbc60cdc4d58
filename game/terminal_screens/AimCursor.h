#pragma once
// The aim cursor of the in-world screens: the cursor image's canvas slot goes to the point where
// the player's interaction ray last hit a widget, in that widget's units, or to (0, 0) without a
// player or interaction component. An image outside a canvas panel stays where it is.
namespace veska {
class Image;
}

namespace veska::game {

class FirstPersonCharacter;

void FollowAim(Image* cursor, FirstPersonCharacter* player);

}  // namespace veska::game

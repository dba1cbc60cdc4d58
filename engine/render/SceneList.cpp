/*
 * Resets camera and drawables for a new frame, keeping sky and ground colours.
 */
#include "engine/render/SceneList.h"

namespace veska {

void SceneList::Clear() {
    hasCamera = false;
    camera = SceneCamera();
    shapes.clear();
    screens.clear();
    lines.clear();
}

}  // namespace veska

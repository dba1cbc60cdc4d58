#pragma once
// The game instance: made once per run from the configured class, kept across level changes.
#include "engine/object/Registration.h"

namespace veska {

class GameInstance : public Object {
    VESKA_CLASS(GameInstance, Object)
};

}  // namespace veska

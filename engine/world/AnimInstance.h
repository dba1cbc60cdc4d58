#pragma once
// The animation instance of a skeletal mesh: updated once per frame by its mesh component.
#include "engine/object/Registration.h"

namespace veska {

class AnimInstance : public Object {
    VESKA_CLASS(AnimInstance, Object)
};

}  // namespace veska

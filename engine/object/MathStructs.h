#pragma once
// Reflection of the engine's maths value types, so that they can be members, parameters and struct
// fields ("/Script/CoreUObject.Vector" and friends, as the engine names them).
#include "engine/core/Math.h"
#include "engine/core/Timespan.h"
#include "engine/object/Struct.h"

namespace veska {

ScriptStruct* StaticStructOf(const Vector&);
ScriptStruct* StaticStructOf(const Vector2D&);
ScriptStruct* StaticStructOf(const IntPoint&);
ScriptStruct* StaticStructOf(const IntVector&);
ScriptStruct* StaticStructOf(const Rotator&);
ScriptStruct* StaticStructOf(const Transform&);
ScriptStruct* StaticStructOf(const LinearColor&);
ScriptStruct* StaticStructOf(const Color&);
ScriptStruct* StaticStructOf(const Timespan&);

}  // namespace veska

#pragma once
// Reflected values as short readable text, for logs and dumps: 12, 0.5, true, "text",
// JobType::NewEnumerator1, /Game/Level.Actor, {Target=3, Achieved=false}, [1, 2].
#include <string>

#include "engine/object/TypeInfo.h"

namespace veska {

std::string ValueToText(const TypeDesc& type, const void* value);

}  // namespace veska

#pragma once
// The job of a workstation and the branch of the upgrade console.
#include <cstdint>

#include "engine/object/Enum.h"

namespace veska::game {

enum class JobType : uint8_t { Uniform, Ration, Artillery, JobType_MAX };

// The registered enum object ("/Game/Blueprints/Upgrades/JobType.JobType"), built on first call.
Enum* StaticEnumOf(JobType);

}  // namespace veska::game

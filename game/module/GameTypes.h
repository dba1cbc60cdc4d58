#pragma once
// The module's shared types: its user enums and structs, the asset table and the dependency helpers.
#include "game/module/AchievementType.h"
#include "game/module/Dependencies.h"
#include "game/module/JobType.h"
#include "game/module/NativizedAssets.h"
#include "game/module/TerminalUnlocks.h"
#include "game/module/UpgradeType.h"
#include "game/module/VESKA_PowerState.h"

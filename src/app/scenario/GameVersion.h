#pragma once
// The game's version as the recorder stores it (data/GameVersion.h).
#include "data/GameVersion.h"

namespace app {

inline constexpr const char* kGameVersion = kCafeVersion;

}  // namespace app

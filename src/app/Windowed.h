#pragma once
// The game in its SDL2 window: opens it, boots the game, runs frames at the target frame rate
// until the player quits (or --frames N have run), and saves --screenshot on the way out.
#include "app/lib/CommandLine.h"

namespace app {

// Exit codes of a windowed run.
inline constexpr int kNoDisplay = 3;
inline constexpr int kScreenshotFailed = 1;

// 0 when the game ran and quit; kNoDisplay (after one message on stderr) when no window could be
// opened, in which case the game never started; kScreenshotFailed when the screenshot could not
// be saved.
int RunWindowed(const Options& options);

}  // namespace app

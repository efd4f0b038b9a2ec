#pragma once
// The game's start-up hooks, in the order the game relies on:
//   before the first scene exists: the game service (configuration, progress, day change) and
//   the persistent event pump;
//   after the start scene has loaded: the stored-format version and the "en-US" conventions for
//   numbers and dates (the device's conventions are used only while the progress is read).
namespace app {

inline constexpr const char* kStartScene = "Start";

void AddStartupHooks();

}  // namespace app

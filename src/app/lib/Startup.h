#pragma once
// The game's start-up hooks, in the order the game relies on:
//   before the first scene exists: the game service (configuration, progress, day change) and
//   the persistent event pump;
//   after the start scene has loaded: the stored-format version and the "en-US" conventions for
//   numbers and dates (the device's conventions are used only while the progress is read).
#include <string>
#include <string_view>

namespace app {

inline constexpr const char* kStartScene = "Start";

void AddStartupHooks();

// Plays in `wanted` (a language name such as "Russian", or a locale such as "ru" or "de_DE"):
// it becomes the device language and the current one. False, with a message in `error`, when
// the assets have no table for it.
bool ChooseLanguage(std::string_view wanted, std::string& error);

}  // namespace app

#pragma once
// The preferences as a JSON object of key -> int or text, read from the store's file and set
// into the store. The store itself cannot list its keys, so whoever needs all of them (the state
// dump, a recording's initial preferences) saves the store and reads its file.
#include <filesystem>

#include <nlohmann/json.hpp>

namespace app::scenario {

// The file's keys that hold an int or a text, as the store reads them (PrefsText.h), in the
// file's order; {} when the file is missing, is not a regular file of at most kJsonMaxFileBytes
// or does not read as a preferences file.
nlohmann::ordered_json ReadPrefsFile(const std::filesystem::path& file);

// Sets every key of `prefs` (ints and texts; anything else is skipped) into the store.
void SetPrefs(const nlohmann::ordered_json& prefs);

}  // namespace app::scenario

#pragma once
// The player's preferences: text and int values by key, kept as one JSON object in a file
// (normally <data dir>/prefs.json).
//
// Writing. Set*, DeleteKey and DeleteAll change the store in memory only and mark it dirty.
// Save writes the whole store at once, atomically (AtomicFile.h: a temp file beside the target,
// "prefs.json.tmp", fsync, rename over the target, fsync of the folder). A crash at any point
// leaves either the old file or the new one, never a mix; a temp file left by a crash is simply
// overwritten by the next Save and never read. Nothing is written when the process ends: the app
// calls Save after each game save and once at exit.
//
// Reading. UseFile loads the file at once, in one pass without a JSON tree (PrefsText.h), so
// a store of many keys loads in n log n time. A missing file is an empty store, silently. Only a
// regular file of at most kJsonMaxFileBytes (JsonLimits.h) is read: a folder, a FIFO, a device
// (or a link to one) or a larger file is not opened for reading, so start-up neither waits nor
// reads without end. A file that cannot be read, is empty, is not JSON, nests deeper than
// kJsonMaxDepth or does not hold a JSON object gives an empty store; values that are neither text
// nor an int are dropped while the others are kept. Either way one warning names the file and the
// fault (at most a dozen dropped keys are named), and the first Save first keeps the bad file as
// "<file>.broken" (replacing an older one) so its content survives being overwritten: a regular
// file is copied there, anything else is moved there whole.
//
// Types. A key holds either a text or an int. GetInt of a key that holds a text returns the
// default, and so does GetString of a key that holds an int. Texts are UTF-8; invalid bytes are
// stored as U+FFFD.
//
// Main thread only. Initial state (and after a reset): in memory and empty.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
 public:
  // Backs the store by this file and loads it now. Unsaved changes of the previous store are
  // dropped.
  static void UseFile(const std::filesystem::path& file);
  // An empty store that is never written; Save then does nothing and succeeds.
  static void UseMemory();

  static std::string GetString(std::string_view key, std::string_view def = "");
  static void SetString(std::string_view key, std::string_view value);
  static int GetInt(std::string_view key, int def = 0);
  static void SetInt(std::string_view key, int value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the store when it has changed since the last load or Save. False (and one error
  // line) when the file could not be written; the store stays dirty so a later Save retries.
  static bool Save();
};

}  // namespace engine

// Harness: the preferences file, as the player's disk may hold it. Prefs::UseFile must keep
// exactly what the one-pass reader reads (PrefsText.h), and a Save and a second UseFile must give
// the same store back.
#include <filesystem>
#include <variant>

#include "FuzzHarness.h"
#include "platform/Prefs.h"
#include "platform/PrefsText.h"

namespace {

// The input may hold this key too, so CheckStore skips it: SetInt overwrites whatever the file
// gave it.
constexpr const char* kAdded = "fuzz: added";

void CheckStore(const engine::PrefsText& read, const char* when) {
  for (const auto& [key, value] : read.values) {
    if (key == kAdded) continue;
    if (const int* number = std::get_if<int>(&value)) {
      if (!engine::Prefs::HasKey(key) || engine::Prefs::GetInt(key, *number + 1) != *number)
        fuzz::Finding(std::string("the int of a key is lost ") + when);
    } else if (engine::Prefs::GetString(key, "\x01 none") != std::get<std::string>(value)) {
      fuzz::Finding(std::string("the text of a key is lost ") + when);
    }
  }
  // Keys the reader reports as dropped must be absent from the store as well.
  for (const std::string& key : read.dropped)
    if (key != kAdded && engine::Prefs::HasKey(key)) fuzz::Finding(std::string("a dropped key is kept ") + when);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (fuzz::QuietLog(), true);
  (void)quiet;
  const std::string_view text = fuzz::Text(data, size);
  const std::filesystem::path folder = fuzz::ScratchFolder() / "prefs";
  // The scratch folder lasts for the whole process, so what an earlier input saved must go first.
  std::filesystem::remove_all(folder);
  fuzz::WriteFile(folder / "prefs.json", text);

  engine::PrefsText read;
  std::string error;
  // Text that fails to read counts as an empty store, and anything read before the failure is
  // discarded.
  if (!engine::ReadPrefsText(text, read, error)) read = engine::PrefsText{};
  engine::Prefs::UseFile(folder / "prefs.json");
  CheckStore(read, "on loading");
  // Gives the save a key to carry even when the input yielded none.
  engine::Prefs::SetInt(kAdded, 1);
  if (!engine::Prefs::Save()) fuzz::Finding("the store cannot be saved");
  engine::Prefs::UseFile(folder / "prefs.json");
  // `read` still holds the parse of the original input, so the reloaded store is compared with
  // that and not with the first load.
  CheckStore(read, "after a save and a reload");
  if (engine::Prefs::GetInt(kAdded) != 1) fuzz::Finding("the key set before the save is lost");
  engine::Prefs::UseMemory();
  return 0;
}

/*
 * Keeps the ints and texts of a JSON object, both when reading the store's file and when setting
 * values into the store, with IsInt as the shared range test.
 */
#include "app/scenario/PrefsFile.h"

#include <limits>

#include "platform/FileText.h"
#include "platform/Prefs.h"

namespace app::scenario {
namespace {

bool IsInt(const nlohmann::ordered_json& value) {
  // Compared unsigned first: 18446744073709551615 would turn into -1 as a long long and pass as an
  // int.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  return value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
         value.get<long long>() <= std::numeric_limits<int>::max();
}

}  // namespace

nlohmann::ordered_json ReadPrefsFile(const std::filesystem::path& file) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  const auto text = engine::ReadFileText(file);
  if (!text) return out;
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // ends in the same {}.
  const auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (!json.is_object()) return out;
  for (const auto& [key, value] : json.items())
    if (value.is_string() || IsInt(value)) out[key] = value;
  return out;
}

void SetPrefs(const nlohmann::ordered_json& prefs) {
  for (const auto& [key, value] : prefs.items()) {
    if (value.is_string()) engine::Prefs::SetString(key, value.get<std::string>());
    else if (IsInt(value)) engine::Prefs::SetInt(key, value.get<int>());
  }
}

}  // namespace app::scenario

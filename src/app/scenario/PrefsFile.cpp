#include "app/scenario/PrefsFile.h"

#include <limits>
#include <variant>
#include <vector>

#include "platform/JsonLimits.h"
#include "platform/Prefs.h"
#include "platform/PrefsText.h"

namespace app::scenario {
namespace {

using Json = nlohmann::ordered_json;

bool IsInt(const Json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  return value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
         value.get<long long>() <= std::numeric_limits<int>::max();
}

}  // namespace

nlohmann::ordered_json ReadPrefsFile(const std::filesystem::path& file) {
  Json out = Json::object();
  std::string text, error;
  engine::PrefsText content;
  if (!engine::ReadBoundedFile(file, engine::kJsonMaxFileBytes, text, error) ||
      !engine::ReadPrefsText(text, content, error))
    return out;
  // The reader gives each key once, so the members are appended as they are: adding them one by
  // one would look each up among those before it, quadratic for a store of many keys.
  std::vector<std::pair<const std::string, Json>>& members = out.get_ref<Json::object_t&>();
  members.reserve(content.values.size());
  for (auto& [key, value] : content.values)
    members.emplace_back(std::move(key), std::visit([](auto& v) { return Json(std::move(v)); }, value));
  return out;
}

void SetPrefs(const nlohmann::ordered_json& prefs) {
  for (const auto& [key, value] : prefs.items()) {
    if (value.is_string()) engine::Prefs::SetString(key, value.get<std::string>());
    else if (IsInt(value)) engine::Prefs::SetInt(key, value.get<int>());
  }
}

}  // namespace app::scenario

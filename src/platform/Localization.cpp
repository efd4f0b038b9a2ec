/*
 * Looks up texts in one JSON table per language and keeps the current table in a single shared
 * state. Translate goes through CurrentTable, which reads the asset on first use and again when
 * the resource root has changed. Switching languages checks the name, reads the new table, and
 * only then replaces language, table and root together before calling the listeners. The device
 * language comes from an override or the environment and does not change the current language by
 * itself.
 */
#include "platform/Localization.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/ResetHooks.h"
#include "platform/Resources.h"

namespace engine {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct LocalizationState {
  std::string language = "English";
  // The current language's table, read on first use from the resource root it names.
  std::optional<Table> table;
  std::filesystem::path tableRoot;
  std::string deviceOverride;
  std::map<int, Localization::ChangeListener> listeners;
  int nextListenerId = 1;
  // "language\nterm" of every text asked for and not found, warned about once.
  std::set<std::string> missing;
};

LocalizationState& State() {
  static LocalizationState state;
  // The static initializer registers the hook once, on the first call. A reset assigns over the
  // same object, so references to the state stay valid while language, table, listeners and warned
  // terms start over.
  static const bool hooked = (AddResetHook([] { state = LocalizationState{}; }), true);
  (void)hooked;
  return state;
}

std::string TableAsset(std::string_view language) {
  return "localisation/" + std::string(language);
}

// A language is a plain name, never a path into other assets.
bool IsLanguageName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != ' ')
      return false;
  return true;
}

std::optional<Table> ReadTable(std::string_view language) {
  nlohmann::ordered_json json;
  if (!Resources::LoadJson(TableAsset(language), json)) return std::nullopt;
  if (!json.is_object()) {
    Log::Error("Localization: the " + std::string(language) + " table is not a JSON object");
    return std::nullopt;
  }
  Table table;
  // Terms whose value is not a string are gathered here, so a faulty table gives one warning
  // naming them all, and its proper texts still load.
  std::string skipped;
  for (const auto& [term, text] : json.items()) {
    if (text.is_string())
      table.emplace(term, text.get<std::string>());
    else
      skipped += (skipped.empty() ? "" : ", ") + term;
  }
  if (!skipped.empty())
    Log::Warning("Localization: " + std::string(language) + " terms that are not texts: " + skipped);
  return table;
}

const Table& CurrentTable() {
  LocalizationState& state = State();
  if (!state.table || state.tableRoot != Resources::Root()) {
    // A table that cannot be read is stored as an empty one. The optional is then set, so later
    // lookups do not read the asset again until the root changes.
    state.table = ReadTable(state.language).value_or(Table{});
    state.tableRoot = Resources::Root();
  }
  return *state.table;
}

}  // namespace

std::string Localization::Translate(std::string_view term) {
  const Table& table = CurrentTable();
  auto it = table.find(term);
  if (it != table.end()) return it->second;
  // Once per language and term: a text the assets lack is one line, not one per frame.
  LocalizationState& state = State();
  // insert reports true only for a new key, which limits the warning to the first miss. The
  // language is part of the key, so the same term is reported again under another language. An
  // empty term gives the empty text silently.
  if (!term.empty() && state.missing.insert(state.language + "\n" + std::string(term)).second)
    Log::Warning("Localization: no " + state.language + " text for \"" + std::string(term) + "\"");
  return std::string();
}

const std::string& Localization::CurrentLanguage() { return State().language; }

void Localization::CurrentLanguage(std::string_view name) {
  LocalizationState& state = State();
  if (name == state.language) return;
  if (!HasLanguage(name)) {
    Log::Warning("Localization: unknown language \"" + std::string(name) + "\"; keeping " +
                 state.language);
    return;
  }
  // Read into a local first: if the table turns out unusable, the current language and its table
  // are still untouched.
  std::optional<Table> table = ReadTable(name);
  if (!table) {
    Log::Warning("Localization: the " + std::string(name) + " table cannot be used; keeping " +
                 state.language);
    return;
  }
  state.language = std::string(name);
  state.table = std::move(table);
  state.tableRoot = Resources::Root();
  // A listener may add or remove listeners: call those present now that are still present.
  std::vector<int> ids;
  // The map is ordered by id and ids grow, so listeners are called in the order they were added.
  for (const auto& entry : state.listeners) ids.push_back(entry.first);
  for (int id : ids) {
    auto it = state.listeners.find(id);
    if (it == state.listeners.end()) continue;
    ChangeListener listener = it->second;  // survives the listener removing itself
    listener();
  }
}

bool Localization::HasLanguage(std::string_view name) {
  // The name check comes first so that a name with a dot or slash never becomes an asset path.
  // Only the presence of the text is tested here; whether it parses to an object shows in
  // ReadTable.
  return IsLanguageName(name) && Resources::LoadText(TableAsset(name)).has_value();
}

std::string Localization::DeviceLanguage() {
  const LocalizationState& state = State();
  if (!state.deviceOverride.empty()) return state.deviceOverride;
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset, and the next one is tried.
    if (value && *value) return LanguageFromLocale(value);
  }
  return LanguageFromLocale("");
}

void Localization::DeviceLanguage(std::string name) { State().deviceOverride = std::move(name); }

// For "pt_BR.UTF-8" the code is cut at the underscore to "pt", giving "Portuguese"; "ru:en" is
// first cut to "ru", giving "Russian". "C" and the empty text match no entry and give "English".
std::string Localization::LanguageFromLocale(std::string_view locale) {
  static const std::map<std::string, std::string, std::less<>> kLanguages = {
      {"de", "German"},  {"en", "English"},    {"es", "Spanish"}, {"fr", "French"},
      {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},  {"nl", "Dutch"},
      {"pl", "Polish"},  {"pt", "Portuguese"}, {"ru", "Russian"}, {"tr", "Turkish"},
      {"uk", "Ukrainian"}, {"zh", "Chinese"},
  };
  // The first entry of a LANGUAGE list; then language[_REGION][.codeset][@modifier].
  locale = locale.substr(0, locale.find(':'));
  std::string code(locale.substr(0, locale.find_first_of("_-.@")));
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto it = kLanguages.find(code);
  return it == kLanguages.end() ? "English" : it->second;
}

int Localization::AddChangeListener(ChangeListener listener) {
  LocalizationState& state = State();
  const int id = state.nextListenerId++;
  state.listeners.emplace(id, std::move(listener));
  return id;
}

void Localization::RemoveChangeListener(int id) { State().listeners.erase(id); }

}  // namespace engine

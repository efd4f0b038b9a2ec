#include "platform/Prefs.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <system_error>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/AtomicFile.h"
#include "platform/JsonLimits.h"
#include "platform/Log.h"
#include "platform/PrefsText.h"
#include "platform/ResetHooks.h"
#include "platform/TextExcerpt.h"
#include "platform/Utf8.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = PrefsValue;

struct PrefsState {
  std::optional<fs::path> file;  // none: in memory, never written
  std::map<std::string, Value, std::less<>> values;
  bool dirty = false;
  // The file on disk could not be read as a whole: rescue it before the first Save replaces it.
  bool rescueBadFile = false;
};

PrefsState& State() {
  static PrefsState state;
  static const bool hooked = (AddResetHook([] { state = PrefsState{}; }), true);
  (void)hooked;
  return state;
}

fs::path WithSuffix(const fs::path& file, const char* suffix) {
  fs::path out = file;
  out += suffix;
  return out;
}

// Keeps the content of an unreadable preferences file as "<file>.broken": a copy of a regular
// file (the original stays in place until the next write replaces it); anything else (a folder,
// a FIFO, a device or a link to one, a file too large to copy) is moved aside whole.
bool RescueBadFile(const fs::path& file, std::string& error) {
  const fs::path broken = WithSuffix(file, ".broken");
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(file, ec))) return true;  // gone meanwhile: nothing to keep
  std::string content, unread;
  if (fs::is_regular_file(fs::status(file, ec)) &&
      ReadBoundedFile(file, kJsonMaxFileBytes, content, unread))
    return WriteFileAtomically(broken, content, error);
  fs::remove_all(broken, ec);
  fs::rename(file, broken, ec);
  if (ec) error = "cannot move " + file.string() + " to " + broken.string() + ": " + ec.message();
  return !ec;
}

// The bytes each byte takes in a JSON string: '"', '\\' and the control characters are
// escaped, as \b \t \n \f \r or \u00xx.
constexpr std::array<unsigned char, 256> kEscapedLength = [] {
  std::array<unsigned char, 256> length{};
  for (size_t c = 0; c < length.size(); ++c) length[c] = c < 0x20 ? 6 : 1;
  for (const unsigned char c : {'"', '\\', '\b', '\t', '\n', '\f', '\r'}) length[c] = 2;
  return length;
}();

size_t EscapedLength(unsigned char c) { return kEscapedLength[c]; }

// Appends `text` as a JSON string, as the JSON library writes it: UTF-8 kept, '"', '\\' and
// control characters escaped. A text with invalid bytes is left to the library, which writes
// them as U+FFFD.
void AppendQuoted(std::string& out, std::string_view text) {
  size_t length = 2;
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      length += EscapedLength(static_cast<unsigned char>(text[i++]));
      continue;
    }
    const size_t sequence = Utf8SequenceLength(text.data() + i, text.data() + text.size());
    if (sequence == 0) {
      out += nlohmann::ordered_json(std::string(text))
                 .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
      return;
    }
    length += sequence;
    i += sequence;
  }

  static constexpr char kHex[] = "0123456789abcdef";
  const size_t start = out.size();
  out.resize(start + length);
  char* o = out.data() + start;
  *o++ = '"';
  for (const char byte : text) {
    const auto c = static_cast<unsigned char>(byte);
    if (EscapedLength(c) == 1) {
      *o++ = byte;
      continue;
    }
    *o++ = '\\';
    switch (c) {
      case '"': *o++ = '"'; break;
      case '\\': *o++ = '\\'; break;
      case '\b': *o++ = 'b'; break;
      case '\t': *o++ = 't'; break;
      case '\n': *o++ = 'n'; break;
      case '\f': *o++ = 'f'; break;
      case '\r': *o++ = 'r'; break;
      default:
        *o++ = 'u';
        *o++ = '0';
        *o++ = '0';
        *o++ = kHex[c >> 4];
        *o++ = kHex[c & 0xF];
    }
  }
  *o = '"';
}

// The store as one JSON object, two spaces of indent, one member a line; written directly, as
// the progress record alone is some 40 KB of text and the JSON library escapes byte by byte.
std::string Dump(const PrefsState& state) {
  if (state.values.empty()) return "{}\n";
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : state.values) {
    out += first ? "\n  " : ",\n  ";
    first = false;
    AppendQuoted(out, key);
    out += ": ";
    if (const int* number = std::get_if<int>(&value))
      out += std::to_string(*number);
    else
      AppendQuoted(out, std::get<std::string>(value));
  }
  out += "\n}\n";
  return out;
}

// "a, b, c": at most a dozen keys, each shortened, then how many more there are.
std::string KeyList(const std::vector<std::string>& keys) {
  constexpr std::size_t kShown = 12;
  std::string out;
  for (std::size_t i = 0; i < keys.size() && i < kShown; ++i)
    out += (i ? ", " : "") + TextExcerpt(keys[i]);
  if (keys.size() > kShown) out += " and " + std::to_string(keys.size() - kShown) + " more";
  return out;
}

// Loads the file into the state; returns the fault to warn about, or empty when all is well.
std::string Load(PrefsState& state, const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(fs::status(file, ec))) return {};
  state.rescueBadFile = true;  // until the content is known to be sound

  std::string text, error;
  if (!ReadBoundedFile(file, kJsonMaxFileBytes, text, error))
    return "cannot read " + file.string() + ": " + error;
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return file.string() + " is empty";

  PrefsText content;
  if (!ReadPrefsText(text, content, error)) return file.string() + " " + error;
  for (auto& [key, value] : content.values) state.values.insert_or_assign(std::move(key), std::move(value));
  if (!content.dropped.empty())
    return file.string() + ": dropped values that are neither text nor int: " + KeyList(content.dropped);
  state.rescueBadFile = false;
  return {};
}

}  // namespace

void Prefs::UseFile(const std::filesystem::path& file) {
  PrefsState& state = State();
  state = PrefsState{};
  state.file = file;
  const std::string fault = Load(state, file);
  if (fault.empty()) return;
  const bool keptSome = !state.values.empty();
  Log::Warning("Prefs: " + fault + "; " +
               (keptSome ? "keeping the readable values" : "starting with no preferences") +
               "; the file will be kept as " + WithSuffix(file, ".broken").string());
}

void Prefs::UseMemory() { State() = PrefsState{}; }

std::string Prefs::GetString(std::string_view key, std::string_view def) {
  const auto& values = State().values;
  auto it = values.find(key);
  if (it != values.end())
    if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
  return std::string(def);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  PrefsState& state = State();
  auto it = state.values.find(key);
  if (it == state.values.end()) {
    state.values.emplace(std::string(key), Value{std::string(value)});
  } else if (auto* text = std::get_if<std::string>(&it->second)) {
    text->assign(value);  // reuses the text's storage: the progress record is rewritten often
  } else {
    it->second = std::string(value);
  }
  state.dirty = true;
}

int Prefs::GetInt(std::string_view key, int def) {
  const auto& values = State().values;
  auto it = values.find(key);
  if (it != values.end())
    if (const int* number = std::get_if<int>(&it->second)) return *number;
  return def;
}

void Prefs::SetInt(std::string_view key, int value) {
  PrefsState& state = State();
  state.values.insert_or_assign(std::string(key), Value{value});
  state.dirty = true;
}

bool Prefs::HasKey(std::string_view key) { return State().values.contains(key); }

void Prefs::DeleteKey(std::string_view key) {
  PrefsState& state = State();
  auto it = state.values.find(key);
  if (it == state.values.end()) return;
  state.values.erase(it);
  state.dirty = true;
}

void Prefs::DeleteAll() {
  PrefsState& state = State();
  state.values.clear();
  state.dirty = true;
}

bool Prefs::Save() {
  PrefsState& state = State();
  if (!state.file || !state.dirty) return true;
  std::string error;
  if (state.rescueBadFile && !RescueBadFile(*state.file, error)) {
    // Better to keep the old file than to lose what it held.
    Log::Error("Prefs: not saving " + state.file->string() + ": " + error);
    return false;
  }
  state.rescueBadFile = false;
  if (!WriteFileAtomically(*state.file, Dump(state), error)) {
    Log::Error("Prefs: " + error);
    return false;
  }
  state.dirty = false;
  return true;
}

}  // namespace engine

/*
 * Formats and parses dates and times in the layout of one of a fixed set of cultures, and chooses
 * the current culture. FormatGeneral and ParseGeneral walk the same pattern, one run of letters at
 * a time, copying or matching the other characters literally. Current caches its first choice, so
 * a device override has to be given before that first use to affect it; a reset clears both the
 * choice and the override.
 */
#include "platform/Culture.h"

#include <cctype>
#include <cstdlib>
#include <optional>

#include "platform/Log.h"
#include "platform/ResetHooks.h"

namespace engine {
namespace {

constexpr std::string_view kInvariant = "";

struct CultureState {
  const Culture* current = nullptr;  // null: not chosen yet, the device culture on first use
  std::string deviceOverride;
};

CultureState& State() {
  static CultureState state;
  // The comma expression turns the hook's registration into a static initialiser, so it happens
  // once however often State() is called.
  static const bool hooked = (AddResetHook([] { state = CultureState{}; }), true);
  (void)hooked;
  return state;
}

// A run of one pattern letter: "dd", "yyyy", "tt"...
struct Field {
  char letter;
  size_t width;
};

bool IsFieldLetter(char c) {
  return c == 'd' || c == 'M' || c == 'y' || c == 'h' || c == 'H' || c == 'm' || c == 's' ||
         c == 't';
}

// For "dd/MM/yyyy" and at = 3 the result is {'M', 2}. `at` must lie inside the pattern.
Field FieldAt(std::string_view pattern, size_t at) {
  size_t end = at;
  while (end < pattern.size() && pattern[end] == pattern[at]) ++end;
  return {pattern[at], end - at};
}

// minDigits pads but never cuts: 5 with 2 gives "05", 2024 with 1 gives "2024". The sign isn't
// counted, so -5 with 2 gives "-05".
void AppendNumber(std::string& out, long value, size_t minDigits) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (value < 0) out += '-';
  if (digits.size() < minDigits) out.append(minDigits - digits.size(), '0');
  out += digits;
}

// Reads `width` digits, or one or two when the field is a single letter.
std::optional<int> ReadNumber(std::string_view text, size_t& at, size_t width) {
  // Width 1 reads "7" or "12", and from "123" takes 12 and leaves the 3 for the next pattern
  // character to refuse. Width 2 refuses "7". `at` moves only on success.
  const size_t most = width == 1 ? 2 : width;
  size_t end = at;
  // The cast matters because isdigit is undefined for negative char values, which bytes above 127
  // can be.
  while (end < text.size() && end - at < most && std::isdigit(static_cast<unsigned char>(text[end])))
    ++end;
  if (end == at || (width > 1 && end - at != width)) return std::nullopt;
  int value = 0;
  for (size_t i = at; i < end; ++i) value = value * 10 + (text[i] - '0');
  at = end;
  return value;
}

std::string ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// The table is static, so the returned pointers stay valid for the whole run and can be cached.
// Names are compared exactly, including case.
const Culture* Culture::Find(std::string_view name) {
  static constexpr Culture kCultures[] = {
      {"en-US", "M/d/yyyy h:mm:ss tt", '.'},  {"en-GB", "dd/MM/yyyy HH:mm:ss", '.'},
      {"de-DE", "dd.MM.yyyy HH:mm:ss", ','},  {"fr-FR", "dd/MM/yyyy HH:mm:ss", ','},
      {"ru-RU", "dd.MM.yyyy H:mm:ss", ','},   {kInvariant, "MM/dd/yyyy HH:mm:ss", '.'},
  };
  for (const Culture& culture : kCultures)
    if (culture.name_ == name) return &culture;
  return nullptr;
}

const Culture& Culture::Current() {
  CultureState& state = State();
  // DeviceName returns names from NameFromLocale, which are all in Find's table, so the pointer is
  // not null when dereferenced. A new fallback there needs an entry in the table as well.
  if (!state.current) state.current = Find(DeviceName());
  return *state.current;
}

void Culture::Set(std::string_view name) {
  const Culture* culture = Find(name);
  if (!culture) {
    Log::Warning("Culture: unknown culture \"" + std::string(name) + "\"; using the invariant culture");
    culture = Find(kInvariant);
  }
  State().current = culture;
}

std::string Culture::DeviceName() {
  const CultureState& state = State();
  if (!state.deviceOverride.empty()) return NameFromLocale(state.deviceOverride);
  // Follows the POSIX order: LC_ALL overrides the category variable, which overrides LANG. A
  // variable set to an empty value counts as unset.
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return NameFromLocale(value);
  }
  return NameFromLocale("");
}

void Culture::DeviceName(std::string name) { State().deviceOverride = std::move(name); }

std::string Culture::NameFromLocale(std::string_view locale) {
  // language[_REGION][.codeset][@modifier]
  locale = locale.substr(0, locale.find_first_of(".@"));
  const size_t split = locale.find_first_of("_-");
  const std::string language = ToLower(locale.substr(0, split));
  const std::string region = split == std::string_view::npos ? "" : ToUpper(locale.substr(split + 1));
  // "de_AT.UTF-8" is cut to "de_AT" and gives "de-AT", which the table lacks, so the language
  // alone selects "de-DE". "en_GB" matches exactly, and "C" ends at the "en-US" default.
  const std::string exact = language + "-" + region;
  if (!language.empty() && !region.empty() && Find(exact)) return exact;
  if (language == "de") return "de-DE";
  if (language == "ru") return "ru-RU";
  if (language == "fr") return "fr-FR";
  return "en-US";
}

std::string Culture::FormatGeneral(LocalDateTime time) const {
  using namespace std::chrono;
  // floor rounds down for times before 1970 too, so the time of day left over is never negative.
  const local_days date = floor<days>(time);
  const year_month_day ymd{date};
  const hh_mm_ss<seconds> clock{time - date};
  const long hour = clock.hours().count();

  std::string out;
  for (size_t at = 0; at < pattern_.size();) {
    if (!IsFieldLetter(pattern_[at])) {
      out += pattern_[at++];
      continue;
    }
    const Field field = FieldAt(pattern_, at);
    at += field.width;
    switch (field.letter) {
      case 'd': AppendNumber(out, unsigned(ymd.day()), field.width); break;
      case 'M': AppendNumber(out, unsigned(ymd.month()), field.width); break;
      case 'y': AppendNumber(out, int(ymd.year()), field.width); break;
      case 'H': AppendNumber(out, hour, field.width); break;
      // On the 12-hour dial hours 0 and 12 both show as 12, and 13 shows as 1; the "tt" field
      // tells them apart.
      case 'h': AppendNumber(out, hour % 12 == 0 ? 12 : hour % 12, field.width); break;
      case 'm': AppendNumber(out, clock.minutes().count(), field.width); break;
      case 's': AppendNumber(out, clock.seconds().count(), field.width); break;
      case 't': out += hour < 12 ? "AM" : "PM"; break;
    }
  }
  return out;
}

bool Culture::ParseGeneral(std::string_view text, LocalDateTime& out) const {
  using namespace std::chrono;
  // hour starts at -1 so that a pattern without an hour field fails the range check below; day and
  // month left at 0 fail ymd.ok().
  int dayOf = 0, monthOf = 0, yearOf = 0, hour = -1, minute = 0, second = 0;
  std::optional<bool> afternoon;  // set by "tt"; then `hour` is on a 12-hour dial
  size_t pos = 0;
  for (size_t at = 0; at < pattern_.size();) {
    if (!IsFieldLetter(pattern_[at])) {
      if (pos >= text.size() || text[pos] != pattern_[at]) return false;
      ++pos;
      ++at;
      continue;
    }
    const Field field = FieldAt(pattern_, at);
    at += field.width;
    if (field.letter == 't') {
      // pos never passes the end of text, so substr cannot throw. The marker must be in upper
      // case.
      const std::string_view rest = text.substr(pos);
      if (rest.starts_with("AM")) afternoon = false;
      else if (rest.starts_with("PM")) afternoon = true;
      else return false;
      pos += 2;
      continue;
    }
    const std::optional<int> number = ReadNumber(text, pos, field.width);
    if (!number) return false;
    switch (field.letter) {
      case 'd': dayOf = *number; break;
      case 'M': monthOf = *number; break;
      case 'y': yearOf = *number; break;
      case 'h':
      case 'H': hour = *number; break;
      case 'm': minute = *number; break;
      case 's': second = *number; break;
    }
  }
  // Text left over after the pattern ends makes the whole parse fail.
  if (pos != text.size()) return false;

  if (afternoon) {
    if (hour < 1 || hour > 12) return false;
    // hour % 12 turns 12 into 0 first: 12 AM becomes 0, 12 PM becomes 12 and 3 PM becomes 15.
    hour = hour % 12 + (*afternoon ? 12 : 0);
  }
  // minute and second need no lower bound, since ReadNumber accepts digits alone and no sign.
  if (hour < 0 || hour > 23 || minute > 59 || second > 59 || yearOf < 1) return false;
  const year_month_day ymd{year{yearOf}, month{unsigned(monthOf)}, day{unsigned(dayOf)}};
  // Refuses dates the calendar lacks, such as 31 April or 29 February in a common year. `out` is
  // written only after this last check, so a failed parse leaves the caller's value as it was.
  if (!ymd.ok()) return false;
  out = local_days{ymd} + hours{hour} + minutes{minute} + seconds{second};
  return true;
}

}  // namespace engine

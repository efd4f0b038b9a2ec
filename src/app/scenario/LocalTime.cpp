/*
 * Converts between scenario text and clock values with fixed formats and no use of the locale.
 * Both parsers write `out` only on success, so a refused text leaves the caller's value alone.
 */
#include "app/scenario/LocalTime.h"

#include <charconv>
#include <cstdio>

namespace app::scenario {
namespace {

// Exactly `digits` decimal digits at `at`.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t digits, int& out) {
  if (at + digits > text.size()) return false;
  // Checked by hand because from_chars would accept a minus sign and would stop quietly at the
  // first other character.
  for (std::size_t i = at; i < at + digits; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  std::from_chars(text.data() + at, text.data() + at + digits, out);
  return true;
}

}  // namespace

bool ParseLocalTime(std::string_view text, engine::LocalDateTime& out) {
  using namespace std::chrono;
  // The length is tested first, which makes the fixed positions after it valid to read.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':')
    return false;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, mo) || !ReadDigits(text, 8, 2, d) ||
      !ReadDigits(text, 11, 2, h) || !ReadDigits(text, 14, 2, mi) || !ReadDigits(text, 17, 2, s))
    return false;
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // ok() knows the length of months and leap years, so 2026-02-30 is refused. So is a leap second,
  // 23:59:60.
  if (!date.ok() || h > 23 || mi > 59 || s > 59) return false;
  out = local_days{date} + hours{h} + minutes{mi} + seconds{s};
  return true;
}

std::string LocalTimeText(engine::LocalDateTime time) {
  using namespace std::chrono;
  // floor rounds towards the past, so a time before 1970 keeps its own day: one second before the
  // epoch is 1969-12-31T23:59:59.
  const local_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{time - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

bool ParseClockOffset(std::string_view text, std::chrono::seconds& out) {
  // Three characters are the least that leave a digit between the sign and the unit.
  if (text.size() < 3 || text.front() != '+') return false;
  long long count = 0;
  const char* begin = text.data() + 1;
  const char* unit = text.data() + text.size() - 1;
  auto [end, ec] = std::from_chars(begin, unit, count);
  // The number must reach right up to the unit, which refuses "+1.5h"; "+-3h" parses as -3 and
  // falls to the sign test.
  if (ec != std::errc() || end != unit || count < 0) return false;
  long long per = 0;
  switch (*unit) {
    case 'd': per = 86400; break;
    case 'h': per = 3600; break;
    case 'm': per = 60; break;
    case 's': per = 1; break;
    default: return false;
  }
  // A century is more than any scenario means; beyond it the count is a typing mistake.
  if (count > 36500LL * 86400 / per) return false;
  out = std::chrono::seconds(count * per);
  return true;
}

}  // namespace app::scenario

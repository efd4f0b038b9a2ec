#pragma once
// The game's shared text functions over translations and format strings.
//
// Formatting never throws: a malformed format (a translation typo, say) logs one error line and
// the format text is returned unchanged. Format rules: core/Format.h.
#include <string>
#include <string_view>

#include "core/Format.h"

class StringExt {
 public:
  // The term's translation in the current language; empty when there is none.
  static std::string Locale(std::string_view term);
  // The translation used as a format string: Locale("DayNumber", 3) with "Day {0}" is "Day 3".
  template <class First, class... Rest>
  static std::string Locale(std::string_view term, const First& first, const Rest&... rest) {
    return Format(Locale(term), first, rest...);
  }

  // Plain formatting: Format("{0}/{1}", 3, 10) is "3/10".
  template <class... Args>
  static std::string Format(std::string_view value, const Args&... args) {
    try {
      return ::Format::Apply(value, args...);
    } catch (const FormatError& error) {
      ReportFormatError(error);
      return std::string(value);
    }
  }
  // The same written into `out`, which keeps its room (for a text made again and again, such as a
  // log line): FormatTo(out, "{0}/{1}", 3, 10) leaves "3/10" in `out`.
  template <class... Args>
  static void FormatTo(std::string& out, std::string_view value, const Args&... args) {
    try {
      ::Format::ApplyTo(out, value, args...);
    } catch (const FormatError& error) {
      ReportFormatError(error);
      out.assign(value);
    }
  }

 private:
  static void ReportFormatError(const FormatError& error);
};

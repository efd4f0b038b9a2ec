#pragma once
// Formatting conventions for numbers and dates, by culture name.
//
// Known cultures and their general date-and-time form (short date + long time):
//   "en-US"  12/23/2026 9:05:07 AM      "en-GB"  23/12/2026 09:05:07
//   "de-DE"  23.12.2026 09:05:07        "fr-FR"  23/12/2026 09:05:07
//   "ru-RU"  23.12.2026 9:05:07         ""       12/23/2026 09:05:07   (invariant)
//
// At start the current culture is the device's (DeviceName()); the game switches to "en-US" once
// it has read what the device culture wrote. Main thread only. After a reset: the device culture
// again, read from the environment.
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace engine {

class Culture {
 public:
  static const Culture& Current();
  // Makes the named culture current; an unknown name logs a warning and selects the invariant
  // culture.
  static void Set(std::string_view name);

  // The device's culture name, from LC_ALL, LC_TIME or LANG (the first one set): "de_DE.UTF-8"
  // gives "de-DE". A known language in an unknown region gives that language's culture
  // ("de_AT" gives "de-DE"); anything else, "C" and "POSIX" included, gives "en-US".
  static std::string DeviceName();
  // Replaces what the environment says (tests): a locale or culture name ("de_DE.UTF-8",
  // "de-DE") read by the same rules. An empty name goes back to the environment.
  static void DeviceName(std::string name);
  // The culture name a POSIX locale name stands for, by the rules of DeviceName().
  static std::string NameFromLocale(std::string_view locale);

  // The culture of that name in the fixed table, or null.
  static const Culture* Find(std::string_view name);

  std::string_view Name() const { return name_; }
  char DecimalSeparator() const { return decimalSeparator_; }

  // Years 1 to 9999 round-trip through these two.
  std::string FormatGeneral(LocalDateTime time) const;
  // Reads exactly what FormatGeneral writes: every separator in place, day and hour with one or
  // two digits where FormatGeneral may write one, a real calendar date, fields in range and
  // nothing after the end. False leaves `out` unchanged.
  bool ParseGeneral(std::string_view text, LocalDateTime& out) const;

 private:
  constexpr Culture(std::string_view name, std::string_view pattern, char decimalSeparator)
      : name_(name), pattern_(pattern), decimalSeparator_(decimalSeparator) {}

  std::string_view name_;
  // Letters d, M, yyyy, h, H, mm, ss and tt as in the usual date patterns; anything else is
  // written and expected literally.
  std::string_view pattern_;
  char decimalSeparator_;
};

}  // namespace engine

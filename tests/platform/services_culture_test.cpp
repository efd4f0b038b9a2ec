/*
 * Checks how times are written and read back in each culture, which decimal separator it uses, and
 * how the starting culture is derived from the environment. The current culture is process-wide: a
 * test selects one with Set and then asks Current, and the reset hooks run by the fixture drop the
 * choice. Several tests loop over a table of cases, so a new culture or a new bad text takes just
 * one more row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Culture.h"
#include "services_fixture.h"

namespace {

using namespace std::chrono;
using engine::Culture;
using engine::LocalDateTime;
using engine::LogLevel;
using services_test::ScopedEnv;

// Builds a local time from calendar parts without checking them, so callers must pass a real day:
// 30 February 2026 would silently become 2 March.
LocalDateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
  return local_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s};
}

using CultureTest = services_test::ServicesTest;

// One time and its exact text in a culture. The test goes both ways, so the times have no fraction
// of a second, which the text could not carry.
struct Written {
  const char* culture;
  LocalDateTime time;
  const char* text;
};

TEST_F(CultureTest, GeneralFormRoundTrips) {
  const LocalDateTime morning = At(2026, 12, 23, 9, 5, 7);
  // The rows pick the edges: midnight is 12 AM and half past noon is 12:30 PM on the 12-hour dial,
  // nine o'clock is padded to 09 in de-DE but not in ru-RU, and year 1 is written 0001. The empty
  // name selects the invariant culture.
  const Written cases[] = {
      {"en-US", morning, "12/23/2026 9:05:07 AM"},
      {"en-US", At(2026, 1, 2, 0, 0, 0), "1/2/2026 12:00:00 AM"},
      {"en-US", At(2026, 1, 2, 12, 30, 0), "1/2/2026 12:30:00 PM"},
      {"en-US", At(2026, 7, 4, 23, 59, 59), "7/4/2026 11:59:59 PM"},
      {"de-DE", morning, "23.12.2026 09:05:07"},
      {"de-DE", At(2024, 2, 29, 0, 0, 0), "29.02.2024 00:00:00"},
      {"ru-RU", morning, "23.12.2026 9:05:07"},
      {"ru-RU", At(2026, 3, 8, 19, 0, 1), "08.03.2026 19:00:01"},
      {"en-GB", morning, "23/12/2026 09:05:07"},
      {"fr-FR", morning, "23/12/2026 09:05:07"},
      {"", morning, "12/23/2026 09:05:07"},
      {"", At(1, 1, 1, 0, 0, 0), "01/01/0001 00:00:00"},
      {"", At(9999, 12, 31, 23, 59, 59), "12/31/9999 23:59:59"},
  };
  for (const Written& c : cases) {
    Culture::Set(c.culture);
    EXPECT_EQ(Culture::Current().Name(), c.culture);
    EXPECT_EQ(Culture::Current().FormatGeneral(c.time), c.text) << c.culture;
    LocalDateTime parsed{};
    EXPECT_TRUE(Culture::Current().ParseGeneral(c.text, parsed)) << c.culture << " " << c.text;
    EXPECT_EQ(parsed, c.time) << c.culture << " " << c.text;
  }
  // Known names, the empty one included, are selected without a message.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CultureTest, ParseIsStrict) {
  // The texts stay close to a good one, so a reader that skips blanks, accepts a sign or checks
  // digits but not the calendar fails here. For example, 31.04.2026 has the right shape, but April
  // ends on the 30th.
  const std::pair<const char*, const char*> cases[] = {
      {"en-US", ""},
      {"en-US", "12/23/2026 9:05:07 AM "},   // trailing space
      {"en-US", " 12/23/2026 9:05:07 AM"},   // leading space
      {"en-US", "12/23/2026 9:05:07 AMX"},   // trailing garbage
      {"en-US", "12/23/2026 9:05:07"},       // no AM or PM
      {"en-US", "12/23/2026 9:05:07 am"},
      {"en-US", "12/23/2026 9:05"},          // cut short
      {"en-US", "2/30/2026 9:05:07 AM"},     // no such day
      {"en-US", "2/29/2026 9:05:07 AM"},     // not a leap year
      {"en-US", "13/1/2026 9:05:07 AM"},
      {"en-US", "0/1/2026 9:05:07 AM"},
      {"en-US", "123/1/2026 9:05:07 AM"},
      {"en-US", "12/23/26 9:05:07 AM"},      // two-digit year
      {"en-US", "12/23/20266 9:05:07 AM"},
      {"en-US", "12/23/0000 9:05:07 AM"},
      {"en-US", "12/23/2026 13:05:07 PM"},   // beyond the 12-hour dial
      {"en-US", "12/23/2026 0:05:07 AM"},
      {"en-US", "12/23/2026 9:5:07 AM"},     // minutes need two digits
      {"en-US", "12/23/2026 9:60:07 AM"},
      {"en-US", "12/23/2026 9:05:60 AM"},
      {"en-US", "12-23-2026 9:05:07 AM"},
      {"en-US", "23.12.2026 09:05:07"},      // another culture's form
      {"de-DE", "23.12.2026 9:05:07"},       // hours need two digits
      {"de-DE", "23/12/2026 09:05:07"},
      {"de-DE", "23.12.2026 24:00:00"},
      {"de-DE", "00.12.2026 09:05:07"},
      {"de-DE", "31.04.2026 09:05:07"},
      {"de-DE", "23.12.2026 09:05:07\n"},
      {"ru-RU", "23.12.2026 9:05:07 AM"},
      {"ru-RU", "23.12.2026 100:05:07"},
      {"ru-RU", "+3.12.2026 9:05:07"},
      {"", "12/23/2026 9:05:07 AM"},
      {"", "23/12/2026 09:05:07"},
  };
  // A time that no row contains. Getting it back shows that a refused text leaves the output
  // alone, so a caller can keep a default there.
  const LocalDateTime untouched = At(2000, 1, 1, 0, 0, 0);
  for (const auto& [culture, text] : cases) {
    Culture::Set(culture);
    LocalDateTime out = untouched;
    EXPECT_FALSE(Culture::Current().ParseGeneral(text, out)) << culture << " \"" << text << "\"";
    EXPECT_EQ(out, untouched);
  }
}

TEST_F(CultureTest, DecimalSeparator) {
  const std::pair<const char*, char> cases[] = {
      {"en-US", '.'}, {"en-GB", '.'}, {"", '.'}, {"de-DE", ','}, {"ru-RU", ','}, {"fr-FR", ','}};
  for (const auto& [culture, separator] : cases) {
    Culture::Set(culture);
    EXPECT_EQ(Culture::Current().DecimalSeparator(), separator) << culture;
  }
}

TEST_F(CultureTest, UnknownNameWarnsAndSelectsInvariant) {
  // Starting from de-DE shows that an unknown name does not keep the current culture but replaces
  // it with the invariant one.
  Culture::Set("de-DE");
  Culture::Set("es-ES");
  EXPECT_EQ(Culture::Current().Name(), "");
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            std::vector<std::string>{
                "Culture: unknown culture \"es-ES\"; using the invariant culture"});
}

TEST_F(CultureTest, NameFromLocale) {
  // The encoding or @ part is cut off and _ becomes -. Where the region has no culture of its own,
  // the language decides: de_AT gives de-DE and en_AU gives en-US. An unsupported language, C,
  // POSIX and an empty text end at en-US, not at the invariant culture.
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE.UTF-8", "de-DE"}, {"en_GB.UTF-8", "en-GB"}, {"ru_RU", "ru-RU"},
      {"fr_FR@euro", "fr-FR"},  {"en_US", "en-US"},       {"de-DE", "de-DE"},
      {"de_AT.UTF-8", "de-DE"}, {"ru", "ru-RU"},          {"en_AU", "en-US"},
      {"es_ES.UTF-8", "en-US"}, {"C", "en-US"},           {"C.UTF-8", "en-US"},
      {"POSIX", "en-US"},       {"", "en-US"},
  };
  for (const auto& [locale, name] : cases)
    EXPECT_EQ(Culture::NameFromLocale(locale), name) << locale;
}

TEST_F(CultureTest, StartsAsTheDeviceCulture) {
  // LC_ALL has to be unset because it would win over LC_TIME. LANG differs from LC_TIME to show
  // which of the two comes first.
  ScopedEnv all("LC_ALL", std::nullopt);
  ScopedEnv time("LC_TIME", "ru_RU.UTF-8");
  ScopedEnv lang("LANG", "de_DE.UTF-8");
  EXPECT_EQ(Culture::DeviceName(), "ru-RU");
  EXPECT_EQ(Culture::Current().Name(), "ru-RU");

  // What the device wrote is read back before the game moves to en-US.
  const std::string written = Culture::Current().FormatGeneral(At(2026, 12, 23, 9, 5, 7));
  Culture::Set("en-US");
  EXPECT_EQ(Culture::Current().Name(), "en-US");
  LocalDateTime parsed{};
  // The text is 23.12.2026 9:05:07, which en-US refuses, so it must be read under the culture that
  // wrote it.
  EXPECT_FALSE(Culture::Current().ParseGeneral(written, parsed));

  // The reset drops the en-US choice, so the current culture follows the device name again. The
  // name given on the next line lasts until the second reset, after which LC_TIME decides once
  // more.
  engine::RunResetHooks();
  Culture::DeviceName("de_DE.UTF-8");
  EXPECT_EQ(Culture::Current().Name(), "de-DE");
  engine::RunResetHooks();
  EXPECT_EQ(Culture::Current().Name(), "ru-RU");
}

TEST_F(CultureTest, LcAllWinsAndPosixMeansEnUs) {
  ScopedEnv all("LC_ALL", "POSIX");
  ScopedEnv time("LC_TIME", "ru_RU.UTF-8");
  EXPECT_EQ(Culture::DeviceName(), "en-US");
}

}  // namespace

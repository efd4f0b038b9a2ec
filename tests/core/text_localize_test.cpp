// The shared text functions: translations, translated format strings, colour tags.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/ColorExtension.h"
#include "core/Extensions.h"
#include "core/StringExt.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "support/HeadlessFixture.h"

namespace {

// An English term table in a folder of its own, made the resource root.
class TextTerms : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The test's name is part of the path, so different tests run side by side do not write to or
    // remove one another's folder.
    root_ = std::filesystem::temp_directory_path() /
            ("cafe_text_terms_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(root_ / "localisation");
    // The stream is a temporary: it is closed at the end of this statement, so the whole table is
    // written out before SetRoot points the resources at it.
    std::ofstream(root_ / "localisation" / "English.json") << R"({
      "DayNumber": "Day {0}",
      "Price": "{0:N0} coins, {1:F1} min",
      "Empty": "",
      "Broken": "Day {0",
      "Braces": "{{not a format}}"
    })";
    engine::Resources::SetRoot(root_);
  }
  void TearDown() override {
    HeadlessTest::TearDown();
    std::filesystem::remove_all(root_);
  }

  std::filesystem::path root_;
};

// An empty translation and a missing key both give an empty string, so a caller cannot tell them
// apart here.
TEST_F(TextTerms, LocaleGivesTheTranslationOrNothing) {
  EXPECT_EQ(StringExt::Locale("DayNumber"), "Day {0}");
  EXPECT_EQ(StringExt::Locale("Braces"), "{{not a format}}");  // no arguments: not formatted
  EXPECT_EQ(StringExt::Locale("Empty"), "");
  EXPECT_EQ(StringExt::Locale("Missing"), "");
}

TEST_F(TextTerms, LocaleWithArgumentsFormatsTheTranslation) {
  EXPECT_EQ(StringExt::Locale("DayNumber", 3), "Day 3");
  EXPECT_EQ(StringExt::Locale("Price", 12500u, 1.25f), "12,500 coins, 1.3 min");
  // One argument, though unused, is enough to have the text formatted, and so the doubled braces
  // become single.
  EXPECT_EQ(StringExt::Locale("Braces", 1), "{not a format}");
}

TEST_F(TextTerms, BadFormatLogsOneLineAndKeepsTheText) {
  log.Clear();
  EXPECT_EQ(StringExt::Locale("Broken", 3), "Day {0");
  EXPECT_EQ(StringExt::Format("{1} of {0}", 5), "{1} of {0}");
  const auto errors = log.Texts(engine::LogLevel::Error);
  ASSERT_EQ(log.Lines().size(), 2u);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "StringExt.Format: Format \"Day {0\": '{' at position 4 is not closed");
  EXPECT_EQ(errors[1], "StringExt.Format: Format \"{1} of {0}\": argument index 1 is out of range (1 argument)");

  // Written in place, a bad format leaves the format text, not the part made before the fault.
  std::string line = "an earlier line";
  // The old text must go as well: {0} alone could have been filled in with 5 before {1} failed,
  // and neither that part nor the earlier line may remain.
  StringExt::FormatTo(line, "{0} and {1}", 5);
  EXPECT_EQ(line, "{0} and {1}");
  EXPECT_EQ(log.Lines().size(), 3u);

  EXPECT_EQ(StringExt::Format("{0}/{1}", 3, 10), "3/10");
  EXPECT_EQ(StringExt::Format("{{}}"), "{}");
  StringExt::FormatTo(line, "{0}/{1}", 3, 10);
  EXPECT_EQ(line, "3/10");
  EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(TextTerms, LocalizeMarksMissingTranslations) {
  EXPECT_EQ(Extensions::Localize("DayNumber"), "Day {0}");
  // An empty translation counts as missing: the key comes back in brackets, so the gap can be
  // seen.
  EXPECT_EQ(Extensions::Localize("Empty"), "[Empty]");
  EXPECT_EQ(Extensions::Localize("Missing"), "[Missing]");
}

TEST(ColorExtension, ToColorTag) {
  struct Case {
    engine::Color color;
    const char* expected;
  };
  // Each channel is clamped to 0 to 1, multiplied by 255 and rounded to two hex digits, in the
  // order red, green, blue, alpha; NaN ends up as 00.
  const Case cases[] = {
      {engine::Color::White(), "<color=#FFFFFFFF>Cafe</color>"},
      {engine::Color::Clear(), "<color=#00000000>Cafe</color>"},
      {{1.f, 0.5f, 0.25f, 1.f}, "<color=#FF8040FF>Cafe</color>"},  // 127.5 -> 128, 63.75 -> 64
      {{2.f, -1.f, 0.004f, 0.002f}, "<color=#FF000101>Cafe</color>"},  // clamped; 1.02 -> 1, 0.51 -> 1
      {{0.f, 0.f, 0.f, std::nanf("")}, "<color=#00000000>Cafe</color>"},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorExtension::ToColorTag(c.color, "Cafe"), c.expected);
  // The text is passed through unformatted, so braces in it survive.
  EXPECT_EQ(ColorExtension::ToColorTag(engine::Color::Black(), "{0}"), "<color=#000000FF>{0}</color>");
}

}  // namespace

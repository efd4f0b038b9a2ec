/*
 * Exercises the lookup of texts by term in the current language, the switch between languages and
 * the choice of a language from the environment. The language, its table, the listeners and the
 * resource root are static state shared by the whole process, so a test chooses its root first and
 * some run the reset hooks to see that state dropped. Refusals and missing texts show up only as
 * log lines and empty results, which is why many tests compare the captured log exactly.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/Localization.h"
#include "platform/Resources.h"
#include "services_fixture.h"

namespace {

using engine::Localization;
using engine::LogLevel;
using engine::Resources;
using services_test::kFixtureAssets;
using services_test::ScopedEnv;

class LocalizationTest : public services_test::ServicesTest {
 protected:
  void SetUp() override {
    // The base sets up first, so the root chosen here is the one in force when the test body
    // starts.
    ServicesTest::SetUp();
    Resources::SetRoot(kFixtureAssets);
  }
};

TEST_F(LocalizationTest, TranslatesInTheCurrentLanguageOnly) {
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(Localization::Translate("Play"), "Play");
  EXPECT_EQ(Localization::Translate("OnlyEnglish"), "Only in English");
  // A term without a text gives an empty string, not the term itself.
  EXPECT_EQ(Localization::Translate("Nowhere"), "");

  Localization::CurrentLanguage("German");
  EXPECT_EQ(Localization::CurrentLanguage(), "German");
  EXPECT_EQ(Localization::Translate("Play"), "Spielen");
  EXPECT_EQ(Localization::Translate("OnlyEnglish"), "");  // no silent English
  EXPECT_EQ(Localization::Translate("OnlyEnglish"), "");
  // A missing text is one warning per language and term, however often it is asked for.
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            (std::vector<std::string>{"Localization: no English text for \"Nowhere\"",
                                      "Localization: no German text for \"OnlyEnglish\""}));
}

TEST_F(LocalizationTest, LanguageWithoutUsableTableChangesNothing) {
  Localization::CurrentLanguage("German");
  // The last two names contain a path. A name that could lead out of the table folder has to be
  // refused like any unknown language.
  for (const char* name : {"Klingon", "", "../Game", "config/Game"}) {
    // Cleared for each name, because the comparison below expects exactly one warning.
    log.Clear();
    EXPECT_FALSE(Localization::HasLanguage(name)) << name;
    Localization::CurrentLanguage(name);
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{"Localization: unknown language \"" + std::string(name) +
                                       "\"; keeping German"});
  }

  log.Clear();
  EXPECT_TRUE(Localization::HasLanguage("Broken"));  // the file is there...
  Localization::CurrentLanguage("Broken");           // ...but does not parse
  EXPECT_EQ(Localization::CurrentLanguage(), "German");
  EXPECT_EQ(Localization::Translate("Play"), "Spielen");
  // Two lines come from one failed switch: an error naming the file, then a warning that the old
  // language stays.
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  EXPECT_TRUE(log.Contains("Broken.json"));
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            std::vector<std::string>{
                "Localization: the Broken table cannot be used; keeping German"});
}

TEST_F(LocalizationTest, TermsThatAreNotTextsAreSkippedWithOneWarning) {
  Localization::CurrentLanguage("Mixed");
  EXPECT_EQ(Localization::Translate("Play"), "Play!");
  EXPECT_EQ(Localization::Translate("Count"), "");
  // The first warning comes once for the whole table and names its bad terms together; the second
  // comes from the lookup, since a skipped term counts as missing.
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            (std::vector<std::string>{"Localization: Mixed terms that are not texts: Count, List",
                                      "Localization: no Mixed text for \"Count\""}));
}

TEST_F(LocalizationTest, ListenersHearEachRealChange) {
  int first = 0, second = 0;
  std::vector<std::string> seen;
  const int firstId = Localization::AddChangeListener([&] {
    ++first;
    // The language read here is already the new one, so a listener may fetch its texts again at
    // once.
    seen.push_back(Localization::CurrentLanguage());
  });
  Localization::AddChangeListener([&] { ++second; });

  Localization::CurrentLanguage("German");
  Localization::CurrentLanguage("German");   // no change
  Localization::CurrentLanguage("Klingon");  // refused
  // Of the three calls only the first changed anything: repeating the current language and naming
  // an unknown one must both stay silent.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(seen, std::vector<std::string>{"German"});

  Localization::RemoveChangeListener(firstId);
  Localization::CurrentLanguage("English");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

TEST_F(LocalizationTest, ListenerMayRemoveItselfWhileCalled) {
  int calls = 0;
  int id = 0;
  // id is captured by reference because it gets its value only after AddChangeListener returns;
  // the lambda reads it later, when called. Removing the listener from inside its own call must
  // not upset the round in progress.
  id = Localization::AddChangeListener([&] {
    ++calls;
    Localization::RemoveChangeListener(id);
  });
  Localization::CurrentLanguage("German");
  Localization::CurrentLanguage("English");
  EXPECT_EQ(calls, 1);
}

TEST_F(LocalizationTest, TableFollowsTheResourceRoot) {
  // The fixture table lacks this term. After the root moves, the same language has to be read from
  // the new folder without a switch of language, so a table loaded earlier must not be kept.
  EXPECT_EQ(Localization::Translate("Restaurant_0_Name"), "");
  Resources::SetRoot(CAFE_ASSETS_DIR);
  EXPECT_EQ(Localization::Translate("Restaurant_0_Name"), "Burger Café");
}

TEST_F(LocalizationTest, ResetReturnsToEnglishWithoutListeners) {
  int calls = 0;
  Localization::AddChangeListener([&] { ++calls; });
  Localization::CurrentLanguage("German");
  engine::RunResetHooks();
  // Set again after the hooks, so that the lookups below read the fixture tables whatever the
  // hooks did to the root.
  Resources::SetRoot(kFixtureAssets);

  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(Localization::Translate("Play"), "Play");
  Localization::CurrentLanguage("German");
  // The one call came from the switch before the reset; the switch just above finds no listener.
  EXPECT_EQ(calls, 1);
}

TEST_F(LocalizationTest, LanguageFromLocale) {
  // Only the language part counts, in either case: what follows "_", "-", "." or "@" is ignored,
  // and a list such as "ru:en" gives its first entry. "C", "POSIX", an empty name and an unknown
  // code fall back to English.
  const std::pair<const char*, const char*> cases[] = {
      {"ru_RU.UTF-8", "Russian"}, {"de", "German"},        {"de_AT@euro", "German"},
      {"DE_de", "German"},        {"en_US.UTF-8", "English"}, {"fr-FR", "French"},
      {"ru:en", "Russian"},       {"C", "English"},         {"POSIX", "English"},
      {"", "English"},            {"xx_YY", "English"},
  };
  for (const auto& [locale, language] : cases)
    EXPECT_EQ(Localization::LanguageFromLocale(locale), language) << locale;
}

TEST_F(LocalizationTest, DeviceLanguageReadsTheFirstVariableSet) {
  // An empty LANGUAGE counts as not set, so the search goes on to LC_MESSAGES, which wins over
  // LANG.
  ScopedEnv language("LANGUAGE", "");
  ScopedEnv all("LC_ALL", std::nullopt);
  ScopedEnv messages("LC_MESSAGES", "de_DE.UTF-8");
  ScopedEnv lang("LANG", "ru_RU.UTF-8");
  EXPECT_EQ(Localization::DeviceLanguage(), "German");
  {
    ScopedEnv first("LANGUAGE", "ru:de");
    EXPECT_EQ(Localization::DeviceLanguage(), "Russian");
  }

  // A language set by hand overrides the environment until the reset hooks run.
  Localization::DeviceLanguage("Russian");
  EXPECT_EQ(Localization::DeviceLanguage(), "Russian");
  engine::RunResetHooks();
  EXPECT_EQ(Localization::DeviceLanguage(), "German");
}

TEST_F(LocalizationTest, DeviceLanguageDefaultsToEnglish) {
  // All four variables are removed, or the settings of the machine running the test would decide
  // the result.
  ScopedEnv language("LANGUAGE", std::nullopt);
  ScopedEnv all("LC_ALL", std::nullopt);
  ScopedEnv messages("LC_MESSAGES", std::nullopt);
  ScopedEnv lang("LANG", std::nullopt);
  EXPECT_EQ(Localization::DeviceLanguage(), "English");
}

// The shipped tables: every language has every term, with a text.
TEST_F(LocalizationTest, ShippedTablesAgree) {
  Resources::SetRoot(CAFE_ASSETS_DIR);
  const std::pair<const char*, const char*> cafeNames[] = {
      {"English", "Burger Café"}, {"Russian", "Бургерная"}, {"German", "Burger-Café"}};

  std::set<std::string> englishTerms;
  for (const auto& [language, cafeName] : cafeNames) {
    ASSERT_TRUE(Localization::HasLanguage(language));
    nlohmann::ordered_json table;
    ASSERT_TRUE(Resources::LoadJson(std::string("localisation/") + language, table));
    std::set<std::string> terms;
    for (const auto& [term, text] : table.items()) {
      EXPECT_TRUE(text.is_string() && !text.get<std::string>().empty()) << language << " " << term;
      terms.insert(term);
    }
    // English comes first in the list, so its terms become the reference for the other languages.
    if (englishTerms.empty()) englishTerms = terms;
    EXPECT_EQ(terms, englishTerms) << language;

    Localization::CurrentLanguage(language);
    EXPECT_EQ(Localization::Translate("Restaurant_0_Name"), cafeName);
  }
  // Comparing the tables with each other would not notice a term missing from all of them, so
  // these are asked for by name.
  for (const char* term : {"cafe_title", "Loading", "Play", "Settings", "Menu", "Restart", "Ok",
                           "Cancel", "Close", "Restaurant_0_Name"})
    EXPECT_TRUE(englishTerms.contains(term)) << term;
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace

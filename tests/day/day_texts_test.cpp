// The day's texts as the game ships them, in every language: the results of a won day say what is
// true of every won day, a lesson day that raises no level included, and leave the level to the
// level-up window, which says it in words of its own.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <string>

#include "platform/Localization.h"
#include "platform/Resources.h"
#include "support/HeadlessFixture.h"

namespace {

using engine::Localization;

class DayTextsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    engine::Resources::SetRoot(CAFE_ASSETS_DIR);
  }
  // The term a text widget of a prefab is bound to (the first LocalizedText at that object).
  static std::string TermOf(const std::string& prefab, const std::string& objectName) {
    nlohmann::ordered_json root;
    EXPECT_TRUE(engine::Resources::LoadJson("prefabs/" + prefab, root));
    std::string found;
    const std::function<void(const nlohmann::ordered_json&)> walk = [&](const nlohmann::ordered_json& object) {
      if (!found.empty()) return;
      if (object.value("name", "") == objectName)
        for (const auto& component : object.value("components", nlohmann::ordered_json::array()))
          if (component.value("type", "") == "LocalizedText") found = component.value("term", "");
      for (const auto& child : object.value("children", nlohmann::ordered_json::array())) walk(child);
    };
    walk(root);
    return found;
  }
};

TEST_F(DayTextsTest, AWonDaysResultPromisesNoLevel) {
  // The word for "level" as each language writes it, capitalised and not.
  const std::pair<const char*, std::vector<std::string>> languages[] = {
      {"English", {"Level", "level"}}, {"Russian", {"Уровень", "уровень", "уровня"}}, {"German", {"Level", "level"}}};
  for (const auto& [language, words] : languages) {
    Localization::CurrentLanguage(language);
    const std::string won = Localization::Translate("Win_window_level_up");
    ASSERT_FALSE(won.empty()) << language;
    for (const std::string& word : words) EXPECT_EQ(won.find(word), std::string::npos) << language << ": " << won;
    EXPECT_NE(won, Localization::Translate(TermOf("LevelUpWindow", "Title"))) << language;
  }
  EXPECT_EQ(TermOf("ResultsWindow", "Result"), "Win_window_level_up");
  EXPECT_NE(TermOf("LevelUpWindow", "Title"), "Win_window_level_up") << "the level-up window has its own title";
}

}  // namespace

// A text bound to a localisation term follows the current language.
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Resources.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "support/HeadlessFixture.h"

namespace {

using engine::GameObject;

// Binds labels to terms and switches the language, comparing the text directly afterwards without
// stepping a frame, so both SetTerm and a language change must take effect at once. The base
// fixture's log is used to count the message for an object that has no Text.
class LocalizedTextTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    engine::Resources::SetRoot(CAFE_ASSETS_DIR);
  }

  engine::Text* MakeLabel(const std::string& term) {
    GameObject* label = GameObject::Create("Label");
    auto* text = label->AddComponent<engine::Text>();
    // The Text goes on first, because LocalizedText already looks for one when it is enabled and
    // logs a message if there is none.
    label->AddComponent<engine::LocalizedText>()->SetTerm(term);
    return text;
  }
};

TEST_F(LocalizedTextTest, ShowsTheTranslationAndFollowsLanguageChanges) {
  engine::Text* text = MakeLabel("Play");
  EXPECT_EQ(text->text, "Play");
  engine::Localization::CurrentLanguage("Russian");
  EXPECT_NE(text->text, "Play");
  EXPECT_FALSE(text->text.empty());
  engine::Localization::CurrentLanguage("English");
  EXPECT_EQ(text->text, "Play");
}

TEST_F(LocalizedTextTest, AMissingTermIsVisibleAndADisabledLabelStaysAsItIs) {
  engine::Text* missing = MakeLabel("no_such_term");
  EXPECT_EQ(missing->text, "[no_such_term]");

  engine::Text* text = MakeLabel("Play");
  // Disabling comes after the term has been shown, so the label keeps its English text through the
  // change to German.
  text->gameObject()->GetComponent<engine::LocalizedText>()->Enabled(false);
  engine::Localization::CurrentLanguage("German");
  EXPECT_EQ(text->text, "Play");
}

TEST_F(LocalizedTextTest, WithoutATextOnTheObjectItSaysSo) {
  GameObject::Create("Bare")->AddComponent<engine::LocalizedText>()->SetTerm("Play");
  EXPECT_EQ(log.Count("LocalizedText on '/Bare': no Text on the object"), 2) << "on enable and on set";
}

}  // namespace

/*
 * Explains in words why the selected café is closed. Show takes the café from the carousel,
 * UpdateText picks a translated sentence by its availability and fills in the tags, and only then
 * does the window open.
 */
#include "menus/selection/ComingSoon.h"

#include "core/ColorExtension.h"
#include "core/StringExt.h"
#include "data/Game.h"
#include "menus/selection/ScrollMenu.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

ENGINE_COMPONENT(ComingSoon) {
  type.Base<Window>()
      .Field("scrollMenu", &ComingSoon::scrollMenu)
      .Field("discriptionText", &ComingSoon::discriptionText)
      .Field("levelTextTag", &ComingSoon::levelTextTag)
      .Field("cafeNameTextTag", &ComingSoon::cafeNameTextTag)
      .Field("textColor", &ComingSoon::textColor)
      .Field("index", &ComingSoon::index);
}

namespace {

// Replaces each occurrence of `tag`. The search resumes behind the inserted value, so a value that
// contains the tag is not expanded again: in "a<lvl>b" with "10" the tag is found at 1, the text
// becomes "a10b" and the search goes on from 3. An empty tag is refused because it would match at
// every position.
void ReplaceAll(std::string& text, const std::string& tag, const std::string& value) {
  if (tag.empty()) return;
  for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size()))
    text.replace(at, tag.size(), value);
}

}  // namespace

void ComingSoon::Show(float deley) {
  // Must precede UpdateText, which works from `index`. Without a carousel the value already in the
  // field is used.
  if (scrollMenu) index = scrollMenu->Index();
  UpdateText();
  Window::Show(deley);
}

void ComingSoon::UpdateText() {
  if (!discriptionText) return;
  // The sentence names the café before the selected one: for `index` 3 it is the name of café 2.
  const std::string name = ColorExtension::ToColorTag(
      textColor, Game::LocalazedRestaurantName(index - 1, "Not Find Name"));
  std::string text;
  switch (Game::RestaurantAvailability(index)) {
    case RestaurantAvailabilityType::LevelCondition:
      text = StringExt::Locale("CafeOpenConditionLevel");
      ReplaceAll(text, cafeNameTextTag, name);
      // The level the café before must reach is the condition of the café it unlocks (the one of
      // the café before would name the wrong café's condition).
      ReplaceAll(text, levelTextTag,
                 ColorExtension::ToColorTag(textColor,
                                            std::to_string(Game::RestaurantLevelCondition(index, 30))));
      break;
    case RestaurantAvailabilityType::NotCreated:
      text = StringExt::Locale("ComingSoonText");
      engine::Log::Message("Analytics: ComingSoonClick");
      break;
    case RestaurantAvailabilityType::AvailabilytyCondition:
      text = StringExt::Locale("CafeOpenCondition");
      ReplaceAll(text, cafeNameTextTag, name);
      break;
    default: text = "Error"; break;
  }
  discriptionText->text = text;
}

#pragma once
// ComingSoon: the window that explains why the selected café cannot be played yet.
//
//   Show(deley)   `index` = the selected café; the text; then the window opens.
//   UpdateText()  by the café's availability, with <cafe name> the coloured name of the café
//                 before it (ColorExtension::ToColorTag in `textColor`):
//                   LevelCondition         "CafeOpenConditionLevel", <cafe name> and <lvl> (the
//                                          coloured level that café must reach: this café's
//                                          levelCondition) filled in;
//                   NotCreated             "ComingSoonText" (and the analytics event
//                                          "ComingSoonClick");
//                   AvailabilytyCondition  "CafeOpenCondition", <cafe name> filled in;
//                   anything else          "Error".
#include <string>

#include "platform/Color.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"
#include "windows/Window.h"

class ScrollMenu;

class ComingSoon final : public Window {
 public:
  engine::Ref<ScrollMenu> scrollMenu;
  engine::Ref<engine::Text> discriptionText;
  std::string levelTextTag = "<lvl>";
  std::string cafeNameTextTag = "<cafe name>";
  engine::Color textColor{1.f, 0.45f, 0.1f, 1.f};
  int index = 0;

  using Window::Show;
  void Show(float deley = 0.f) override;
  void UpdateText();
};

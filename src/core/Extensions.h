#pragma once
// Extensions.Localize: a term's translation for display, never blank.
#include <string>
#include <string_view>

class Extensions {
 public:
  // The translation in the current language, or "[" + term + "]" when it is empty, so a missing
  // translation shows up on screen instead of an empty label.
  static std::string Localize(std::string_view term);
};

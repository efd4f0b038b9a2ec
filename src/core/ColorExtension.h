#pragma once
// Rich-text colour markup for the text widgets.
#include <string>
#include <string_view>

#include "platform/Color.h"

class ColorExtension {
 public:
  // "<color=#RRGGBBAA>text</color>": each channel taken from [0, 1] (clamped; NaN counts as 0)
  // to 0..255 by rounding, as two uppercase hexadecimal digits.
  static std::string ToColorTag(engine::Color color, std::string_view text);
};

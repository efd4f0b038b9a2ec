/*
 * Wraps a text in a rich-text colour tag, turning each colour channel into a byte first.
 */
#include "core/ColorExtension.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Format.h"

namespace {

int Channel(float value) {
  // NaN would pass through std::clamp, and std::lround has no defined result for it.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
}

}  // namespace

std::string ColorExtension::ToColorTag(engine::Color color, std::string_view text) {
  // Eight hexadecimal digits and the terminating null.
  char hex[9];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b),
                Channel(color.a));
  return Format::Apply("<color=#{0}>{1}</color>", hex, text);
}

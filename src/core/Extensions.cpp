/*
 * Looks a term up in Localization and falls back to the bracketed term when the result is empty.
 */
#include "core/Extensions.h"

#include "platform/Localization.h"

std::string Extensions::Localize(std::string_view term) {
  std::string text = engine::Localization::Translate(term);
  if (text.empty()) return "[" + std::string(term) + "]";
  return text;
}

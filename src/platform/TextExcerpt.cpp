#include "platform/TextExcerpt.h"

namespace engine {

std::string TextExcerpt(std::string_view text, std::size_t max) {
  static constexpr std::string_view kEllipsis = "...";
  if (text.size() <= max) return std::string(text);
  std::size_t cut = max > kEllipsis.size() ? max - kEllipsis.size() : 0;
  // Back to the first byte of a sequence: continuation bytes are 10xxxxxx.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + std::string(kEllipsis);
}

std::string JsonExcerpt(const nlohmann::ordered_json& value, std::size_t max) {
  return TextExcerpt(value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace), max);
}

}  // namespace engine

#pragma once
// A short excerpt of a text for a log or error line: a value read from a file may be megabytes
// long, and a line that quotes it must stay one short line.
//
//   TextExcerpt(text, max)   the text itself when it has at most `max` bytes, else its first bytes
//                            (cut before a UTF-8 sequence, never inside one) followed by "...",
//                            `max` bytes in all.
//   JsonExcerpt(value, max)  the value's compact JSON text, excerpted the same way (invalid UTF-8
//                            in its texts written as U+FFFD).
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

inline constexpr std::size_t kExcerptBytes = 40;

std::string TextExcerpt(std::string_view text, std::size_t max = kExcerptBytes);
std::string JsonExcerpt(const nlohmann::ordered_json& value, std::size_t max = kExcerptBytes);

}  // namespace engine

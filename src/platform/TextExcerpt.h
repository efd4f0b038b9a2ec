#pragma once
// A short excerpt of a text for a log or error line: a value read from a file may be megabytes
// long, and a line that quotes it must stay one short line.
//
//   TextExcerpt(text, max)   the text itself when it has at most `max` bytes, else its first bytes
//                            (cut before a UTF-8 sequence, never inside one) followed by "...",
//                            `max` bytes in all.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kExcerptBytes = 40;

std::string TextExcerpt(std::string_view text, std::size_t max = kExcerptBytes);

}  // namespace engine

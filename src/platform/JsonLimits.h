#pragma once
// Limits for reading JSON from files the game did not write itself in this run (preferences,
// the progress record, authored assets, scenario files). A hostile or broken file is refused
// before any tree is built: too deep a nesting would exhaust the stack of the code that walks
// the tree afterwards, and a file without bounds (a FIFO, /dev/zero) would never finish.
//
//   JsonDepth(text)              the deepest nesting of arrays and objects, strings skipped;
//                                counting stops one past `limit`.
//   CheckJsonDepth(text, error)  false, with "nested deeper than N levels" in `error`, when the
//                                text nests deeper than kJsonMaxDepth.
//   ReadBoundedFile(file, cap, text, error)
//                                reads a regular file of at most `cap` bytes; anything else
//                                (missing, a folder, a FIFO, a device, too large) is false with
//                                the reason in `error`.
//   ParseJsonText<J>(text, error)  the depth check, then J::parse with every exception of the
//                                JSON library caught (a number no double holds among them).
#include <cstddef>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kJsonMaxDepth = 128;
// Authored assets and records are far smaller; a larger file is refused unread.
inline constexpr std::size_t kJsonMaxFileBytes = 64u * 1024u * 1024u;

int JsonDepth(std::string_view text, int limit = kJsonMaxDepth);
bool CheckJsonDepth(std::string_view text, std::string& error);
bool ReadBoundedFile(const std::filesystem::path& file, std::size_t cap, std::string& text,
                     std::string& error);

template <class J>
std::optional<J> ParseJsonText(std::string_view text, std::string& error) {
  if (!CheckJsonDepth(text, error)) return std::nullopt;
  try {
    return J::parse(text);
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace engine

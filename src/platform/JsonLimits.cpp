/*
 * Guards JSON input before a parser sees it: one check measures nesting in a flat scan without
 * recursion, the other reads a file up to a size cap. Failures return false with the reason in the
 * error string.
 */
#include "platform/JsonLimits.h"

#include <fstream>
#include <system_error>

namespace engine {

// Brackets inside strings do not count: {"a":[1,"]"]} gives 2.
int JsonDepth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so that \" does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      if (deepest > limit) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // The guard above keeps stray closing brackets from pushing the depth below zero and hiding
      // later nesting.
      --depth;
    }
  }
  return deepest;
}

bool CheckJsonDepth(std::string_view text, std::string& error) {
  if (JsonDepth(text, kJsonMaxDepth) <= kJsonMaxDepth) return true;
  error = "nested deeper than " + std::to_string(kJsonMaxDepth) + " levels";
  return false;
}

bool ReadBoundedFile(const std::filesystem::path& file, std::size_t cap, std::string& text,
                     std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (!fs::exists(status)) {
    error = "it does not exist";
    return false;
  }
  // Must precede the open, because opening a FIFO can block until a writer appears.
  if (!fs::is_regular_file(status)) {
    error = fs::is_directory(status) ? "it is a folder" : "it is not a regular file";
    return false;
  }
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  if (size > cap) {
    error = "it is larger than " + std::to_string(cap) + " bytes";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) {
    error = "it cannot be opened";
    return false;
  }
  // What the size said and no more: a file that grows meanwhile is read up to that size.
  text.assign(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  // If the file shrank after the size was taken, this drops the unused zero filler.
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) {
    error = "it cannot be read";
    return false;
  }
  return true;
}

}  // namespace engine

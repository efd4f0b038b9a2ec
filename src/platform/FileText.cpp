/*
 * Copies a file's bytes into a string; an empty file gives an empty string, not nothing.
 */
#include "platform/FileText.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> ReadFileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return content.str();
}

}  // namespace engine

#pragma once
// Reading a whole file as text (bytes as they are).
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The whole file, or nothing when it cannot be opened or read (errno tells why).
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

}  // namespace engine

/*
 * Isolates tests that work on process-wide engine state, and wraps files and environment variables
 * in objects that clean up after themselves. The work is done in constructors and destructors, so
 * such an object must live as a local or a member for as long as the code under test needs it.
 */
#pragma once
// Shared by the services tests: a fresh process state per test with the log captured, and a
// scratch folder that disappears afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/Log.h"
#include "platform/ResetHooks.h"

namespace services_test {

inline const std::filesystem::path kFixtureAssets =
    std::filesystem::path(CAFE_TEST_DATA_DIR) / "services_fixtures" / "assets";

class ServicesTest : public ::testing::Test {
 protected:
  // A derived fixture that overrides this must call it before its own setup, because the reset
  // would undo settings made earlier.
  void SetUp() override {
    engine::Log::EchoToStderr(false);
    engine::RunResetHooks();
  }
  void TearDown() override { engine::RunResetHooks(); }

  engine::LogCapture log;
};

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cafe_services_XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and pattern
    // holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Creates missing parent folders and replaces old content. Binary mode keeps the bytes exactly as
// given.
inline void WriteFile(const std::filesystem::path& file, const std::string& content) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

inline std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives nullopt and an empty file an empty text, so tests can tell
  // them apart.
  if (!in.is_open()) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Sets (or, with nullopt, unsets) an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied at once, because the pointer from getenv may not survive the change made by Apply.
    if (const char* old = std::getenv(name)) old_ = old;
    Apply(value);
  }
  // Puts the old value back, or unsets the variable if there was none. Nested objects for one name
  // unwind correctly in reverse order.
  ~ScopedEnv() { Apply(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) {
    if (value)
      setenv(name_, value->c_str(), 1);
    else
      unsetenv(name_);
  }
  // Not a copy, so the name must outlive the object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace services_test

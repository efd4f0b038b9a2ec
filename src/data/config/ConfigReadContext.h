#pragma once
// Where a configuration reader is and what it found wrong.
//
// The context knows the file being read (the asset name, such as "Game") and the JSON path of the
// value being read ("Restaurants[0].Levels[3].Client.MaxDeley"). Readers report problems through
// it, so every log line names the file, the path and the fault:
//
//   Game: Restaurants[0].Levels[3].Client.MaxDeley: expected a number, found text "slow".
//
// Errors are values that could not be used; warnings are things that were ignored (fields the
// record does not have). The context counts both, so callers can tell a clean read.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class ConfigReadContext {
 public:
  // `basePath` is the path of the value the reading starts at, for records read from inside a
  // larger document (empty for a whole file).
  explicit ConfigReadContext(std::string file, std::string basePath = "");

  const std::string& File() const { return file_; }
  const std::string& Path() const { return path_; }

  // "<file>: <path>: <what>" as an error or a warning line.
  void Error(std::string_view what);
  void Warning(std::string_view what);

  int ErrorCount() const { return errors_; }
  int WarningCount() const { return warnings_; }

  // Enters a field or a list position for the scope's lifetime.
  class Scope {
   public:
    Scope(ConfigReadContext& context, std::string_view field);
    Scope(ConfigReadContext& context, size_t index);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ConfigReadContext& context_;
    size_t restore_;
  };

 private:
  std::string Line(std::string_view what) const;

  std::string file_;
  std::string path_;
  int errors_ = 0;
  int warnings_ = 0;
};

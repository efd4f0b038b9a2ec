#pragma once
// ScratchAssets: a folder of assets made for one test and removed with it, holding files the test
// writes and files copied from the game's own assets.
//
//   ScratchAssets scratch{"mixer_test"};                  // a fixture member
//   scratch.CopyFromGame("config/SortingLayers.json")
//          .Write("animations/MixerTestMachine.json", R"({...})")
//          .Use();                                        // the Resources root from now on
//
// The folder is named by the prefix, the process and the running test (a parameterised test's
// "Test/Case" name gives one folder for all its cases), so tests running at once never share one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "platform/Resources.h"

class ScratchAssets {
 public:
  explicit ScratchAssets(const std::string& prefix) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? test->name() : "outside_a_test";
    std::replace(name.begin(), name.end(), '/', '_');
    root_ = std::filesystem::temp_directory_path() /
            (prefix + "_" + std::to_string(::getpid()) + "_" + name);
  }
  ~ScratchAssets() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ScratchAssets(const ScratchAssets&) = delete;
  ScratchAssets& operator=(const ScratchAssets&) = delete;

  ScratchAssets& Write(const std::string& relative, std::string_view text) {
    const std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return *this;
  }
  ScratchAssets& CopyFromGame(const std::string& relative) {
    const std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(std::filesystem::path(CAFE_ASSETS_DIR) / relative, file,
                               std::filesystem::copy_options::overwrite_existing);
    return *this;
  }
  // Makes the folder the Resources root.
  void Use() const { engine::Resources::SetRoot(root_); }

  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

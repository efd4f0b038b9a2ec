#pragma once
// Shared set-up of the configuration tests: a fresh process state, the log captured (and kept
// off stderr), and the fixture folder as the resources root, so the fixture's pictures resolve.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/config/ConfigReader.h"
#include "platform/Log.h"
#include "platform/ResetHooks.h"
#include "platform/Resources.h"

class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RunResetHooks();
    engine::Log::EchoToStderr(false);
    engine::Resources::SetRoot(FixtureDir());
    log.emplace();  // after the reset, which may drop earlier sinks
  }

  static std::filesystem::path FixtureDir() {
    return std::filesystem::path(CAFE_TEST_DATA_DIR) / "config_fixtures";
  }

  static ConfigJson LoadFixture(const std::string& file) {
    std::ifstream in(FixtureDir() / file);
    std::stringstream text;
    text << in.rdbuf();
    return ConfigJson::parse(text.str());
  }

  std::vector<std::string> Errors() const { return log->Texts(engine::LogLevel::Error); }
  std::vector<std::string> Warnings() const { return log->Texts(engine::LogLevel::Warning); }

  std::optional<engine::LogCapture> log;
};

/*
 * Looks for data folders installed beside the program first and falls back to the paths compiled
 * in as CAFE_ASSETS_DIR and CAFE_TWEMOJI_DIR.
 */
#include "app/lib/Locations.h"

#include "platform/Application.h"

namespace app {

namespace {

// <prefix>/share/cafe/<what> beside the running program, when it is there.
std::filesystem::path Installed(const char* what) {
  const std::filesystem::path folder = engine::Application::ExecutableFolder();
  if (folder.empty()) return {};
  // A program in /opt/game/bin looks in /opt/game/share/cafe.
  const std::filesystem::path installed = folder.parent_path() / "share" / "cafe" / what;
  std::error_code ec;
  // With the error_code a failed lookup does not throw and counts as not installed.
  return std::filesystem::is_directory(installed, ec) ? installed : std::filesystem::path();
}

}  // namespace

std::filesystem::path DefaultAssetsDir() {
  const std::filesystem::path installed = Installed("assets");
  return installed.empty() ? std::filesystem::path(CAFE_ASSETS_DIR) : installed;
}

std::filesystem::path DefaultArtDir() {
  const std::filesystem::path installed = Installed("twemoji");
  return installed.empty() ? std::filesystem::path(CAFE_TWEMOJI_DIR) : installed;
}

}  // namespace app

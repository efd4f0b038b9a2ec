/*
 * Gives the fuzz harnesses a scratch folder, a way to write input files, and an assets tree that
 * mirrors the game's. The first call to ScratchFolder makes the folder, and AssetsRootWithOwn
 * builds its tree inside it. Failing to make the folder ends the process through Finding, just as
 * a broken property does.
 */
#include "FuzzHarness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/Log.h"

namespace fuzz {

void Finding(const std::string& what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
  std::abort();
}

void QuietLog() { engine::Log::EchoToStderr(false); }

const std::filesystem::path& ScratchFolder() {
  // Removed when the process ends normally; a crash leaves it for a look.
  struct Folder {
    Folder() {
      std::string pattern = (std::filesystem::temp_directory_path() / "cafe-fuzz-XXXXXX").string();
      // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
      if (::mkdtemp(pattern.data()) == nullptr) Finding("cannot make a scratch folder");
      path = pattern;
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
  };
  static const Folder folder;
  return folder.path;
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::filesystem::path AssetsRootWithOwn(const std::string& own) {
  namespace fs = std::filesystem;
  const fs::path game = CAFE_ASSETS_DIR;
  const fs::path root = ScratchFolder() / "assets";
  // The first call settles `own` for the process; later calls return the same tree whatever they
  // pass.
  if (fs::exists(root)) return root;
  fs::create_directories(root / own);
  for (const auto& entry : fs::directory_iterator(game)) {
    const fs::path name = entry.path().filename();
    // `own` is not linked as a whole, or a harness's input would be written into the game's
    // folder.
    if (name != own) fs::create_directory_symlink(entry.path(), root / name);
  }
  if (fs::is_directory(game / own))
    for (const auto& entry : fs::directory_iterator(game / own))
      fs::create_symlink(entry.path(), root / own / entry.path().filename());
  return root;
}

}  // namespace fuzz

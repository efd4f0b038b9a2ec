// Harness: a scene file, loaded by name (SceneManager::LoadScene) beside the game's own assets
// and run for one frame, from a fresh runtime each time.
#include "FuzzHarness.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/headless/Headless.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path root = (fuzz::QuietLog(), fuzz::AssetsRootWithOwn("scenes"));
  fuzz::WriteFile(root / "scenes" / "Fuzz.json", fuzz::Text(data, size));
  engine::Reset();
  engine::Prefs::UseMemory();
  engine::Resources::SetRoot(root);
  engine::SceneManager::LoadScene("Fuzz");
  engine::headless::Step(1);
  engine::Reset();
  return 0;
}

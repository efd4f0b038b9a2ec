// Harness: a prefab file, read as a template by name (Prefabs::Get) beside the game's own
// prefabs, which it may instance, from a fresh runtime each time.
#include "FuzzHarness.h"
#include "platform/Engine.h"
#include "platform/Prefabs.h"
#include "platform/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path root = (fuzz::QuietLog(), fuzz::AssetsRootWithOwn("prefabs"));
  fuzz::WriteFile(root / "prefabs" / "Fuzz.json", fuzz::Text(data, size));
  engine::Reset();
  engine::Resources::SetRoot(root);
  engine::Prefabs::Get("Fuzz");
  engine::Reset();
  return 0;
}

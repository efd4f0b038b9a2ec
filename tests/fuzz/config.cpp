// Harness: the configuration asset "Game" (config/Game.json), through ReadConfigGame. Pictures
// resolve through the game's own sprite manifest.
#include <optional>

#include "FuzzHarness.h"
#include "data/config/ConfigReader.h"
#include "platform/JsonLimits.h"
#include "platform/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (fuzz::QuietLog(), engine::Resources::SetRoot(CAFE_ASSETS_DIR), true);
  (void)ready;
  std::string error;
  const std::optional<ConfigJson> json = engine::ParseJsonText<ConfigJson>(fuzz::Text(data, size), error);
  if (!json) return 0;
  ConfigGame game;
  ReadConfigGame(*json, game);
  return 0;
}

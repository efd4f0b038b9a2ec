#include "data/config/ConfigGame.h"

#include "data/config/ConfigReader.h"
#include "platform/Resources.h"

bool LoadConfigGame(ConfigGame& out) {
  out = ConfigGame{};
  ConfigJson json;
  // A missing or unparsable asset is logged by the resources, in one line.
  if (!engine::Resources::LoadJson("Game", json)) return false;
  return ReadConfigGame(json, out);
}

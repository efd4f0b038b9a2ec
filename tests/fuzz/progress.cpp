// Harness: the progress record's stored text (the preference "PlayerData"), through
// PlayerDataFromText. A text that reads must write a text that reads back to the same record.
#include "FuzzHarness.h"
#include "data/progress/PlayerJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (fuzz::QuietLog(), true);
  (void)quiet;
  PlayerData player;
  std::string error;
  if (!PlayerDataFromText(std::string(fuzz::Text(data, size)), player, error)) return 0;
  const std::string written = PlayerDataToText(player);
  PlayerData again;
  if (!PlayerDataFromText(written, again, error))
    fuzz::Finding("the record written does not read back: " + error);
  if (PlayerDataToText(again) != written) fuzz::Finding("the record read back writes another text");
  return 0;
}

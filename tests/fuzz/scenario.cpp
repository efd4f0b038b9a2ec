// Harness: a scenario file's text, through ReadScenarioText, with every component type of the
// game registered (conditions name them).
#include "FuzzHarness.h"
#include "app/scenario/ScenarioReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  app::scenario::Scenario scenario;
  std::string error;
  app::scenario::ReadScenarioText(fuzz::Text(data, size), scenario, error);
  return 0;
}

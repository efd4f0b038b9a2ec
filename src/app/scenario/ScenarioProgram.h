#pragma once
// `cafe --headless --scenario FILE [--dump FILE]`: reads the scenario, plays it and quits the
// game as a player would. Returns the exit code:
//   0  every step passed ("scenario: passed, N steps in F frames" on stdout)
//   1  a step failed ("scenario: step N (<kind>): <why>" on stderr), the scenario was recorded
//      by another game version, or the progress or the dump could not be written
//   2  the file does not read as a scenario (one line naming the file and the JSON path)
//
// The store lives in a private folder that is removed at the end, so a run starts from the
// scenario's preferences alone and never touches the player's save; with --data-dir it is
// DIR/prefs.json, and the scenario's preferences are set over what is stored there.
#include "app/lib/CommandLine.h"
#include "app/scenario/GameProcess.h"

namespace app::scenario {

int RunScenarioProgram(const Options& options, const GameProcess& process);

}  // namespace app::scenario

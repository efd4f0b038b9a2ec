#pragma once
// The game as a program starts and quits it, for runs that script it: the scenario runner
// starts it, and a {"restart": true} step quits it and starts it again in a fresh process state.
#include <functional>

#include <nlohmann/json.hpp>

namespace app::scenario {

struct GameProcess {
  // From a fresh process state (engine::Reset, with the store, clock, screen, seed and device
  // facts set): the assets, the language, the start-up hooks and Engine::Boot of the start scene.
  std::function<void()> start;
  // What quitting keeps: the progress saved and the store written. False when it could not be.
  std::function<bool()> quit;
  // The progress record in its stored JSON form.
  std::function<nlohmann::ordered_json()> player;
};

}  // namespace app::scenario

#pragma once
// The kitchen's stations as the bot sees them: every one of each kind in the scene (active or
// not), looked up again after a scene load and every kRefreshFrames frames. The kitchen bot keeps
// one and lends it to the visitor bot, so a frame looks the kitchen up once.
#include <algorithm>
#include <vector>

#include "app/bot/SceneLookup.h"
#include "kitchen/TrashCan.h"
#include "kitchen/griddle/Griddle.h"
#include "kitchen/machines/CoffeeMachine.h"
#include "kitchen/machines/Mixer.h"
#include "kitchen/plates/CupPlate.h"
#include "kitchen/plates/Plate.h"
#include "kitchen/storage/Container.h"

namespace bot {

// A griddle unit that is cooking or holding its food. A free unit still points at the last food
// it cooked after that food has gone on to a plate: that pointer is not food on the griddle.
inline bool Holds(const Griddle& unit) { return unit._food && unit._state != Griddle::State::Free; }

struct Stations {
  static constexpr int kRefreshFrames = 60;

  std::vector<engine::Ref<Plate>> plates;
  std::vector<engine::Ref<Griddle>> griddles;
  std::vector<engine::Ref<Container>> crates;
  std::vector<engine::Ref<CoffeeMachine>> coffeeMachines;
  std::vector<engine::Ref<CupPlate>> cupHolders;
  std::vector<engine::Ref<Mixer>> mixers;
  std::vector<engine::Ref<TrashCan>> bins;
  int age = 0;

  bool Stale() const {
    return age >= kRefreshFrames || plates.empty() ||
           std::any_of(plates.begin(), plates.end(), [](const auto& p) { return !p; });
  }
  void Refresh() {
    plates = All<Plate>();
    griddles = All<Griddle>();
    crates = All<Container>();
    coffeeMachines = All<CoffeeMachine>();
    cupHolders = All<CupPlate>();
    mixers = All<Mixer>();
    bins = All<TrashCan>();
    age = 0;
  }
};

}  // namespace bot

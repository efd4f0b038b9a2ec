/*
 * Keeps the state of the running day in one function-local struct and works out the café, its
 * level and its settings afresh on each call. CurrentRestaurantLevelConfig takes its index from
 * Restaurant() and its level from CurrentRestaurantLevelNumber(), which reads the player's record,
 * so a change in Game shows at the next call.
 */
#include "data/Today.h"

#include <algorithm>

#include "core/events/StaticChannels.h"
#include "data/Game.h"
#include "platform/ResetHooks.h"

Core::TypeEvent<> Today::EndTutorialTime;

namespace {

// Defined after EndTutorialTime, so within this source file the channel is constructed before it
// is handed over.
const bool channelsHooked = Core::ResetOnTestStart(Today::EndTutorialTime);

struct DayStatics {
  ::DayType type = ::DayType::Common;
  ::DayState state = ::DayState::StartWindow;
  TutorialType lesson = TutorialType::Free;
  int menuRestaurant = -1;
};

DayStatics& Statics() {
  static DayStatics statics;
  // A static initialiser runs once, so the hook is added at the first access only.
  static const bool hooked = (engine::AddResetHook([] { statics = DayStatics{}; }), true);
  (void)hooked;
  return statics;
}

}  // namespace

::DayType Today::DayType() { return Statics().type; }
void Today::DayType(::DayType value) { Statics().type = value; }
::DayState Today::DayState() { return Statics().state; }
void Today::DayState(::DayState value) { Statics().state = value; }
TutorialType Today::Lesson() { return Statics().lesson; }
void Today::Lesson(TutorialType value) { Statics().lesson = value; }
int Today::MenuRestaurant() { return Statics().menuRestaurant; }
void Today::MenuRestaurant(int index) { Statics().menuRestaurant = index; }

// The café index is min(pref, count) in the game's first design, one past the list when the
// preference names a café the record lacks; Game::IndexLastRestaurant keeps it on a valid entry.
int Today::Restaurant() { return Game::IndexLastRestaurant(); }

RestaurantData& Today::CurrentRestaurant() {
  auto& restaurants = Game::Player().Restaurants;
  // With an empty list the index is 0, which needs one default record to refer to.
  if (restaurants.empty()) restaurants.emplace_back();
  return restaurants[static_cast<size_t>(Restaurant())];
}

int Today::CurrentRestaurantLevelNumber() {
  const auto& cafes = Game::Config().Restaurants;
  const int index = Restaurant();
  const int level = CurrentRestaurant().Level;
  if (index >= static_cast<int>(cafes.size())) return level;
  // With 5 levels last is 4, so a stored 7 gives 4; with none last is -1 and the outer max gives
  // 0.
  const int last = static_cast<int>(cafes[static_cast<size_t>(index)].Levels.size()) - 1;
  return std::max(0, std::min(level, last));
}

const ConfigLevel& Today::CurrentRestaurantLevelConfig() {
  static const ConfigLevel kNone{};
  const auto& cafes = Game::Config().Restaurants;
  const int index = Restaurant();
  if (index >= static_cast<int>(cafes.size())) return kNone;
  return cafes[static_cast<size_t>(index)].LevelConfig(CurrentRestaurantLevelNumber());
}

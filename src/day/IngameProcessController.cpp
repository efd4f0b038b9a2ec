#include "day/IngameProcessController.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/StringExt.h"
#include "core/events/Handler.h"
#include "core/events/StaticChannels.h"
#include "data/Game.h"
#include "day/TaskWindow.h"
#include "day/generation/HeroesGenerator.h"
#include "day/statistics/LevelStatistic.h"
#include "kitchen/storage/FoodStorage.h"
#include "menus/AchievementController.h"
#include "platform/AnalyticsService.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ResetHooks.h"
#include "platform/Time.h"
#include "tutorials/InGameTutorialController.h"
#include "tutorials/ShowNewIngridients.h"
#include "tutorials/TutorialDay.h"

ENGINE_COMPONENT(IngameProcessController) {
  type.Field("_statistic", &IngameProcessController::_statistic)
      .Field("_heroGenerator", &IngameProcessController::_heroGenerator)
      .Field("_startWindow", &IngameProcessController::_startWindow)
      .Field("_showNew", &IngameProcessController::_showNew);
}

Core::TypeEvent<> IngameProcessController::StartInit;
Core::TypeEvent<> IngameProcessController::StartDay;
Core::TypeEvent<> IngameProcessController::LevelUp;

namespace {
const bool channelsHooked = Core::ResetOnTestStart(IngameProcessController::StartInit,
                                                   IngameProcessController::StartDay,
                                                   IngameProcessController::LevelUp);
}  // namespace

namespace {

struct DayStatics {
  ::DayType type = ::DayType::Common;
  ::DayState state = ::DayState::StartWindow;
};

DayStatics& Statics() {
  static DayStatics statics;
  static const bool hooked = (engine::AddResetHook([] { statics = DayStatics{}; }), true);
  (void)hooked;
  return statics;
}

}  // namespace

::DayType IngameProcessController::DayType() { return Statics().type; }
void IngameProcessController::DayType(::DayType value) { Statics().type = value; }
::DayState IngameProcessController::DayState() { return Statics().state; }
void IngameProcessController::DayState(::DayState value) { Statics().state = value; }

// The café index is min(pref, count) in the game's first design, one past the list when the
// preference names a café the record lacks; Game::IndexLastRestaurant keeps it on a valid entry.
int IngameProcessController::Restaurant() { return Game::IndexLastRestaurant(); }

RestaurantData& IngameProcessController::CurrentRestaurant() {
  auto& restaurants = Game::Player().Restaurants;
  if (restaurants.empty()) restaurants.emplace_back();
  return restaurants[static_cast<size_t>(Restaurant())];
}

int IngameProcessController::CurrentRestaurantLevelNumber() {
  const auto& cafes = Game::Config().Restaurants;
  const int index = Restaurant();
  const int level = CurrentRestaurant().Level;
  if (index >= static_cast<int>(cafes.size())) return level;
  const int last = static_cast<int>(cafes[static_cast<size_t>(index)].Levels.size()) - 1;
  return std::max(0, std::min(level, last));
}

ConfigLevel IngameProcessController::CurrentRestaurantLevelConfig() {
  const auto& cafes = Game::Config().Restaurants;
  const int index = Restaurant();
  if (index >= static_cast<int>(cafes.size())) return ConfigLevel{};
  return cafes[static_cast<size_t>(index)].LevelConfig(CurrentRestaurantLevelNumber());
}

namespace {

BalansData& CurrentBalance() {
  return Game::Player().AdaptiveBalansPrersonal(IngameProcessController::Restaurant());
}

void RegisterAchievement(EventAchievementType type) {
  if (auto* achievements = AchievementController::Instate()) achievements->Register(type);
}

bool Holds(const std::vector<Ingredient>& list, Ingredient ingredient) {
  return std::find(list.begin(), list.end(), ingredient) != list.end();
}

void Lesson(TutorialType lesson, const char* line) {
  IngameProcessController::DayType(DayType::Tutorial);
  InGameTutorialController::Type(lesson);
  engine::Log::Message(line);
}

const char* LessonName(TutorialType lesson) {
  switch (lesson) {
    case TutorialType::Free: return "Free";
    case TutorialType::TutoralDay: return "TutoralDay";
    case TutorialType::TrashCan: return "TrashCan";
    case TutorialType::ExtraFilling: return "ExtraFilling";
    case TutorialType::Mixer: return "Mixer";
    case TutorialType::Dessert: return "Dessert";
    case TutorialType::Powdering: return "Powdering";
  }
  return "?";
}

}  // namespace

// --- the day's set-up --------------------------------------------------------------------------

void IngameProcessController::Start() {
  FindSceneParts();
  ChooseDay();
  SubscribeDayStarter();
  Subscribe(true);
  StartInit.Register();
  engine::Log::Message("Restaurant Index = " + std::to_string(Restaurant()));
}

void IngameProcessController::FindSceneParts() {
  if (!_statistic) _statistic = engine::FindObjectOfType<LevelStatistic>(true);
  if (!_heroGenerator) _heroGenerator = engine::FindObjectOfType<HeroesGenerator>(true);
  if (!_startWindow) _startWindow = engine::FindObjectOfType<TaskWindow>(true);
  if (!_showNew) _showNew = engine::FindObjectOfType<ShowNewIngridients>(true);
}

void IngameProcessController::ChooseDay() {
  DayType(::DayType::Common);
  DayState(::DayState::StartWindow);
  InGameTutorialController::Type(TutorialType::Free);

  const FoodStorage* storage = FoodStorage::instans();
  const std::vector<Ingredient> fresh =
      storage ? storage->ThisAccessDayForIngridients() : std::vector<Ingredient>{};
  const TutorialData& taught = Game::Player().Tutorial;
  const RestaurantData& cafe = CurrentRestaurant();
  const int restaurant = Restaurant();

  if (restaurant == 0) {
    if (cafe.Level == 0 && !taught.TutorialDay && !cafe.TutorialDay)
      Lesson(TutorialType::TutoralDay, "!TutoralDay!");
    if (Holds(fresh, Ingredient::Tomato) && !taught.TutorialFoodTypeExist(FoodType::ExtraFilling))
      Lesson(TutorialType::ExtraFilling, "!TutorialType.ExtraFilling!");
    if (Holds(fresh, Ingredient::Cup) && !taught.TutorialFoodExist(Ingredient::Cup))
      Lesson(TutorialType::Mixer, "!TutorialType.Mixer!");
    if (Holds(fresh, Ingredient::Cheesecake) && !taught.TutorialFoodTypeExist(FoodType::Dessert))
      Lesson(TutorialType::Dessert, "!TutorialType.Dessert!");
  }
  if (restaurant == 3 && Holds(fresh, Ingredient::Constructor) &&
      !taught.TutorialFoodTypeExist(FoodType::Powdering))
    Lesson(TutorialType::Powdering, "!TutorialType.Powdering!");
  if (restaurant >= 1 && restaurant <= 4 && cafe.Level == 0 && !cafe.TutorialDay)
    Lesson(TutorialType::TutoralDay, "!TutoralDay!");
}

void IngameProcessController::SubscribeDayStarter() {
  if (DayType() == ::DayType::Tutorial) {
    // A tutorial day is started by the scene's lesson script; without one, the lesson cannot be
    // given, and the day is run as an ordinary day.
    if (TutorialDay* lesson = engine::FindObjectOfType<TutorialDay>(true)) {
      StartDay.Subscribe(Core::Handler(lesson, &TutorialDay::StartDay));
      return;
    }
    engine::Log::Message(std::string("!No lesson script in the scene: the ") +
                         LessonName(InGameTutorialController::Type()) +
                         " lesson is skipped, today is an ordinary day.");
    DayType(::DayType::Common);
    InGameTutorialController::Type(TutorialType::Free);
  }
  if (_heroGenerator)
    StartDay.Subscribe(Core::Handler(_heroGenerator.get(), &HeroesGenerator::OnDayStart));
  else
    engine::Log::Error(
        "IngameProcessController: no HeroesGenerator in the scene, no customer will come.");
}

void IngameProcessController::Subscribe(bool subscribe) {
  const auto closeStart = Core::Handler(this, &IngameProcessController::OnCloseStartWindow);
  const auto shown = Core::Handler(this, &IngameProcessController::OnShowAllNew);
  const auto dayEnd = Core::Handler(this, &IngameProcessController::OnEndDay);
  const auto lessonEnd = Core::Handler(this, &IngameProcessController::OnTutorialEnd);
  if (subscribe) {
    if (_startWindow)
      _startWindow->CloseEvent.Subscribe(closeStart);
    else
      engine::Log::Error(
          "IngameProcessController: no TaskWindow in the scene, the day cannot start.");
    ShowNewIngridients::EndShowNewIngridients.Subscribe(shown);
    if (_heroGenerator) _heroGenerator->EndDay.Subscribe(dayEnd);
    InGameTutorialController::EndTutorialTime.Subscribe(lessonEnd);
    return;
  }
  if (_startWindow) _startWindow->CloseEvent.Unsubscribe(closeStart);
  ShowNewIngridients::EndShowNewIngridients.Unsubscribe(shown);
  if (_heroGenerator) _heroGenerator->EndDay.Unsubscribe(dayEnd);
  InGameTutorialController::EndTutorialTime.Unsubscribe(lessonEnd);
}

void IngameProcessController::OnDestroy() {
  Game::SavePlayer();
  Subscribe(false);
}

// --- the day's course --------------------------------------------------------------------------

void IngameProcessController::OnCloseStartWindow() {
  engine::Time::timeScale(1.f);
  if (_showNew) {
    _showNew->ShowAllNew();
  } else {
    engine::Log::Warning(
        "IngameProcessController: no ShowNewIngridients in the scene, the day starts at once.");
    ShowNewIngridients::EndShowNewIngridients.Register();
  }
  DayState(::DayState::Gameplay);
}

void IngameProcessController::OnShowAllNew() { StartDay.Register(); }

void IngameProcessController::OnTutorialEnd() {
  DayType(::DayType::Common);
  Game::SavePlayer();
}

void IngameProcessController::OnEndDay() {
  const int lost = _statistic ? _statistic->ClientsLeft() : 0;
  RestaurantData& cafe = CurrentRestaurant();
  const int restaurant = Restaurant();
  if (DayType() == ::DayType::Common) {
    const float earned = _statistic ? static_cast<float>(_statistic->Coins()) +
                                          static_cast<float>(_statistic->Tips())
                                    : 0.f;
    CurrentBalance().AddNewCosts(restaurant, cafe.Level, cafe.DayNumber, earned);
  }
  cafe.DayNumber += 1;
  // The rating service is told of every completed day once it exists (RateController).

  if (lost > 0) {
    CurrentBalance().PowChange(-1);
  } else {
    RegisterAchievement(EventAchievementType::GetLevel);
    if (DayType() == ::DayType::Tutorial) cafe.TutorialDay = true;
    if (DayType() == ::DayType::Common) {
      cafe.Level += 1;
      LevelUp.Register();
      if ((cafe.Level + 1) % 50 == 0) RegisterAchievement(EventAchievementType::AllStars);
      SendLevelCompleteAnalytics(restaurant, cafe.Level);
    }
  }
  DayState(::DayState::EndWindow);
  engine::Time::timeScale(0.f);
}

// The platform's analytics service writes its events to the log.
void IngameProcessController::SendLevelCompleteAnalytics(int restaurant, int level) {
  const std::string index = std::to_string(restaurant);
  engine::AnalyticsService::Send("LevCompl_" + index + "_" + std::to_string(level));
  const std::string parameter = restaurant == 0 ? "Level0" : "Level";
  engine::AnalyticsService::Send("Level complete", {{parameter, level}});
}

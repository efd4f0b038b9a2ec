/*
 * Carries one working day from the scene's start to the results window as a chain of events. Start
 * settles what kind of day it is and binds the handlers; closing the start window asks for the new
 * ingredients, and the end of that presentation registers StartDay, which wakes the generator or
 * the lesson script. The generator's EndDay leads back to OnEndDay, which books the result. The
 * steps share the state in Today and the player's progress, so the kind of day must be settled
 * before a starter is bound or a result is booked.
 */
#include "day/IngameProcessController.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/StringExt.h"
#include "core/events/Handler.h"
#include "core/events/StaticChannels.h"
#include "data/Game.h"
#include "data/achievements/AchievementController.h"
#include "data/Saturate.h"
#include "day/DayLesson.h"
#include "day/NewIngredientsShow.h"
#include "day/TaskWindow.h"
#include "day/generation/HeroesGenerator.h"
#include "day/statistics/LevelStatistic.h"
#include "kitchen/storage/FoodStorage.h"
#include "platform/AnalyticsService.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ResetHooks.h"
#include "platform/Time.h"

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
// The constant exists only for the call in its initialiser, which runs during static
// initialisation. It stays below the channel definitions because objects in one source file are
// initialised in the order they are written.
const bool channelsHooked = Core::ResetOnTestStart(IngameProcessController::StartInit,
                                                   IngameProcessController::StartDay,
                                                   IngameProcessController::LevelUp);
}  // namespace

namespace {

BalansData& CurrentBalance() {
  return Game::Player().AdaptiveBalansPrersonal(IngameProcessController::Restaurant());
}

// Does nothing when there is no achievement controller, so the end of a day does not depend on
// one.
void RegisterAchievement(EventAchievementType type) {
  if (auto* achievements = AchievementController::Instate()) achievements->Register(type);
}

bool Holds(const std::vector<Ingredient>& list, Ingredient ingredient) {
  return std::find(list.begin(), list.end(), ingredient) != list.end();
}

// Sets the day type and the lesson together, so no match can leave a tutorial day without its
// lesson.
void Lesson(TutorialType lesson, const char* line) {
  IngameProcessController::DayType(DayType::Tutorial);
  Today::Lesson(lesson);
  engine::Log::Message(line);
}

// There is no default label, so a compiler with switch warnings can point at a lesson that was
// added to the enum but not here. The final return covers a value that no case names.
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
  // The scene parts come first because both subscribing steps use them. StartInit comes last, so
  // its listeners already read the final day type and lesson, including a fall back to an ordinary
  // day.
  FindSceneParts();
  ChooseDay();
  SubscribeDayStarter();
  Subscribe(true);
  StartInit.Register();
  engine::Log::Message("Restaurant Index = " + std::to_string(Restaurant()));
}

void IngameProcessController::FindSceneParts() {
  // A reference set in the scene data wins; only an empty one is searched for. A part that is not
  // found stays null, which is why the later steps test each one before use.
  if (!_statistic) _statistic = engine::FindObjectOfType<LevelStatistic>(true);
  if (!_heroGenerator) _heroGenerator = engine::FindObjectOfType<HeroesGenerator>(true);
  if (!_startWindow) _startWindow = engine::FindObjectOfType<TaskWindow>(true);
  if (!_showNew) _showNew = engine::FindObjectOfType<NewIngredientsShow>(true);
}

void IngameProcessController::ChooseDay() {
  // The state in Today is static and can still hold the previous day's values. The checks below
  // only ever switch to a tutorial day, so the ordinary day has to be put in place first.
  DayType(::DayType::Common);
  DayState(::DayState::StartWindow);
  Today::Lesson(TutorialType::Free);

  const FoodStorage* storage = FoodStorage::instans();
  // Without a storage the list is empty: no food lesson can match, but the level 0 tutorial day
  // still can.
  const std::vector<Ingredient> fresh =
      storage ? storage->ThisAccessDayForIngridients() : std::vector<Ingredient>{};
  const TutorialData& taught = Game::Player().Tutorial;
  const RestaurantData& cafe = CurrentRestaurant();
  const int restaurant = Restaurant();

  // These are separate checks rather than an else chain, so their order is their priority. With
  // Tomato and Cup both new and untaught, ExtraFilling is set first and Mixer then replaces it;
  // both lines appear in the log.
  if (restaurant == 0) {
    if (cafe.Level == 0 && !taught.TutorialDay && !cafe.TutorialDay)
      Lesson(TutorialType::TutoralDay, "!TutoralDay!");
    if (Holds(fresh, Ingredient::Tomato) && !taught.TutorialFoodTypeExist(FoodType::ExtraFilling))
      Lesson(TutorialType::ExtraFilling, "!TutorialType.ExtraFilling!");
    // This lesson is looked up by the ingredient itself, while the other food lessons are looked
    // up by food type.
    if (Holds(fresh, Ingredient::Cup) && !taught.TutorialFoodExist(Ingredient::Cup))
      Lesson(TutorialType::Mixer, "!TutorialType.Mixer!");
    if (Holds(fresh, Ingredient::Cheesecake) && !taught.TutorialFoodTypeExist(FoodType::Dessert))
      Lesson(TutorialType::Dessert, "!TutorialType.Dessert!");
  }
  if (restaurant == 3 && Holds(fresh, Ingredient::Constructor) &&
      !taught.TutorialFoodTypeExist(FoodType::Powdering))
    Lesson(TutorialType::Powdering, "!TutorialType.Powdering!");
  // Only the café's own flag counts here, so a player taught in café 0 still gets a tutorial day
  // in each of these cafés. Standing last, it also wins over Powdering in café 3.
  if (restaurant >= 1 && restaurant <= 4 && cafe.Level == 0 && !cafe.TutorialDay)
    Lesson(TutorialType::TutoralDay, "!TutoralDay!");
}

void IngameProcessController::SubscribeDayStarter() {
  if (DayType() == ::DayType::Tutorial) {
    // A tutorial day is started by the scene's lesson script; without one, the lesson cannot be
    // given, and the day is run as an ordinary day.
    if (DayLesson* lesson = engine::FindObjectOfType<DayLesson>(true)) {
      StartDay.Subscribe(lesson->StartDayHandler());
      // Returning here keeps the generator off StartDay, so a tutorial day has a single starter.
      return;
    }
    engine::Log::Message(std::string("!No lesson script in the scene: the ") +
                         LessonName(Today::Lesson()) +
                         " lesson is skipped, today is an ordinary day.");
    DayType(::DayType::Common);
    Today::Lesson(TutorialType::Free);
  }
  if (_heroGenerator)
    StartDay.Subscribe(Core::Handler(_heroGenerator.get(), &HeroesGenerator::OnDayStart));
  else
    engine::Log::Error(
        "IngameProcessController: no HeroesGenerator in the scene, no customer will come.");
}

void IngameProcessController::Subscribe(bool subscribe) {
  // The handlers are built the same way for both directions, from this object and the same
  // methods, so that unsubscribing names exactly what was subscribed.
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
    // This channel is static and outlives the scene, unlike the window's and the generator's own
    // events, so OnDestroy has to take the subscription back.
    NewIngredientsShow::EndShowNewIngridients.Subscribe(shown);
    if (_heroGenerator) _heroGenerator->EndDay.Subscribe(dayEnd);
    Today::EndTutorialTime.Subscribe(lessonEnd);
    return;
  }
  if (_startWindow) _startWindow->CloseEvent.Unsubscribe(closeStart);
  NewIngredientsShow::EndShowNewIngridients.Unsubscribe(shown);
  if (_heroGenerator) _heroGenerator->EndDay.Unsubscribe(dayEnd);
  Today::EndTutorialTime.Unsubscribe(lessonEnd);
}

void IngameProcessController::OnDestroy() {
  Game::SavePlayer();
  Subscribe(false);
}

// --- the day's course --------------------------------------------------------------------------

void IngameProcessController::OnCloseStartWindow() {
  // OnEndDay leaves the time scale at 0. It is restored here as well as in TaskWindow::Play,
  // because the start window can also be closed without Play.
  engine::Time::timeScale(1.f);
  if (_showNew) {
    _showNew->ShowAllNew();
  } else {
    engine::Log::Warning(
        "IngameProcessController: no ShowNewIngridients in the scene, the day starts at once.");
    // Stands in for the missing presentation: OnShowAllNew listens to this channel and registers
    // StartDay, so the chain goes on.
    NewIngredientsShow::EndShowNewIngridients.Register();
  }
  // Set once the presentation has been asked for, without waiting for its end event.
  DayState(::DayState::Gameplay);
}

void IngameProcessController::OnShowAllNew() { StartDay.Register(); }

void IngameProcessController::OnTutorialEnd() {
  // If the day ends after this point, OnEndDay handles it as an ordinary one: its earnings feed
  // the balance, and a day without a loss raises Level.
  DayType(::DayType::Common);
  Game::SavePlayer();
}

void IngameProcessController::OnEndDay() {
  // Without statistics the day counts as one without losses and with no earnings.
  const int lost = _statistic ? _statistic->ClientsLeft() : 0;
  RestaurantData& cafe = CurrentRestaurant();
  const int restaurant = Restaurant();
  if (DayType() == ::DayType::Common) {
    // Each amount is converted before the addition, so the sum cannot overflow an integer.
    const float earned = _statistic ? static_cast<float>(_statistic->Coins()) +
                                          static_cast<float>(_statistic->Tips())
                                    : 0.f;
    // The earnings are booked under the level and day number just played, so this must stay ahead
    // of both increments below.
    CurrentBalance().AddNewCosts(restaurant, cafe.Level, cafe.DayNumber, earned);
  }
  cafe.DayNumber = SaturatingAdd(cafe.DayNumber, 1);
  // The rating service is told of every completed day once it exists (RateController).

  if (lost > 0) {
    // Level stays as it is, so the next day repeats the same level under a higher day number.
    CurrentBalance().PowChange(-1);
  } else {
    RegisterAchievement(EventAchievementType::GetLevel);
    if (DayType() == ::DayType::Tutorial) cafe.TutorialDay = true;
    if (DayType() == ::DayType::Common) {
      cafe.Level = SaturatingAdd(cafe.Level, 1);
      // Registered after the increment, so listeners read the new level.
      LevelUp.Register();
      // Level counts from 0, hence the added one: a day won at Level 48 raises it to 49, and 49 +
      // 1 = 50 registers AllStars.
      if (SaturatingAdd(cafe.Level, 1) % 50 == 0) RegisterAchievement(EventAchievementType::AllStars);
      SendLevelCompleteAnalytics(restaurant, cafe.Level);
    }
  }
  DayState(::DayState::EndWindow);
  engine::Time::timeScale(0.f);
}

// The platform's analytics service writes its events to the log.
void IngameProcessController::SendLevelCompleteAnalytics(int restaurant, int level) {
  // The level passed in is the one already raised. Café 0 going from 2 to 3 sends "LevCompl_0_3"
  // and Level0 = 3; café 2 would send "LevCompl_2_3" and Level = 3.
  const std::string index = std::to_string(restaurant);
  engine::AnalyticsService::Send("LevCompl_" + index + "_" + std::to_string(level));
  const std::string parameter = restaurant == 0 ? "Level0" : "Level";
  engine::AnalyticsService::Send("Level complete", {{parameter, level}});
}

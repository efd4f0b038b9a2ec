#pragma once
// IngameProcessController: the working day of a café scene (one per café scene). It decides at
// the scene's first frame whether today is an ordinary day or a tutorial day and which lesson,
// sequences the day (start window, presentation of new ingredients, start of the day), writes
// the day's outcome into the player's progress and freezes game time for the results window.
//
// Its static side (Restaurant(), CurrentRestaurant(), the level number and settings, DayType and
// DayState) is the state of the day being played, which lives in data/Today.h; the names here
// forward to it.
//
// The day set-up (Start, the first frame):
//   1. DayType Common, DayState StartWindow, no lesson (InGameTutorialController::Type Free);
//   2. the ingredients new at the café's level (FoodStorage::ThisAccessDayForIngridients);
//   3. café 0: "!TutoralDay!" at level 0 while neither the player's nor the café's tutorial day
//      is done; "!TutorialType.ExtraFilling!" when Tomato is new and ExtraFilling not taught;
//      "!TutorialType.Mixer!" for a new Cup not taught; "!TutorialType.Dessert!" for a new
//      Cheesecake while Dessert is not taught;
//   4. café 3: "!TutorialType.Powdering!" for a new Constructor while Powdering is not taught;
//   5. cafés 1 to 4: "!TutoralDay!" at level 0 while the café's tutorial day is not done.
//      Each match makes the day a tutorial day with that lesson; a later one replaces an earlier.
//   6. the starter of the day is subscribed to StartDay: the generator (HeroesGenerator::
//      OnDayStart) on an ordinary day, the scene's lesson script (a DayLesson) on a tutorial day.
//      A scene without a lesson script logs "!No lesson script in the scene: the <lesson> lesson
//      is skipped, today is an ordinary day." and the day becomes an ordinary day (DayType Common,
//      no lesson) run by the generator. Kept a tutorial day, it would never raise the café's
//      level, and a food lesson would come back every day at that level.
//   7. OnCloseStartWindow on the start window's CloseEvent, OnShowAllNew on
//      NewIngredientsShow::EndShowNewIngridients, OnEndDay on the generator's EndDay, OnTutorialEnd
//      on InGameTutorialController::EndTutorialTime;
//   8. StartInit is registered; "Restaurant Index = <index>".
//
// Handlers:
//   OnCloseStartWindow()  game time runs (time scale 1), the new ingredients are presented
//                         (NewIngredientsShow::ShowAllNew; without a presentation in the scene
//                         EndShowNewIngridients is registered at once), DayState Gameplay.
//   OnShowAllNew()        registers StartDay.
//   OnTutorialEnd()       DayType Common; saves the progress.
//   OnEndDay()            lost = the statistics' ClientsLeft. An ordinary day feeds the café's
//                         adaptive balance with its coins plus tips; DayNumber += 1. A day with a
//                         loss lowers the balance exponent by one. A day without one registers the
//                         achievement GetLevel; a tutorial day marks the café's tutorial day done,
//                         an ordinary day raises Level by one, registers LevelUp, AllStars when
//                         Level + 1 is a multiple of 50, and the analytics events
//                         "LevCompl_<café>_<Level>" and "Level complete" (Level0 / Level = Level),
//                         written to the log as "Analytics: ..." until the game has an analytics
//                         service. Then DayState EndWindow and time scale 0. It does not save:
//                         the statistics save right after it.
//   destruction           saves the progress and takes back its subscriptions.
//
// Scene data: `_statistic`, `_heroGenerator`, `_startWindow`, `_showNew`; each is found in the
// scene when not set.
#include "core/events/TypeEvent.h"
#include "data/Today.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class HeroesGenerator;
class LevelStatistic;
class NewIngredientsShow;
class TaskWindow;

class IngameProcessController : public engine::Component {
 public:
  // Registered once the day is set up; the statistics and the generator initialise on it.
  static Core::TypeEvent<> StartInit;
  // Registered when the working day begins.
  static Core::TypeEvent<> StartDay;
  // Registered when an ordinary day raised the café's level.
  static Core::TypeEvent<> LevelUp;

  static ::DayType DayType() { return Today::DayType(); }
  static void DayType(::DayType value) { Today::DayType(value); }
  static ::DayState DayState() { return Today::DayState(); }
  static void DayState(::DayState value) { Today::DayState(value); }

  static int Restaurant() { return Today::Restaurant(); }
  static RestaurantData& CurrentRestaurant() { return Today::CurrentRestaurant(); }
  static int CurrentRestaurantLevelNumber() { return Today::CurrentRestaurantLevelNumber(); }
  static const ConfigLevel& CurrentRestaurantLevelConfig() { return Today::CurrentRestaurantLevelConfig(); }

  engine::Ref<LevelStatistic> _statistic;
  engine::Ref<HeroesGenerator> _heroGenerator;
  engine::Ref<TaskWindow> _startWindow;
  engine::Ref<NewIngredientsShow> _showNew;

  void OnCloseStartWindow();
  void OnShowAllNew();
  void OnTutorialEnd();
  void OnEndDay();

  // Steps 1 to 5 of the set-up: DayType, DayState StartWindow and the lesson of today, from the
  // player's progress and the ingredients new at the café's level; logs the lesson chosen.
  static void ChooseDay();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void FindSceneParts();
  // Step 6: who starts the day on StartDay.
  void SubscribeDayStarter();
  void Subscribe(bool subscribe);
  static void SendLevelCompleteAnalytics(int restaurant, int level);
};

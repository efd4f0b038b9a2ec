// The day flow hands a tutorial day to the scene's lesson script.
#include <gtest/gtest.h>

#include "tutorials/tutorial_fixture.h"

using State = TutorialDay::State;

class TutorialWiringTest : public TutorialTest {};

TEST_F(TutorialWiringTest, TheDayFlowStartsTheSceneLessonOnCafeZerosFirstDay) {
  IngameProcessController::StartDay.Unsubscribe(tutorial->StartDayHandler());
  IngameProcessController::DayType(DayType::Common);
  // The food lessons of the fixture's new foods are taught already: today is the tutorial day.
  Game::Player().Tutorial.TutorialFood.push_back(Ingredient::Cup);
  Game::Player().Tutorial.TutorialFoodType = {FoodType::ExtraFilling, FoodType::Dessert};
  engine::GameObject::Create("Controller")->AddComponent<IngameProcessController>();
  Step();  // the first frame chooses the day
  EXPECT_FALSE(log.Contains(
      "!No lesson script in the scene: the TutoralDay lesson is skipped, today is an ordinary day."));
  EXPECT_EQ(IngameProcessController::DayType(), DayType::Tutorial);
  EXPECT_EQ(generator->_state, HeroesGenerator::State::TutorialDay);

  IngameProcessController::StartDay.Register();
  Step();
  EXPECT_EQ(InGameTutorialController::Type(), TutorialType::TutoralDay);
  EXPECT_EQ(tutorial->_state, State::StartTutorialDay);
  EXPECT_TRUE(tutorial->_tutorialHero);
}

TEST_F(TutorialWiringTest, ADestroyedLessonNoLongerHearsTheStartOfTheDay) {
  engine::Destroy(tutorial->gameObject());
  Step();
  IngameProcessController::StartDay.Register();
  Step();
  EXPECT_EQ(generator->_heroes.size(), 1u) << "nobody asked for the tutorial customer";
}

// Café 3's lessons: the tutorial day (a box with noodles cooked on the griddle) and the
// powdering lesson (the same box, then a constructor cooked on the griddle and put in too).
#include <gtest/gtest.h>

#include <algorithm>

#include "tutorials/cafe_lessons_fixture.h"

using State = TutorialDay::State;

class GeekLessonTest : public CafeLessonTest {
 protected:
  // The base set-up has to run first: OpenCafe then adds the café's stations to what it built and
  // starts no lesson, so a test can still play freely before StartLesson.
  void SetUp() override {
    CafeLessonTest::SetUp();
    OpenCafe(LessonCafe::Geek);
  }

  // The lesson keeps the box in `_bun`, the field that holds the pita in café 4. It is read afresh
  // on each call, so it follows whatever food the script currently holds there.
  Food* Box() const { return tutorial->_bun.get(); }
  engine::GameObject* GriddlePlace() const { return cooker->_placeContent.get(); }
};

TEST_F(GeekLessonTest, TheTutorialDayPutsCookedNoodlesInTheBoxAndEndsTheDay) {
  StartLesson(TutorialType::TutoralDay);
  EXPECT_EQ(tutorial->_state, State::StartTutorialDayGeek);

  // PlayUntil looks at the state only between moves, and one drag is a single move of nine frames.
  // A state that lasts only while food is carried can therefore pass unseen here; Visited, filled
  // after each frame, is the way to check those.
  ASSERT_TRUE(PlayUntil(State::TargetNoodleContainer));
  EXPECT_EQ(plate->_food.get(), Box());
  EXPECT_TRUE(toppings->Interactive()) << "the empty griddle does not skip the noodle step";
  EXPECT_EQ(Hand(), At(toppings));

  ASSERT_TRUE(PlayUntil(State::WaitPreparingNoodleGeek));
  EXPECT_EQ(tutorial->_sausage->gameObject()->parent(), GriddlePlace());

  // On the way the player waits out the cooking and then, in GetPreparingNoodleGeek, drags the
  // noodles from the griddle into the box. That is why the box now lists two ingredients, in the
  // order they were added, and the griddle is Free.
  ASSERT_TRUE(PlayUntil(State::TergetToPlateComplitNoodGeek));
  EXPECT_EQ(Box()->Ingredients(),
            (std::vector<Ingredient>{Ingredient::Box, Ingredient::NoodleWhite}));
  EXPECT_EQ(cooker->_state, Griddle::State::Free);
  EXPECT_EQ(Hand(), At(Box()));

  ASSERT_TRUE(PlayUntil(State::EndTutorialDayGeek))
      << "stuck in " << static_cast<int>(tutorial->_state);
  // PlayUntil returns as soon as the end state shows, so one more frame runs before the counters
  // are read.
  Step();
  EXPECT_TRUE(Visited(State::TargetToClientForBoxGeek));
  EXPECT_TRUE(Visited(State::GetCoinsGeek));
  EXPECT_FALSE(Visited(State::WaitHeroExitGeek));
  EXPECT_FALSE(seconds->Interactive()) << "the tutorial day does not teach the powdering";
  EXPECT_EQ(paid, 1);
  // The two counters tell the endings apart: the tutorial day raises the generator's EndDay and
  // leaves EndTutorialTime alone (1 and 0), while the powdering lesson does the reverse (0 and 1).
  EXPECT_EQ(dayEnds, 1);
  EXPECT_EQ(lessonEnds, 0);
  EXPECT_EQ(tutorial->PointerView(), nullptr);
}

TEST_F(GeekLessonTest, ThePowderingLessonCooksTheConstructorForTheBoxAndLeavesItsMark) {
  // An earlier mark is put in beforehand so that the end of the test can tell appending from
  // overwriting: the list must grow from one entry to two, with the old one first.
  Game::Player().Tutorial.TutorialFoodType = {FoodType::ExtraFilling};
  StartLesson(TutorialType::Powdering);
  EXPECT_EQ(tutorial->_state, State::StartTutorialDayGeekP);
  // StepUntil only lets frames pass and makes no move, so the script gets here without the
  // player's help.
  ASSERT_TRUE(StepUntil(State::TargetNewBoxP));
  EXPECT_EQ(
      tutorial->_tutorialHero->Order().front()->Ingredients(),
      (std::vector<Ingredient>{Ingredient::Box, Ingredient::NoodleWhite, Ingredient::Constructor}));

  // This one call plays the whole noodle part: box onto the plate, noodles onto the griddle, the
  // wait, and noodles into the box. The constructor is still to come, so the box holds two of the
  // three ordered ingredients.
  ASSERT_TRUE(PlayUntil(State::TargetConstructorContainerP));
  EXPECT_EQ(Box()->Ingredients(),
            (std::vector<Ingredient>{Ingredient::Box, Ingredient::NoodleWhite}));
  EXPECT_TRUE(seconds->Interactive());
  EXPECT_EQ(Hand(), At(seconds));

  ASSERT_TRUE(PlayUntil(State::WaitPreparingConstructorGeekP));
  EXPECT_FALSE(seconds->Interactive());
  // The constructor has its own field in the lesson, apart from `_sausage`, which holds the
  // noodles.
  EXPECT_EQ(tutorial->_constructor->gameObject()->parent(), GriddlePlace());

  ASSERT_TRUE(PlayUntil(State::TergetToPlateComplitConstructorGeekP));
  EXPECT_EQ(Box()->Ingredients(), (std::vector<Ingredient>{Ingredient::Box, Ingredient::NoodleWhite,
                                                           Ingredient::Constructor}));

  ASSERT_TRUE(PlayUntil(State::EndTutorialDayGeekP))
      << "stuck in " << static_cast<int>(tutorial->_state);
  Step();
  // After the noodles the script must turn to the constructor instead of serving the box, and it
  // must stay on its own P states without crossing into those of the tutorial day.
  for (State never : {State::TergetToPlateComplitNoodGeekP, State::WaitHeroExitGeekP,
                      State::TergetToPlateComplitNoodGeek, State::GetCoinsGeek})
    EXPECT_FALSE(Visited(never)) << "entered state " << static_cast<int>(never);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(lessonEnds, 1);
  EXPECT_EQ(dayEnds, 0) << "the day goes on";
  EXPECT_EQ(InGameTutorialController::Type(), TutorialType::Free);
  EXPECT_EQ(Game::Player().Tutorial.TutorialFoodType,
            (std::vector<FoodType>{FoodType::ExtraFilling, FoodType::Powdering}));
  for (Container* lit : {bases, seconds}) EXPECT_TRUE(lit->Interactive());
  EXPECT_TRUE(cooker->Interactive);
  EXPECT_TRUE(machine->Interactive);
  EXPECT_TRUE(trash->Interactive);
  EXPECT_EQ(tutorial->PointerView(), nullptr);
}

TEST_F(GeekLessonTest, ThePowderingMarkIsAddedOnlyOnce) {
  // The mark is already there when the lesson starts. The whole list is compared at the end, so a
  // second Powdering entry would fail the test.
  Game::Player().Tutorial.TutorialFoodType = {FoodType::Powdering};
  StartLesson(TutorialType::Powdering);
  ASSERT_TRUE(PlayUntil(State::EndTutorialDayGeekP))
      << "stuck in " << static_cast<int>(tutorial->_state);
  EXPECT_EQ(Game::Player().Tutorial.TutorialFoodType, std::vector<FoodType>{FoodType::Powdering});
}

TEST_F(GeekLessonTest, NoodlesDroppedOffTheGriddleGoBackAndLightTheirStorageAgain) {
  StartLesson(TutorialType::TutoralDay);
  ASSERT_TRUE(PlayUntil(State::TargetNoodleContainer));

  // Picking the noodles up moves the script on to TargetToGriddleGeek, and letting go away from
  // the griddle moves it back. Both happen inside this one drag, so the middle state is checked
  // with Visited and the final one directly.
  DragFromThePointerTo({-1.f, 4.5f});
  EXPECT_TRUE(Visited(State::TargetToGriddleGeek));
  EXPECT_EQ(tutorial->_state, State::TargetNoodleContainer);
  EXPECT_TRUE(toppings->Interactive());
  EXPECT_EQ(Hand(), At(toppings));
  EXPECT_EQ(cooker->_state, Griddle::State::Free);
  EXPECT_EQ(GriddlePlace()->childCount(), 0);
}

TEST_F(GeekLessonTest, AConstructorDroppedOffTheGriddleGoesBackToTheSecondStorage) {
  StartLesson(TutorialType::Powdering);
  ASSERT_TRUE(PlayUntil(State::TargetConstructorContainerP));

  DragFromThePointerTo({-1.f, 4.5f});
  EXPECT_TRUE(Visited(State::TargetToGriddleConstructorGeekP));
  EXPECT_EQ(tutorial->_state, State::TargetConstructorContainerP);
  EXPECT_TRUE(seconds->Interactive());
  EXPECT_EQ(Hand(), At(seconds));
  EXPECT_EQ(GriddlePlace()->childCount(), 0);

  // The failed drop must not leave the script stuck: the same lesson is played on to its end and
  // the customer pays once.
  ASSERT_TRUE(PlayUntil(State::EndTutorialDayGeekP))
      << "stuck in " << static_cast<int>(tutorial->_state);
  EXPECT_EQ(paid, 1);
}

// The player put a box on the plate and noodles on the griddle before the lesson began: the take
// steps see them there and go on with them; the noodles are cooked before the lesson waits for
// them, and a lift that goes nowhere puts them back on the griddle.
TEST_F(GeekLessonTest, ABoxAndNoodlesPutDownBeforeTheLessonAreUsedAsTheyLie) {
  Step();
  DragFromTo(At(bases), At(plate));
  DragFromTo(At(toppings), At(cooker));
  ASSERT_EQ(plate->_state, Plate::State::Busy);
  ASSERT_EQ(cooker->_state, Griddle::State::Work);
  // The pointers are saved before the lesson starts, to prove later that it takes over these very
  // objects and does not make new food.
  Food* box = plate->_food.get();
  Food* noodles = cooker->_food.get();

  StartLesson(TutorialType::TutoralDay);
  // No move is made here, so the script can only advance by finding the box and the noodles
  // already in place and waiting for the cooking.
  ASSERT_TRUE(StepUntil(State::GetPreparingNoodleGeek))
      << "stuck in " << static_cast<int>(tutorial->_state);
  for (State skipped : {State::TargetToPlateGeek, State::TargetToGriddleGeek})
    EXPECT_FALSE(Visited(skipped)) << "entered state " << static_cast<int>(skipped);
  EXPECT_EQ(Box(), box);
  EXPECT_EQ(tutorial->_sausage.get(), noodles) << "the cooked food the griddle holds";
  EXPECT_TRUE(cooker->Interactive);
  EXPECT_EQ(Hand(), At(cooker));

  DragFromThePointerTo({2.f, 2.f});
  EXPECT_EQ(tutorial->_state, State::GetPreparingNoodleGeek);
  EXPECT_EQ(noodles->gameObject()->parent(), GriddlePlace()) << "back on the griddle";

  ASSERT_TRUE(PlayUntil(State::EndTutorialDayGeek))
      << "stuck in " << static_cast<int>(tutorial->_state);
  Step();
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(dayEnds, 1);
}

// The lessons of new foods in café 0 (extra filling, dessert): played through by a player who
// follows the hand; each ends the lesson, not the day, and leaves its mark.
#include <gtest/gtest.h>

#include "tutorials/tutorial_fixture.h"

using State = TutorialDay::State;

// Plays each lesson from StartLesson to its own end state, takes one more step and then checks the
// result with ExpectLessonOver. That helper holds what the completed lessons have in common; the
// mark left in the player's tutorial record is checked by each case, since it is kept by food type
// for fillings and desserts but by ingredient for the mixer's cup. One case stops early to check a
// missed drop.
class FoodLessonTest : public TutorialTest {
 protected:
  // Fits only a lesson played to its end, because it expects one payment. Its checks are EXPECTs,
  // so one failure does not hide the others.
  void ExpectLessonOver() {
    EXPECT_EQ(InGameTutorialController::Type(), TutorialType::Free);
    EXPECT_EQ(lessonEnds, 1);
    EXPECT_EQ(dayEnds, 0) << "the day goes on";
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(trash->Interactive);
    EXPECT_EQ(tutorial->PointerView(), nullptr);
  }
};

TEST_F(FoodLessonTest, TheExtraFillingLessonTeachesTheTomatoOnTheBun) {
  // The lesson's customer wants its bun with a sausage and one extra filling.
  bun->_optionsFillingsPropertis = {{FoodType::MeatFilling, 1, 1}, {FoodType::ExtraFilling, 1, 1}};
  // Drinks and desserts are left out, so the order can only be built around the bun.
  storage->_foods = {bun, sausage, tomato};
  StartLesson(TutorialType::ExtraFilling);
  EXPECT_EQ(tutorial->_state, State::StartTutorialDayE);

  ASSERT_TRUE(PlayUntil(State::TergetToComplitBunE));
  // The vectors are compared in order: the bun itself, then the sausage, then the tomato added
  // last.
  EXPECT_EQ(tutorial->_bun->Ingredients(),
            (std::vector<Ingredient>{Ingredient::Bun, Ingredient::Sausage, Ingredient::Tomato}));
  EXPECT_FALSE(griddle->Interactive) << "switched off once the sausage was on the bun";
  EXPECT_FALSE(extras->Interactive());
  ASSERT_TRUE(PlayUntil(State::EndTutorialDayE)) << "stuck in " << static_cast<int>(tutorial->_state);
  Step();
  ExpectLessonOver();
  EXPECT_TRUE(Game::Player().Tutorial.TutorialFoodTypeExist(FoodType::ExtraFilling));
  // Everything the lesson had switched off must be usable again, including the griddle and the
  // extras seen off above.
  for (Container* lit : {buns, sausages, extras}) EXPECT_TRUE(lit->Interactive());
  EXPECT_TRUE(griddle->Interactive);
  EXPECT_TRUE(machine->Interactive);
}

TEST_F(FoodLessonTest, TheDessertLessonCarriesADessertStraightToTheCustomer) {
  StartLesson(TutorialType::Dessert);
  ASSERT_TRUE(StepUntil(State::TargetNewDessert));
  engine::GameObject* view = tutorial->PointerView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->localScale().x, -1.f) << "the dessert storage is pointed at with code 4";
  EXPECT_EQ(view->localScale().y, -1.f);
  EXPECT_TRUE(desserts->Interactive());
  EXPECT_FALSE(buns->Interactive()) << "only what the step needs is lit";

  ASSERT_TRUE(PlayUntil(State::EndTutorialDayD)) << "stuck in " << static_cast<int>(tutorial->_state);
  Step();
  ExpectLessonOver();
  EXPECT_TRUE(Game::Player().Tutorial.TutorialFoodTypeExist(FoodType::Dessert));
  EXPECT_TRUE(buns->Interactive()) << "the storages are back by their own rules";
}

TEST_F(FoodLessonTest, ADessertDroppedBesideTheCustomerGoesBackToItsStorage) {
  StartLesson(TutorialType::Dessert);
  ASSERT_TRUE(StepUntil(State::TargetNewDessert));
  // The drop lands to the side of the customer, so the dessert is refused and its storage must be
  // lit for another try.
  DragFromThePointerTo({-2.f, 4.5f});
  EXPECT_EQ(tutorial->_state, State::TargetNewDessert);
  EXPECT_TRUE(desserts->Interactive());
}

TEST_F(FoodLessonTest, TheMixerLessonMixesADrinkAndServesItsCup) {
  // Only this lesson uses a mixer, so the case makes it itself, before the lesson starts and needs
  // it.
  Mixer* mixer = MakeMixer();
  StartLesson(TutorialType::Mixer);
  ASSERT_TRUE(StepUntil(State::TargetNewMixerM));
  EXPECT_TRUE(mixer->Interactive);
  EXPECT_EQ(Hand(), mixer->gameObject()->position().xy());

  ASSERT_TRUE(PlayUntil(State::EndTutorialDayM)) << "stuck in " << static_cast<int>(tutorial->_state);
  Step();
  EXPECT_TRUE(Visited(State::WaitPreparingMixerM));
  EXPECT_TRUE(Visited(State::TargetToClientForMixerM));
  ExpectLessonOver();
  EXPECT_TRUE(Game::Player().Tutorial.TutorialFoodExist(Ingredient::Cup));
}

// Café 4's tutorial day: the pita is baked first, then put on the plate, then filled, and it
// cannot be lifted while the filling is put on.
#include <gtest/gtest.h>

#include "tutorials/cafe_lessons_fixture.h"

using State = TutorialDay::State;

class MexicoLessonTest : public CafeLessonTest {
 protected:
  void SetUp() override {
    CafeLessonTest::SetUp();
    OpenCafe(LessonCafe::Mexico);
  }

  // The pita sits in the lesson's `_bun` field, whether it is on the griddle or on the plate.
  Food* Pita() const { return tutorial->_bun.get(); }
  // Call this only while the lesson holds a pita, and one that derives from FoodCookableBase,
  // since the result of the cast is used directly.
  StateCookable Baked() const { return dynamic_cast<FoodCookableBase*>(Pita())->State(); }
};

TEST_F(MexicoLessonTest, ThePitaIsBakedPutOnThePlateFilledAndServed) {
  StartLesson(TutorialType::TutoralDay);
  EXPECT_EQ(tutorial->_state, State::StartTutorialDayMexico);

  ASSERT_TRUE(StepUntil(State::TargetPitaContainer));
  EXPECT_TRUE(bases->Interactive());
  EXPECT_EQ(Hand(), At(bases));

  // One PlayStep is a complete drag, so the script goes through TargetToGriddleMexico and is
  // already waiting for the baking when it returns.
  PlayStep();
  ASSERT_EQ(tutorial->_state, State::WaitPreparingPitaMexico) << "the pita goes to the griddle";
  EXPECT_EQ(cooker->_food.get(), Pita());
  EXPECT_FALSE(bases->Interactive());
  EXPECT_FALSE(plate->Interactive) << "the plate waits for the baked pita";

  ASSERT_TRUE(PlayUntil(State::TargetTomatoContainer));
  EXPECT_EQ(plate->_food.get(), Pita());
  // The first letter of this enumerator is a Cyrillic С, so the name has to be copied; typed with
  // a Latin C it is a different identifier.
  EXPECT_EQ(Baked(), StateCookable::Сooked);
  // The lock is on the food and not on the plate, which has to stay able to take the tomato.
  EXPECT_FALSE(Pita()->Interactive()) << "locked while it is filled";
  EXPECT_TRUE(toppings->Interactive());
  EXPECT_EQ(Hand(), At(toppings));

  ASSERT_TRUE(PlayUntil(State::TergetToPlateComplitPitaMexico));
  EXPECT_TRUE(Visited(State::TargetToPlateMexico));
  EXPECT_EQ(Pita()->Ingredients(),
            (std::vector<Ingredient>{Ingredient::Pita, Ingredient::MexicanTomato}));
  EXPECT_TRUE(Pita()->Interactive()) << "released for the last carry";
  EXPECT_FALSE(toppings->Interactive());
  EXPECT_EQ(Hand(), At(Pita()));

  ASSERT_TRUE(PlayUntil(State::EndTutorialDayMexico))
      << "stuck in " << static_cast<int>(tutorial->_state);
  Step();
  EXPECT_TRUE(Visited(State::TargetToClientMexico));
  EXPECT_TRUE(Visited(State::GetCoinsMexico));
  EXPECT_FALSE(Visited(State::WaitHeroExitMexico));
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(plate->_state, Plate::State::Free);
  EXPECT_EQ(dayEnds, 1);
  EXPECT_EQ(lessonEnds, 0);
  EXPECT_EQ(tutorial->PointerView(), nullptr);
}

TEST_F(MexicoLessonTest, ThePitaCannotBeLiftedDuringTheTomatoStep) {
  StartLesson(TutorialType::TutoralDay);
  ASSERT_TRUE(PlayUntil(State::TargetTomatoContainer));
  // The position is kept for an exact comparison: a locked pita must not move at all, not even by
  // a small offset.
  const engine::Vec2 onPlate = At(Pita());

  PressAt(onPlate);
  Step(3);
  MoveTo({2.f, 2.f});
  Step(2);
  EXPECT_EQ(plate->_state, Plate::State::Busy) << "the pita does not follow the finger";
  EXPECT_EQ(At(Pita()), onPlate);
  Release();
  Step(3);
  // A press and release on the locked pita must neither advance the script nor send it back.
  EXPECT_EQ(tutorial->_state, State::TargetTomatoContainer);

  PlayStep();  // the tomato goes on
  ASSERT_EQ(tutorial->_state, State::TergetToPlateComplitPitaMexico);
  PlayStep();  // and now the pita can be carried
  EXPECT_EQ(tutorial->_state, State::GetCoinsMexico);
}

TEST_F(MexicoLessonTest, ATomatoDroppedBesideThePitaGoesBackToItsStorage) {
  StartLesson(TutorialType::TutoralDay);
  ASSERT_TRUE(PlayUntil(State::TargetTomatoContainer));

  // Lifting the tomato takes the script to TargetToPlateMexico; the drop beside the plate returns
  // it to the storage step with the pita locked again and its ingredients unchanged.
  DragFromThePointerTo({2.f, 2.f});
  EXPECT_TRUE(Visited(State::TargetToPlateMexico));
  EXPECT_EQ(tutorial->_state, State::TargetTomatoContainer);
  EXPECT_TRUE(toppings->Interactive());
  EXPECT_EQ(Hand(), At(toppings));
  EXPECT_FALSE(Pita()->Interactive()) << "locked again";
  EXPECT_EQ(Pita()->Ingredients(), std::vector<Ingredient>{Ingredient::Pita});
}

TEST_F(MexicoLessonTest, ARawPitaDroppedOnThePlateGoesBackToThePitaStorage) {
  StartLesson(TutorialType::TutoralDay);
  ASSERT_TRUE(StepUntil(State::TargetPitaContainer));

  // The plate refuses a raw pita, so this drop ends like one on empty ground: plate and griddle
  // both stay Free, and the script asks for the pita from its storage again.
  DragFromThePointerTo(At(plate));
  EXPECT_TRUE(Visited(State::TargetToGriddleMexico));
  EXPECT_EQ(tutorial->_state, State::TargetPitaContainer);
  EXPECT_TRUE(bases->Interactive());
  EXPECT_EQ(Hand(), At(bases));
  EXPECT_EQ(plate->_state, Plate::State::Free);
  EXPECT_EQ(cooker->_state, Griddle::State::Free);
}

TEST_F(MexicoLessonTest, ABakedPitaDroppedNowhereReturnsToTheGriddle) {
  StartLesson(TutorialType::TutoralDay);
  // Stopping here means the pita is baked and still lies on the griddle, so a failed carry has to
  // return it there and not to the storage, as happens with a raw one.
  ASSERT_TRUE(PlayUntil(State::GetPreparingPitaMexico));

  DragFromThePointerTo({2.f, 2.f});
  EXPECT_TRUE(Visited(State::TargetToBunPlateMexico));
  EXPECT_EQ(tutorial->_state, State::GetPreparingPitaMexico);
  EXPECT_EQ(Pita()->gameObject()->parent(), cooker->_placeContent.get());
  EXPECT_EQ(Hand(), At(cooker));
}

TEST_F(MexicoLessonTest, APitaOnThePlateBeforeTheLessonGoesStraightToTheFilling) {
  Step();
  DragFromTo(At(bases), At(cooker));
  // The fixture's "Griddle" upgrade cooks for 2 s and burns for 5 s, so after 2.5 s the pita is
  // baked and not yet burnt, and the plate will take it.
  StepSeconds(2.5f);
  DragFromTo(At(cooker), At(plate));
  ASSERT_EQ(plate->_state, Plate::State::Busy) << "the player baked a pita beforehand";
  Food* early = plate->_food.get();

  StartLesson(TutorialType::TutoralDay);
  // Only frames pass here, with no player moves, so the script reaches the filling step purely by
  // finding the pita on the plate.
  ASSERT_TRUE(StepUntil(State::TargetTomatoContainer));
  for (State skipped : {State::TargetToGriddleMexico, State::WaitPreparingPitaMexico,
                        State::GetPreparingPitaMexico, State::TargetToBunPlateMexico})
    EXPECT_FALSE(Visited(skipped)) << "entered state " << static_cast<int>(skipped);
  // The lesson must adopt the pita the player baked, and lock it just as it locks one baked during
  // the lesson.
  EXPECT_EQ(Pita(), early);
  EXPECT_FALSE(Pita()->Interactive());
  EXPECT_TRUE(plate->Interactive) << "the tomato goes onto that plate";

  ASSERT_TRUE(PlayUntil(State::EndTutorialDayMexico))
      << "stuck in " << static_cast<int>(tutorial->_state);
  Step();
  EXPECT_EQ(paid, 1);
}

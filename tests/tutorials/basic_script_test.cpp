// The Basic script (café 0's tutorial day) played by a player who follows the hand, and the ways
// a player can go wrong on it.
#include <gtest/gtest.h>

#include "platform/Time.h"
#include "tutorials/tutorial_fixture.h"

using State = TutorialDay::State;

// Drives the lesson script one move at a time and checks its state, what is lit and where the hand
// points. Each case calls StartLesson first, then moves the script by waiting, by drags, or by
// calling SetState or OnPrevStap directly. The waits are wrapped in ASSERT_TRUE, because the
// checks after them only mean something in the state waited for. The counters paid, dayEnds and
// lessonEnds then tell how the run finished.
class BasicScriptTest : public TutorialTest {};

TEST_F(BasicScriptTest, StartingSwitchesTheKitchenOffAndWaitsForTheCustomer) {
  StartLesson(TutorialType::TutoralDay);
  EXPECT_EQ(tutorial->_state, State::StartTutorialDay);
  EXPECT_FALSE(buns->Interactive());
  EXPECT_FALSE(sausages->Interactive());
  EXPECT_FALSE(desserts->Interactive());
  EXPECT_FALSE(plate->Interactive);
  EXPECT_FALSE(griddle->Interactive);
  EXPECT_FALSE(machine->Interactive);
  EXPECT_FALSE(trash->Interactive);
  ASSERT_TRUE(tutorial->_tutorialHero);
  EXPECT_EQ(tutorial->PointerView(), nullptr) << "the arrival is a plain wait";

  IngameProcessController::StartDay.Register();  // a second start changes nothing
  Step();
  EXPECT_EQ(tutorial->_state, State::StartTutorialDay);
}

TEST_F(BasicScriptTest, ThePlayerWhoFollowsTheHandServesTheCustomerAndEndsTheDay) {
  StartLesson(TutorialType::TutoralDay);

  ASSERT_TRUE(StepUntil(State::TargetNewHero));
  engine::GameObject* view = tutorial->PointerView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->name(), "Pointer");
  EXPECT_EQ(view->parent(), tutorial->gameObject());
  EXPECT_EQ(view->localScale().x, -1.f) << "the customer is pointed at mirrored";
  EXPECT_EQ(view->position().xy(), tutorial->_tutorialHero->gameObject()->position().xy());

  ASSERT_TRUE(StepUntil(State::TargetNewBun));
  EXPECT_TRUE(buns->Interactive());
  EXPECT_EQ(Hand(), buns->gameObject()->position().xy());

  ASSERT_TRUE(PlayUntil(State::EndTutorialDay)) << "stuck in " << static_cast<int>(tutorial->_state);
  // The script gets one more step in its end state before the payment and the day's end are
  // counted.
  Step();
  // Visited answers for states passed earlier in the run, which _state no longer shows once the
  // script has reached its end.
  for (State state : {State::TargetToPlate, State::TargetToGriddle, State::WaitPreparingSausage,
                      State::TargetToBunPlate, State::TargetToClientForBun,
                      State::TargetNewOrderCoffee, State::WaitPreparingCoffee,
                      State::TargetToClientForCoffee, State::GetCoins})
    EXPECT_TRUE(Visited(state)) << "never in state " << static_cast<int>(state);
  EXPECT_EQ(paid, 1) << "the customer paid";
  EXPECT_EQ(tutorial->_tutorialHero->_state, Hero::HeroState::Exit);
  EXPECT_EQ(dayEnds, 1);
  EXPECT_EQ(lessonEnds, 0) << "a tutorial day ends with the day, not with a lesson end";
  EXPECT_EQ(tutorial->PointerView(), nullptr);
  // The type stays TutoralDay because only the day has ended; a lesson that ends by itself sets it
  // to Free.
  EXPECT_EQ(InGameTutorialController::Type(), TutorialType::TutoralDay);
}

TEST_F(BasicScriptTest, ABunDroppedOffThePlateGoesBackAndLightsItsStorageAgain) {
  StartLesson(TutorialType::TutoralDay);
  ASSERT_TRUE(StepUntil(State::TargetNewBun));

  DragFromThePointerTo({0.f, 4.5f});  // nobody takes it up there
  EXPECT_EQ(tutorial->_state, State::TargetNewBun);
  EXPECT_TRUE(buns->Interactive());
  EXPECT_EQ(Hand(), buns->gameObject()->position().xy());
  EXPECT_EQ(plate->_state, Plate::State::Free);

  DragWhereThePointerShows();  // and now the right way
  EXPECT_EQ(tutorial->_state, State::TargetSausageContainer);
  EXPECT_EQ(plate->_state, Plate::State::Busy);
  // Compares the objects themselves, so another bun lying on the plate would not pass.
  EXPECT_EQ(tutorial->_bun.get(), plate->_food.get());
}

TEST_F(BasicScriptTest, ACookedSausageDroppedBackOnTheGriddleReturnsToTheLiftStep) {
  StartLesson(TutorialType::TutoralDay);
  ASSERT_TRUE(PlayUntil(State::GetPreparingSausage));
  EXPECT_EQ(Hand(), griddle->gameObject()->position().xy());

  // The hand already points at the griddle, so this drag lifts the sausage and lets it go over the
  // same unit.
  DragFromThePointerTo(griddle->gameObject()->position().xy());
  EXPECT_TRUE(Visited(State::GetPreparingSausage));
  EXPECT_EQ(tutorial->_state, State::GetPreparingSausage) << "back to pointing at the griddle";
  EXPECT_EQ(Hand(), griddle->gameObject()->position().xy());

  DragWhereThePointerShows();  // the next lift goes on as usual
  EXPECT_EQ(tutorial->_state, State::TergetToComplitBun);
}

TEST_F(BasicScriptTest, AnOrderWithoutADrinkSkipsTheCoffeeSteps) {
  // The foods are narrowed before the start, so the customer has only a bun and a sausage to ask
  // for.
  storage->_foods = {bun, sausage};
  StartLesson(TutorialType::TutoralDay);
  ASSERT_TRUE(PlayUntil(State::EndTutorialDay));
  EXPECT_TRUE(Visited(State::GetCoins));
  for (State state : {State::TargetToCoffeeMachines, State::WaitPreparingCoffee,
                      State::TargetToPreparingCoffee, State::TargetToClientForCoffee})
    EXPECT_FALSE(Visited(state)) << "entered coffee state " << static_cast<int>(state);
  EXPECT_FALSE(machine->Interactive);
  EXPECT_EQ(paid, 1);
}

TEST_F(BasicScriptTest, ACoinThatIsNotActiveEndsTheScript) {
  StartLesson(TutorialType::TutoralDay);
  ASSERT_TRUE(StepUntil(State::TargetNewHero));
  ASSERT_FALSE(tutorial->_coin->activeInHierarchy()) << "the customer is not paying yet";

  // Forces the coin state long before the customer pays. The end state is expected as soon as
  // SetState returns, without a step in between.
  tutorial->SetState(State::GetCoins);
  EXPECT_EQ(tutorial->_state, State::EndTutorialDay);
  EXPECT_EQ(tutorial->PointerView(), nullptr);
  Step();
  EXPECT_EQ(dayEnds, 1);
}

TEST_F(BasicScriptTest, StatesNoScriptEntersDoNothing) {
  StartLesson(TutorialType::TutoralDay);
  ASSERT_TRUE(StepUntil(State::TargetNewHero));
  for (State state : {State::WaitHeroExit, State::Free}) {
    tutorial->SetState(state);
    // Ninety steps leave room for a timed change to show itself; a state that does nothing must
    // still be there afterwards.
    Step(90);
    EXPECT_EQ(tutorial->_state, state);
    EXPECT_EQ(tutorial->PointerView(), nullptr);
  }
  EXPECT_EQ(dayEnds, 0);
}

TEST_F(BasicScriptTest, ShowStepsCountRealTimeEvenWhenGameTimeIsFrozen) {
  StartLesson(TutorialType::TutoralDay);
  ASSERT_TRUE(StepUntil(State::TargetNewHero));
  engine::Time::timeScale(0.f);
  // With game time stopped, 0.9 s must leave the step in place, and 0.9 + 0.2 = 1.1 s must carry
  // it to the next state, so the change falls between the two.
  StepSeconds(0.9f);
  EXPECT_EQ(tutorial->_state, State::TargetNewHero);
  StepSeconds(0.2f);
  EXPECT_EQ(tutorial->_state, State::TargetNewOrderBun);
  // The scale is set through a static call, so it is put back for whatever runs next. The checks
  // above are EXPECTs, so a failed one still reaches this line.
  engine::Time::timeScale(1.f);
}

TEST_F(BasicScriptTest, APrevSignalTakesAPointerWaitBackToTheStateBefore) {
  StartLesson(TutorialType::TutoralDay);
  ASSERT_TRUE(StepUntil(State::TargetNewBun));
  // A press without a release keeps the bun in the hand, which holds the script in TargetToPlate
  // while the signal is sent.
  PressAt(Hand());  // the bun follows the finger
  Step(3);
  ASSERT_EQ(tutorial->_state, State::TargetToPlate);

  // Kept before the signal, so that _lastObj can be compared with the very food that was held.
  Food* held = tutorial->_bun.get();
  tutorial->OnPrevStap(held);
  Step();
  EXPECT_EQ(tutorial->_state, State::TargetNewBun);
  EXPECT_EQ(tutorial->_lastObj.get(), held);
  EXPECT_TRUE(buns->Interactive());
  EXPECT_EQ(Hand(), buns->gameObject()->position().xy());
  // Ends the press begun above, so the case does not finish with the finger still down.
  Release();
  Step(3);
}

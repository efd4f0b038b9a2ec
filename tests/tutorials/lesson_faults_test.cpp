// A lesson that cannot be given ends at once, so the day goes on as an ordinary day.
#include <gtest/gtest.h>

#include "tutorials/tutorial_fixture.h"

using State = TutorialDay::State;

class LessonFaultTest : public TutorialTest {};

TEST_F(LessonFaultTest, AMissingSceneReferenceSkipsTheLessonWithOneLine) {
  // SetUp has already filled in every reference, so this one is cleared after it and before
  // StartLesson, which starts the day and with it the lesson.
  tutorial->_plate = nullptr;
  StartLesson(TutorialType::TutoralDay);
  EXPECT_TRUE(log.Contains("TutorialDay: the scene reference `_plate` is missing; the lesson is "
                           "skipped and the day goes on as an ordinary day."));
  EXPECT_EQ(tutorial->_state, State::Free);
  EXPECT_EQ(InGameTutorialController::Type(), TutorialType::Free);
  // EndTutorialTime is raised once even though no step was played, so its subscribers learn that
  // the lesson is over.
  EXPECT_EQ(lessonEnds, 1);
  EXPECT_TRUE(buns->Interactive()) << "the kitchen is not left switched off";
  EXPECT_EQ(generator->_state, HeroesGenerator::State::Spawn) << "the ordinary day begins";
}

TEST_F(LessonFaultTest, ATutorialCustomerThatCannotBePlacedSkipsTheLesson) {
  // With this list empty the lesson gets no customer. StartLesson allows for that: it subscribes
  // to HeroPay only when `_tutorialHero` is set.
  generator->_heroes.clear();
  StartLesson(TutorialType::TutoralDay);
  EXPECT_TRUE(log.Contains("TutorialDay: no tutorial customer could be placed; the lesson is "
                           "skipped and the day goes on as an ordinary day."));
  EXPECT_EQ(InGameTutorialController::Type(), TutorialType::Free);
  EXPECT_EQ(lessonEnds, 1);
  // The storages work out their availability during a frame, so one has to pass before they are
  // checked.
  Step();
  EXPECT_TRUE(buns->Interactive()) << "the storages recompute their availability";
  EXPECT_TRUE(plate->Interactive);
  EXPECT_TRUE(griddle->Interactive);
  EXPECT_TRUE(trash->Interactive);
}

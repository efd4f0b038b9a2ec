// The failure paths the lessons of cafés 1 to 4 share: a scene reference the script needs is
// missing, the coin is not there to collect, a state no script enters.
#include <gtest/gtest.h>

#include "tutorials/cafe_lessons_fixture.h"

using State = TutorialDay::State;

// Breaks the lessons on purpose and checks that the player is never left stuck. Two tables feed
// two parameterised fixtures: one removes a scene reference before the lesson starts, the other
// forces the coin state while the coin is inactive. A plain case then puts the script into states
// that lead nowhere. Depending on the failure, the lesson gives way to an ordinary day, ends
// through its own end state, or stays where it was put.
class CafeLessonFaultTest : public CafeLessonTest {};

namespace {

// One lesson with one reference taken away. The name becomes the end of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct ReferenceCase {
  const char* name;
  LessonCafe cafe;
  TutorialType lesson;
  // A plain function pointer, so the lambdas in the table cannot capture anything; they reach the
  // scene only through the argument.
  void (*clear)(TutorialDay&);
  const char* field;  // the reference the lesson misses, or null when it does without it
  // Compared only when field is null; in the other rows the lesson never stays in it.
  State first;
};

// A reference counts as needed per lesson, not per café: without _secondContainer the Geek
// tutorial day starts normally, while Powdering in the same café is skipped.
const ReferenceCase kReferenceCases[] = {
    {"RockWithoutForge", LessonCafe::Rock, TutorialType::TutoralDay,
     [](TutorialDay& t) { t._forge = nullptr; }, "_forge", State::StartTutorialDayRock},
    {"RockWithoutToppings", LessonCafe::Rock, TutorialType::TutoralDay,
     [](TutorialDay& t) { t._firstContainer = nullptr; }, "_firstContainer",
     State::StartTutorialDayRock},
    {"KawaiWithoutBases", LessonCafe::Kawai, TutorialType::TutoralDay,
     [](TutorialDay& t) { t._circleContainer = nullptr; }, "_circleContainer",
     State::StartTutorialDayKawai},
    {"KawaiWithoutPlate", LessonCafe::Kawai, TutorialType::TutoralDay,
     [](TutorialDay& t) { t._plate = nullptr; }, "_plate", State::StartTutorialDayKawai},
    {"GeekWithoutNoodles", LessonCafe::Geek, TutorialType::TutoralDay,
     [](TutorialDay& t) { t._sausageContainer = nullptr; }, "_sausageContainer",
     State::StartTutorialDayGeek},
    {"GeekDayWithoutSecondStorage", LessonCafe::Geek, TutorialType::TutoralDay,
     [](TutorialDay& t) { t._secondContainer = nullptr; }, nullptr, State::StartTutorialDayGeek},
    {"PowderingWithoutSecondStorage", LessonCafe::Geek, TutorialType::Powdering,
     [](TutorialDay& t) { t._secondContainer = nullptr; }, "_secondContainer",
     State::StartTutorialDayGeekP},
    {"PowderingWithoutGriddle", LessonCafe::Geek, TutorialType::Powdering,
     [](TutorialDay& t) { t._griddle = nullptr; }, "_griddle", State::StartTutorialDayGeekP},
    {"MexicoWithoutTomatoes", LessonCafe::Mexico, TutorialType::TutoralDay,
     [](TutorialDay& t) { t._extraContainer = nullptr; }, "_extraContainer",
     State::StartTutorialDayMexico},
    {"MexicoWithoutPitas", LessonCafe::Mexico, TutorialType::TutoralDay,
     [](TutorialDay& t) { t._bunContainer = nullptr; }, "_bunContainer",
     State::StartTutorialDayMexico},
};

}  // namespace

class MissingReferenceTest : public CafeLessonTest,
                             public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(MissingReferenceTest, ALessonWithoutAReferenceItNeedsIsSkippedWithOneLine) {
  const ReferenceCase& c = GetParam();
  OpenCafe(c.cafe);
  // Must come after OpenCafe, which assigns these references, and before StartLesson, after which
  // the lesson has already been accepted or skipped.
  c.clear(*tutorial);
  StartLesson(c.lesson);
  if (c.field == nullptr) {
    EXPECT_EQ(tutorial->_state, c.first) << "the lesson does without it";
    EXPECT_EQ(lessonEnds, 0);
    return;
  }
  // The field's name is part of the expected line, so the row RockWithoutForge looks for `_forge`
  // and a message about another reference does not pass.
  EXPECT_TRUE(log.Contains(std::string("TutorialDay: the scene reference `") + c.field +
                           "` is missing; the lesson is skipped and the day goes on as an "
                           "ordinary day."));
  EXPECT_EQ(tutorial->_state, State::Free);
  EXPECT_EQ(InGameTutorialController::Type(), TutorialType::Free);
  EXPECT_EQ(lessonEnds, 1);
  // The trash is one of the things a starting lesson switches off, so finding it on shows that the
  // skip left it usable.
  EXPECT_TRUE(trash->Interactive) << "the kitchen is not left switched off";
}

INSTANTIATE_TEST_SUITE_P(Lessons, MissingReferenceTest, ::testing::ValuesIn(kReferenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// One script with the state to wait for, the coin state to force and the end state it must fall
// through to.
struct CoinCase {
  const char* name;
  LessonCafe cafe;
  TutorialType lesson;
  State showCustomer, coin, end;
  // Tells which counter must move: true for a tutorial day, false for a lesson taught within a
  // day.
  bool endsTheDay;
};

// Kawai's row names Rock's coin and end states because its script finishes through them;
// GetCoinsKawai and EndTutorialDayKawai are among the idle states tested below.
const CoinCase kCoinCases[] = {
    {"Rock", LessonCafe::Rock, TutorialType::TutoralDay, State::TargetNewHeroRock,
     State::GetCoinsRock, State::EndTutorialDayRock, true},
    {"Kawai", LessonCafe::Kawai, TutorialType::TutoralDay, State::TargetNewHeroKawai,
     State::GetCoinsRock, State::EndTutorialDayRock, true},
    {"Geek", LessonCafe::Geek, TutorialType::TutoralDay, State::TargetNewHeroGeek,
     State::GetCoinsGeek, State::EndTutorialDayGeek, true},
    {"Powdering", LessonCafe::Geek, TutorialType::Powdering, State::TargetNewHeroGeekP,
     State::GetCoinsGeekP, State::EndTutorialDayGeekP, false},
    {"Mexico", LessonCafe::Mexico, TutorialType::TutoralDay, State::TargetNewHeroMexico,
     State::GetCoinsMexico, State::EndTutorialDayMexico, true},
};

}  // namespace

class InactiveCoinTest : public CafeLessonTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(InactiveCoinTest, ACoinThatIsNotActiveEndsTheScript) {
  const CoinCase& c = GetParam();
  OpenCafe(c.cafe);
  StartLesson(c.lesson);
  ASSERT_TRUE(StepUntil(c.showCustomer));
  ASSERT_FALSE(tutorial->_coin->activeInHierarchy()) << "the customer is not paying yet";

  tutorial->SetState(c.coin);
  EXPECT_EQ(tutorial->_state, c.end);
  EXPECT_EQ(tutorial->PointerView(), nullptr);
  Step();
  // Just one of the two counters moves. Rock gives dayEnds 1, lessonEnds 0 and keeps its type;
  // Powdering gives 0 and 1 and goes to Free.
  EXPECT_EQ(dayEnds, c.endsTheDay ? 1 : 0);
  EXPECT_EQ(lessonEnds, c.endsTheDay ? 0 : 1);
  EXPECT_EQ(InGameTutorialController::Type(),
            c.endsTheDay ? TutorialType::TutoralDay : TutorialType::Free);
}

INSTANTIATE_TEST_SUITE_P(Lessons, InactiveCoinTest, ::testing::ValuesIn(kCoinCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CafeLessonFaultTest, StatesNoScriptEntersDoNothing) {
  OpenCafe(LessonCafe::Rock);
  StartLesson(TutorialType::TutoralDay);
  ASSERT_TRUE(StepUntil(State::TargetNewHeroRock));
  // The states of all four cafés can be tried in Rock's kitchen because one TutorialDay class
  // holds them all. They run one after another in the same lesson, so the counters below cover the
  // whole list, including EndTutorialDayKawai, which ends nothing.
  for (State state : {State::TargetToPlatePrepareRock, State::TergetToPlateComplitPizzaRock,
                      State::WaitHeroExitRock, State::TargetToPlatePrepareKawai,
                      State::TergetToPlateComplitBiscuitKawai, State::GetCoinsKawai,
                      State::WaitHeroExitKawai, State::EndTutorialDayKawai,
                      State::WaitHeroExitGeek, State::TergetToPlateComplitNoodGeekP,
                      State::WaitHeroExitGeekP, State::WaitHeroExitMexico}) {
    tutorial->SetState(state);
    Step(90);
    EXPECT_EQ(tutorial->_state, state);
    EXPECT_EQ(tutorial->PointerView(), nullptr) << "in state " << static_cast<int>(state);
  }
  EXPECT_EQ(dayEnds, 0);
  EXPECT_EQ(lessonEnds, 0);
}

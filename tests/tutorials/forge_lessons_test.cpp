// The tutorial days of cafés 1 (Rock) and 2 (Kawai): a base and its topping on the plate, baked
// in the forge, carried to the customer. Kawai takes Rock's steps with a biscuit, so every case
// runs for both.
#include <gtest/gtest.h>

#include "tutorials/cafe_lessons_fixture.h"

using State = TutorialDay::State;

namespace {

// Follows one base from its storage to the plate, the forge and the customer, with each row
// supplying the state names of its café. SetUp opens the café, so the stations exist before a test
// body runs. The cases use StepUntil where waiting is enough and PlayUntil where the player has to
// act. Rock's coin and end states are written out in the tests instead of being kept in the rows,
// because both scripts finish through them.
struct ForgeCase {
  const char* name;
  LessonCafe cafe;
  Ingredient base;
  Ingredient topping;
  State first, showOrder, takeBase, baseToPlate, takeTopping, liftBase, toForge, baking, liftBaked,
      toCustomer;
};

// The values are matched to the fields by position, and the states share one type, so two swapped
// entries would still compile. Keep them in the order of the declaration.
const ForgeCase kForgeCases[] = {
    {"Rock", LessonCafe::Rock, Ingredient::CircleBase, Ingredient::Amanita,
     State::StartTutorialDayRock, State::TargetNewOrderBaseRock, State::TargetNewBaseRock,
     State::TargetToPlateRock, State::TargetAmanitaRock, State::TargetToComplitPizzaRock,
     State::TargetToForgeRock, State::WaitPreparingPizzaRock, State::GetPreparingPizzaRock,
     State::TargetToClientForBaseRock},
    {"Kawai", LessonCafe::Kawai, Ingredient::BiscuitWhite, Ingredient::Jam,
     State::StartTutorialDayKawai, State::TargetNewOrderBaseKawai, State::TargetNewBaseKawai,
     State::TargetToPlateKawai, State::TargetAmanitaKawai, State::TargetToComplitBiscuitKawai,
     State::TargetToForgeKawai, State::WaitPreparingBiscuitKawai, State::GetPreparingBiscuitKawai,
     State::TargetToClientForBaseKawai},
};

}  // namespace

class ForgeLessonTest : public CafeLessonTest, public ::testing::WithParamInterface<ForgeCase> {
 protected:
  // The parent is set up first because OpenCafe works on inherited members such as storage and
  // tutorial.
  void SetUp() override {
    CafeLessonTest::SetUp();
    OpenCafe(GetParam().cafe);
  }

  // Read afresh from the script on every call, and null until the script has taken a base. The
  // same field serves Rock's circle base and Kawai's biscuit.
  Food* Base() const { return tutorial->_circleBase.get(); }
};

TEST_P(ForgeLessonTest, ThePlayerWhoFollowsTheHandBakesTheBaseAndEndsTheDay) {
  const ForgeCase& c = GetParam();
  StartLesson(TutorialType::TutoralDay);
  EXPECT_EQ(tutorial->_state, c.first);
  EXPECT_FALSE(bases->Interactive());
  EXPECT_FALSE(plate->Interactive);
  EXPECT_FALSE(cooker->Interactive);

  ASSERT_TRUE(StepUntil(c.showOrder));
  const Food* ordered = tutorial->_tutorialHero->Order().front().get();
  // The order must match what the player will build, base first: CircleBase and Amanita for Rock,
  // BiscuitWhite and Jam for Kawai.
  EXPECT_EQ(ordered->Ingredients(), (std::vector<Ingredient>{c.base, c.topping}));
  EXPECT_EQ(Hand(), At(ordered));

  ASSERT_TRUE(StepUntil(c.takeBase));
  EXPECT_TRUE(bases->Interactive());
  EXPECT_FALSE(toppings->Interactive()) << "only what the step needs is lit";
  EXPECT_EQ(Hand(), At(bases));

  ASSERT_TRUE(PlayUntil(c.takeTopping));
  EXPECT_FALSE(bases->Interactive());
  EXPECT_TRUE(toppings->Interactive());
  ASSERT_NE(Base(), nullptr);
  EXPECT_EQ(plate->_food.get(), Base());

  ASSERT_TRUE(PlayUntil(c.liftBase));
  EXPECT_EQ(Base()->Ingredients(), (std::vector<Ingredient>{c.base, c.topping}));
  EXPECT_FALSE(toppings->Interactive());
  EXPECT_EQ(Hand(), At(Base()));

  ASSERT_TRUE(PlayUntil(c.baking));
  EXPECT_TRUE(cooker->Interactive);
  EXPECT_EQ(cooker->_food.get(), Base()) << "the base bakes in the forge";
  EXPECT_EQ(tutorial->PointerView(), nullptr) << "baking is a plain wait";

  ASSERT_TRUE(PlayUntil(c.liftBaked));
  // The script holds the base as a plain Food, while the cooking state belongs to
  // FoodCookableBase, which the biscuit can be used as too.
  EXPECT_EQ(dynamic_cast<FoodCookableBase*>(Base())->State(), StateCookable::Сooked);
  EXPECT_EQ(Hand(), At(cooker));

  ASSERT_TRUE(PlayUntil(State::EndTutorialDayRock))
      << "stuck in " << static_cast<int>(tutorial->_state);
  Step();
  EXPECT_TRUE(Visited(c.toCustomer));
  EXPECT_TRUE(Visited(State::GetCoinsRock)) << "both scripts pay through Rock's coin state";
  // These states exist in the enum but lie off both paths, so entering one would mean the script
  // took a wrong turn.
  for (State never : {State::TargetToPlatePrepareRock, State::TergetToPlateComplitPizzaRock,
                      State::WaitHeroExitRock, State::TargetToPlatePrepareKawai,
                      State::TergetToPlateComplitBiscuitKawai, State::GetCoinsKawai,
                      State::WaitHeroExitKawai, State::EndTutorialDayKawai})
    EXPECT_FALSE(Visited(never)) << "entered state " << static_cast<int>(never);
  EXPECT_FALSE(plate->Interactive) << "switched off while the baked base is carried";
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(tutorial->_tutorialHero->_state, Hero::HeroState::Exit);
  EXPECT_EQ(dayEnds, 1);
  EXPECT_EQ(lessonEnds, 0) << "a tutorial day ends with the day";
  EXPECT_EQ(tutorial->PointerView(), nullptr);
}

TEST_P(ForgeLessonTest, ABaseDroppedOffThePlateGoesBackAndLightsItsStorageAgain) {
  const ForgeCase& c = GetParam();
  StartLesson(TutorialType::TutoralDay);
  ASSERT_TRUE(StepUntil(c.takeBase));

  DragFromThePointerTo({0.f, 4.5f});  // nobody takes it up there
  // Shows that the base was really lifted. Without this, a drag that never began would also leave
  // the script in takeBase.
  EXPECT_TRUE(Visited(c.baseToPlate));
  EXPECT_EQ(tutorial->_state, c.takeBase);
  EXPECT_TRUE(bases->Interactive());
  EXPECT_EQ(Hand(), At(bases));
  EXPECT_EQ(plate->_state, Plate::State::Free);

  DragWhereThePointerShows();
  EXPECT_EQ(tutorial->_state, c.takeTopping);
  EXPECT_EQ(plate->_food.get(), Base());
}

TEST_P(ForgeLessonTest, AToppingDroppedBesideTheBaseGoesBackToItsStorage) {
  const ForgeCase& c = GetParam();
  StartLesson(TutorialType::TutoralDay);
  ASSERT_TRUE(PlayUntil(c.takeTopping));

  // A spot clear of the storages, the plate at (-4, -1) and the forge at (0, -1), so nothing can
  // take the topping.
  DragFromThePointerTo({2.f, 2.f});
  EXPECT_EQ(tutorial->_state, c.takeTopping);
  EXPECT_TRUE(toppings->Interactive());
  EXPECT_EQ(Hand(), At(toppings));
  // The base still holds only itself, so the missed topping was not added.
  EXPECT_EQ(Base()->Ingredients(), std::vector<Ingredient>{c.base});

  // Playing on to the end shows that the miss left nothing behind that blocks the later steps.
  ASSERT_TRUE(PlayUntil(State::EndTutorialDayRock))
      << "stuck in " << static_cast<int>(tutorial->_state);
  Step();
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(dayEnds, 1);
}

TEST_P(ForgeLessonTest, ABakedBaseDroppedBackOnThePlateReturnsToTheForge) {
  const ForgeCase& c = GetParam();
  StartLesson(TutorialType::TutoralDay);
  ASSERT_TRUE(PlayUntil(c.liftBaked));

  // The drag starts at the forge, where the hand points, and the refused base must return there
  // instead of staying on the plate.
  DragFromThePointerTo(At(plate));  // the plate is switched off while the base goes out
  EXPECT_TRUE(Visited(c.toCustomer));
  EXPECT_EQ(tutorial->_state, c.liftBaked);
  EXPECT_EQ(Hand(), At(cooker));
  EXPECT_EQ(plate->_state, Plate::State::Free);
  EXPECT_EQ(cooker->_state, Griddle::State::Burn) << "back on the forge";
  // The base must hang under the forge's own content place again, not merely be drawn near it.
  EXPECT_EQ(Base()->gameObject()->parent(), cooker->_placeContent.get());

  ASSERT_TRUE(PlayUntil(State::EndTutorialDayRock))
      << "stuck in " << static_cast<int>(tutorial->_state);
  Step();
  EXPECT_EQ(paid, 1);
}

TEST_P(ForgeLessonTest, ABaseLyingOnThePlateBeforeTheLessonIsTakenAsTheBase) {
  const ForgeCase& c = GetParam();
  Step();
  // Done before StartLesson, which switches both the storage and the plate off.
  DragFromTo(At(bases), At(plate));
  ASSERT_EQ(plate->_state, Plate::State::Busy) << "the player put a base down beforehand";
  // Remembered so that the script's base can be shown to be this same object and not a new one.
  Food* early = plate->_food.get();

  StartLesson(TutorialType::TutoralDay);
  // Waiting alone must get here: with a base already on the plate, the script passes over the step
  // that carries one to it.
  ASSERT_TRUE(StepUntil(c.takeTopping));
  EXPECT_FALSE(Visited(c.baseToPlate));
  EXPECT_EQ(Base(), early);
  EXPECT_FALSE(bases->Interactive());
  EXPECT_TRUE(plate->Interactive) << "the topping goes onto that plate";
  EXPECT_EQ(Hand(), At(toppings));

  ASSERT_TRUE(PlayUntil(State::EndTutorialDayRock))
      << "stuck in " << static_cast<int>(tutorial->_state);
  Step();
  EXPECT_EQ(paid, 1);
}

// The row's name ends each test's name, so a failure reads as Rock or Kawai instead of an index.
INSTANTIATE_TEST_SUITE_P(Cafes, ForgeLessonTest, ::testing::ValuesIn(kForgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

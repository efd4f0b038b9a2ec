// The coffee machine: a tap brews a cup under the spout, the full cup is handed to the player,
// and the unit stays busy until the cup has been taken.
#include <gtest/gtest.h>

#include <vector>

#include "data/achievements/AchievementController.h"
#include "data/config/AchievementConfig.h"
#include "kitchen/drag/PlaceForDraggable.h"
#include "kitchen/food/FoodCup.h"
#include "kitchen/kitchen_fixture.h"
#include "kitchen/machines/CoffeeMachine.h"
#include "platform/BoxCollider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Input.h"
#include "tutorials/InGameTutorialController.h"

namespace {

// A customer at the counter: takes every cup dropped on it (and drinks it), or refuses them all.
class CoffeeTestCustomer : public PlaceForDraggable {
 public:
  // Cleared, the customer still lets the base class judge the drop first and then refuses, so the
  // refusal comes from the customer itself.
  bool accepts = true;
  bool TryTake(Draggable* draggable) override {
    // The base check comes first and can refuse on its own. Only a cup that passes both tests is
    // destroyed, and that destruction is what the machine has to notice to become free again.
    if (!PlaceForDraggable::TryTake(draggable) || !accepts) return false;
    engine::Destroy(draggable->gameObject());
    return true;
  }
};

}  // namespace

ENGINE_COMPONENT(CoffeeTestCustomer) { type.Base<PlaceForDraggable>(); }

namespace {

// At 1/60 s a frame this is 30 frames, and the step counts in the tests below are worked out from
// that number. Change one and the others must follow.
constexpr float kBrewSeconds = 0.5f;
constexpr float kFrame = 1.f / 60.f;
// Where the liquid sits in the template, and so where it must end up in a full cup. Brewing starts
// it at y = -0.1, which makes the whole rise 0.4.
const engine::Vec3 kLiquidFull{0.f, 0.3f, 0.f};

// Builds the machines by hand and records each event they raise, so that a test can check how
// often something was announced as well as the state it led to.
class CoffeeMachineTest : public KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    // One working unit is the default here. A test that needs another number sets the upgrade
    // again and calls ApplyConfig before it builds its row.
    SetUpgrade("CoffeeMachine", {{"CountUnits", 1}, {"TimeCooking", kBrewSeconds}});
    AchievementConfig coffee;
    coffee.Event = EventAchievementType::CoffeePrepared;
    coffee.Levels = {{10, AchievementPriceType::Coin, 5}};
    Cafe().Achievements = {coffee};
    ApplyConfig();

    auto* achievements = engine::GameObject::Create("Achievements");
    // The controller is created after ApplyConfig, when the coffee achievement is already in the
    // café's configuration.
    achievements->AddComponent<AchievementController>()->Subscribe(
        EventAchievementType::CoffeePrepared, Core::Handler(this, &CoffeeMachineTest::OnPrepared));

    // Templates wait under an inactive root, as they do in the café scene.
    auto* templates = engine::GameObject::Create("Templates");
    templates->SetActive(false);
    auto* cup = engine::GameObject::Create("Coffee", templates);
    cup->AddComponent<engine::BoxCollider2D>();
    cup->AddComponent<FoodCup>()->_ingredient = Ingredient::Coffee;
    engine::GameObject::Create("Liquid", cup)->localPosition(kLiquidFull);
    coffeeTemplate = cup->GetComponent<FoodCup>();
  }

  // A row of `count` units three units apart, set up as a scene loads them: fields first, then
  // the row wakes.
  std::vector<CoffeeMachine*> Row(int count) {
    // Unit i stands at x = 3i with a box 2 wide, so unit 0 covers -1 to 1 and unit 1 covers 2 to
    // 4. The gap of 1 keeps a tap on one from reaching its neighbour.
    auto* row = engine::GameObject::Create("CoffeeMachines");
    row->SetActive(false);
    std::vector<CoffeeMachine*> units;
    for (int i = 0; i < count; ++i) {
      auto* unit = engine::GameObject::Create("Unit", row);
      unit->localPosition({3.f * static_cast<float>(i), 0.f, 0.f});
      unit->AddComponent<engine::BoxCollider2D>()->size = {2.f, 2.f};
      auto* place = engine::GameObject::Create("Place", unit);
      place->localPosition({0.f, -0.5f, 0.f});
      auto* pouring = engine::GameObject::Create("Pouring", unit);
      pouring->SetActive(false);
      auto* machine = unit->AddComponent<CoffeeMachine>();
      machine->_placeContent = place;
      machine->_pouring = pouring;
      machine->_coffeeTemplate = coffeeTemplate;
      // The handlers are attached while the row is still asleep, so nothing a unit raises from its
      // waking onwards can be missed.
      machine->StartCoock.Subscribe(Core::Handler(this, &CoffeeMachineTest::OnStartCoock));
      machine->StartCoockF.Subscribe(Core::Handler(this, &CoffeeMachineTest::OnStartCoockF));
      machine->EndCook.Subscribe(Core::Handler(this, &CoffeeMachineTest::OnEndCook));
      units.push_back(machine);
    }
    row->SetActive(true);
    return units;
  }

  // A tap on the unit above its cup: down, a frame, up over the same collider, a frame.
  void Tap(const CoffeeMachine* unit, int touches = 1) {
    // The box reaches 1.0 above the unit's centre, so 0.7 hits the unit while staying 1.2 above
    // the place where the cup stands at -0.5.
    const engine::Vec3 at = unit->gameObject()->position();
    PressAt({at.x, at.y + 0.7f}, touches);
    Step();
    // Releases at the point of the press. With several fingers the touch count is kept through the
    // release frame, so the machine sees more than one touch at both ends of the tap.
    engine::Input::SetPointer(engine::Input::pointerPosition(), false, touches > 1 ? touches : 0);
    Step();
  }

  // Must stand clear of the machines, or a drop would be offered before the cup has left its unit.
  // The tests use x = 6 and x = -6 with a single unit at 0.
  CoffeeTestCustomer* Customer(engine::Vec2 at, bool accepts) {
    auto* go = engine::GameObject::Create("Customer");
    go->localPosition({at.x, at.y, 0.f});
    auto* customer = go->AddComponent<CoffeeTestCustomer>();
    customer->_size = {2.f, 2.f};
    customer->SetDefaultDraggableZone();
    customer->accepts = accepts;
    return customer;
  }

  // Taps the first unit and lets the brewing run out.
  CoffeeMachine* FullUnit() {
    CoffeeMachine* unit = Row(1)[0];
    Tap(unit);
    // 0.5 s plus three frames of slack, so rounding in the summed frame times cannot leave the
    // unit one frame short of full.
    StepSeconds(kBrewSeconds + 3 * kFrame);
    return unit;
  }

  static engine::Vec2 Where(const Food* food) {
    const engine::Vec3 at = food->gameObject()->position();
    return {at.x, at.y};
  }

  void OnStartCoock(engine::GameObject* place, int station) {
    startCoock.push_back({place, station});
  }
  void OnStartCoockF() { ++startCoockF; }
  // The pointers are kept for comparison and counting. A served cup is destroyed, so an old entry
  // must not be dereferenced.
  void OnEndCook(Food* cup) { endCook.push_back(cup); }
  void OnPrepared() { ++prepared; }

  struct Start {
    engine::GameObject* place;
    int station;
  };
  FoodCup* coffeeTemplate = nullptr;
  std::vector<Start> startCoock;
  int startCoockF = 0;
  std::vector<Food*> endCook;
  int prepared = 0;
};

TEST_F(CoffeeMachineTest, TapBrewsACupThatFillsOverTheCookingTime) {
  CoffeeMachine* unit = Row(1)[0];
  ASSERT_EQ(unit->_state, CoffeeMachine::State::Free);
  Tap(unit);

  ASSERT_EQ(unit->_state, CoffeeMachine::State::Work);
  Food* cup = unit->_coffee.get();
  ASSERT_NE(cup, nullptr);
  EXPECT_NE(cup, coffeeTemplate);
  EXPECT_EQ(cup->gameObject()->parent(), unit->_placeContent.get());
  EXPECT_FALSE(cup->Interactive()) << "a filling cup cannot be picked up";
  EXPECT_TRUE(unit->_pouring->activeSelf());
  // The liquid rose already in the frame of the tap, by one frame's share of the way.
  engine::GameObject* liquid = cup->gameObject()->GetChild(0);
  const float rise = kLiquidFull.y + 0.1f;
  // One frame is 1/30 of the brewing, so the expected height is -0.1 + 0.4 / 30, about -0.087.
  EXPECT_NEAR(liquid->localPosition().y, -0.1f + rise * kFrame / kBrewSeconds, 1e-4f);
  ASSERT_EQ(startCoock.size(), 1u);
  EXPECT_EQ(startCoock[0].place, unit->_placeContent.get());
  EXPECT_EQ(startCoock[0].station, 2);
  EXPECT_EQ(startCoockF, 1);

  // With the frame of the tap this makes 15 of 30 frames, so the liquid stands halfway, at -0.1 +
  // 0.2 = 0.1.
  Step(14);  // a quarter of a second after the tap
  EXPECT_NEAR(liquid->localPosition().y, -0.1f + rise * 0.5f, 1e-3f);
  // Frame 28, about 0.47 s: close to the end, but nothing may be announced yet.
  Step(13);
  EXPECT_EQ(unit->_state, CoffeeMachine::State::Work);
  EXPECT_TRUE(endCook.empty());
  EXPECT_EQ(prepared, 0);

  // Frame 32, about 0.53 s, is past the end. The liquid must stop exactly at its full height and
  // not overshoot with the extra time.
  Step(4);
  EXPECT_EQ(unit->_state, CoffeeMachine::State::Full);
  EXPECT_TRUE(cup->Interactive());
  EXPECT_FALSE(unit->_pouring->activeSelf());
  EXPECT_NEAR(liquid->localPosition().y, kLiquidFull.y, 1e-5f);
  // Another half second, as long as a whole brew, shows that a waiting cup does not announce
  // itself again.
  Step(30);
  EXPECT_EQ(endCook, std::vector<Food*>{cup});
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(startCoockF, 1);
}

TEST_F(CoffeeMachineTest, RefusedCupComesBackAndKeepsTheUnitBusyUntilServed) {
  CoffeeMachine* unit = FullUnit();
  Food* cup = unit->_coffee.get();
  ASSERT_EQ(unit->_state, CoffeeMachine::State::Full);
  // Taken before the drag, since the refused cup has to return to exactly this position.
  const engine::Vec3 spout = unit->_placeContent->position();
  Customer({6.f, 2.f}, false);
  Customer({-6.f, 2.f}, true);

  DragFromTo(Where(cup), {6.f, 2.f});
  EXPECT_EQ(unit->_coffee.get(), cup);
  EXPECT_EQ(unit->_state, CoffeeMachine::State::Full);
  EXPECT_EQ(cup->gameObject()->position(), spout);

  Tap(unit);
  EXPECT_EQ(unit->_placeContent->childCount(), 1) << "a full unit ignores taps";
  EXPECT_EQ(startCoockF, 1);

  // The customer destroys the cup, and the unit must answer by dropping its reference and going
  // back to Free.
  DragFromTo(Where(cup), {-6.f, 2.f});
  EXPECT_EQ(unit->_state, CoffeeMachine::State::Free);
  EXPECT_EQ(unit->_coffee, nullptr);
  Tap(unit);
  EXPECT_EQ(unit->_state, CoffeeMachine::State::Work);
  EXPECT_EQ(startCoockF, 2);
  // Still one each: the refusal, the return and the serving announce nothing, and the second brew
  // has only begun.
  EXPECT_EQ(endCook.size(), 1u);
  EXPECT_EQ(prepared, 1);
}

TEST_F(CoffeeMachineTest, OnlyUnitsWithinCountUnitsWork) {
  // Replaces the single unit from SetUp. The new count has to be applied before Row wakes the
  // machines.
  SetUpgrade("CoffeeMachine", {{"CountUnits", 2}, {"TimeCooking", kBrewSeconds}});
  ApplyConfig();
  const auto units = Row(3);
  EXPECT_TRUE(units[1]->gameObject()->activeSelf());
  EXPECT_TRUE(units[1]->Interactive);
  EXPECT_FALSE(units[2]->gameObject()->activeSelf());
  EXPECT_FALSE(units[2]->Interactive);

  // The third unit, index 2, is beyond the count of two, so a tap at its place must start nothing.
  Tap(units[2]);
  EXPECT_EQ(units[2]->_state, CoffeeMachine::State::Free);
  EXPECT_EQ(units[2]->_coffee, nullptr);
  EXPECT_EQ(startCoockF, 0);
  Tap(units[1]);
  EXPECT_EQ(units[1]->_state, CoffeeMachine::State::Work);
}

TEST_F(CoffeeMachineTest, TwoFingerTapsAreIgnored) {
  CoffeeMachine* unit = Row(1)[0];
  Tap(unit, 2);
  EXPECT_EQ(unit->_state, CoffeeMachine::State::Free);
  EXPECT_EQ(unit->_coffee, nullptr);
  // The ignored tap must leave nothing behind that would block an ordinary one.
  Tap(unit);
  EXPECT_EQ(unit->_state, CoffeeMachine::State::Work);
}

TEST_F(CoffeeMachineTest, CafeWithoutTheItemHasNoWorkingUnit) {
  Cafe().Upgrades.clear();
  ApplyConfig();
  const auto units = Row(2);
  for (const CoffeeMachine* unit : units) {
    EXPECT_FALSE(unit->gameObject()->activeSelf());
    EXPECT_FALSE(unit->Interactive);
  }
  // Two units are out of service but the message appears once, so it is not repeated for each
  // machine.
  EXPECT_EQ(log.Count("CoffeeMachine: not configured, the station is out of service."), 1);
}

TEST_F(CoffeeMachineTest, EndOfALessonPutsTheUnitBackInServiceWithoutLosingItsCup) {
  const auto units = Row(1);
  CoffeeMachine* unit = units[0];
  unit->Interactive = false;  // the lesson switched it off
  Tap(unit);
  // Goes past the tap and asks for the state directly. SwitchTo has to refuse by itself while the
  // unit is not interactive, without creating a cup.
  unit->SwitchTo(CoffeeMachine::State::Work);
  EXPECT_EQ(unit->_state, CoffeeMachine::State::Free);
  EXPECT_EQ(unit->_coffee, nullptr);

  // Raises the end of the lesson by hand; the step gives the unit a frame to come back into
  // service.
  InGameTutorialController::EndTutorialTime.Register();
  Step();
  EXPECT_TRUE(unit->Interactive);
  Tap(unit);
  EXPECT_EQ(unit->_state, CoffeeMachine::State::Work);
  StepSeconds(kBrewSeconds + 3 * kFrame);
  ASSERT_EQ(unit->_state, CoffeeMachine::State::Full);
  Food* cup = unit->_coffee.get();

  // A lesson that ends while a cup waits leaves it with its unit.
  InGameTutorialController::EndTutorialTime.Register();
  Step();
  EXPECT_EQ(unit->_state, CoffeeMachine::State::Full);
  EXPECT_EQ(unit->_coffee.get(), cup);
  // Serving the cup afterwards proves that the unit still follows it: a lost link would leave the
  // unit Full for good.
  Customer({-6.f, 2.f}, true);
  DragFromTo(Where(cup), {-6.f, 2.f});
  EXPECT_EQ(unit->_state, CoffeeMachine::State::Free);
}

}  // namespace

// The cup holders beside the mixer: which are in service, putting a cup in, and what happens
// to a cup the player carries off.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "kitchen/drag/PlaceForDraggable.h"
#include "kitchen/food/FoodCup.h"
#include "kitchen/kitchen_fixture.h"
#include "kitchen/plates/CupPlate.h"
#include "platform/BoxCollider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/SpriteRenderer.h"

namespace {

// A drop target that takes whatever is dropped in its zone.
class CupCatcher : public PlaceForDraggable {
 public:
  // The base class decides first, so a drop it refuses leaves the cup where it was. An accepted
  // cup becomes a child of the catcher, and the tests read that parent to see who owns the cup
  // now.
  bool TryTake(Draggable* draggable) override {
    if (!PlaceForDraggable::TryTake(draggable)) return false;
    draggable->gameObject()->SetParent(gameObject());
    return true;
  }
};

}  // namespace

ENGINE_COMPONENT(CupCatcher) { type.Base<PlaceForDraggable>(); }

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

class CupPlateTest : public KitchenTest {
 protected:
  // The upgrade and the access day must be set before ApplyConfig, which puts them into effect.
  // Two units against the three holders of Row() means holders 0 and 1 serve and holder 2 stays
  // out, which the tests below rely on.
  void SetUp() override {
    KitchenTest::SetUp();
    SetUpgrade("Mixer", {{"CountUnits", 2}});
    SetAccessDay(Ingredient::Cup, 0);
    ApplyConfig();
  }

  // Three holders, each the child of its own unit object, the units at x = -3, 0, 3.
  std::vector<CupPlate*> Row() {
    GameObject* row = GameObject::Create("Cups");
    std::vector<CupPlate*> holders;
    for (int i = 0; i < 3; ++i) {
      GameObject* unit = GameObject::Create("Unit", row);
      unit->localPosition({-3.f + 3.f * static_cast<float>(i), 0.f, 0.f});
      GameObject* holder = GameObject::Create("Holder", unit);
      // The holder is inactive while its component is attached, and is switched on only when the
      // component is there and the unit already stands at its place in the row.
      holder->SetActive(false);
      holders.push_back(holder->AddComponent<CupPlate>());
      holder->SetActive(true);
    }
    return holders;
  }

  // The type_identity_t wrapper keeps F from being deduced from the setup argument. A plain lambda
  // can then convert to std::function, and F is either FoodCup by default or named by the caller,
  // as in Cup<FoodSimple>.
  template <class F = FoodCup>
  F* Cup(Vec2 at, const std::type_identity_t<std::function<void(F&)>>& setup = nullptr) {
    GameObject* go = GameObject::Create("Cup");
    // The cup stays inactive until its collider, ingredient, type and the caller's setup are all
    // in place, so it never becomes active half filled in.
    go->SetActive(false);
    go->localPosition({at.x, at.y, 0.f});
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->width = sprite->height = 50;
    auto* render = go->AddComponent<engine::SpriteRenderer>();
    render->sprite = sprite;
    // This order differs from the 0 and -1 expected once a cup stands in a holder, so the checks
    // fail if the holder leaves the order alone.
    render->sortingOrder = 7;
    go->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
    auto* cup = go->AddComponent<F>();
    cup->_ingredient = Ingredient::Cup;
    cup->_foodType = FoodType::Drink;
    if (setup) setup(*cup);
    go->SetActive(true);
    return cup;
  }
};

void ExpectLocal(const GameObject* object, Vec3 expected) {
  const Vec3 at = object->localPosition();
  EXPECT_NEAR(at.x, expected.x, 1e-4f);
  EXPECT_NEAR(at.y, expected.y, 1e-4f);
  EXPECT_NEAR(at.z, expected.z, 1e-4f);
}

// Each case starts from a working configuration, spoils or changes one part of it, and builds a
// new row. A holder out of service must show it in three ways: not interactive, not free, and its
// unit object switched off.
TEST_F(CupPlateTest, WhichHoldersAreInService) {
  struct Case {
    const char* what;
    std::function<void()> setup;
    std::vector<bool> inService;
  };
  const Case cases[] = {
      {"units below CountUnits", [] {}, {true, true, false}},
      {"no cup among the ingredients",
       [this] { Cafe().FoodAccessDays.clear(); }, {false, false, false}},
      {"a cup unlocked at this level",
       [this] {
         // Any kind of cup will do, not just Ingredient::Cup. The unlock value 1 equals the level
         // set below, so reaching the value is enough.
         Cafe().FoodAccessDays = {{Ingredient::Bun, 0}, {Ingredient::MexicanCup, 1}};
         SetLevel(1);
       },
       {true, true, false}},
      {"a cup not unlocked yet",
       [this] {
         // Here the unlock value 2 is above level 1, so even the two units covered by CountUnits
         // stay out.
         Cafe().FoodAccessDays = {{Ingredient::KawaiCup, 2}};
         SetLevel(1);
       },
       {false, false, false}},
      {"the first cup entry decides",
       [this] {
         // At level 0 the first cup needs 5 and is locked. The second needs 0 and would be open,
         // but it is not consulted.
         Cafe().FoodAccessDays = {{Ingredient::GeekCup, 5}, {Ingredient::RockCup, 0}};
       },
       {false, false, false}},
      {"the mixer not configured", [this] { Cafe().Upgrades.clear(); },
       {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case may have cleared or replaced these settings, so all three are restored
    // before the next setup runs and ApplyConfig follows.
    Cafe().FoodAccessDays = {{Ingredient::Bun, 0}, {Ingredient::Cup, 0}};
    SetUpgrade("Mixer", {{"CountUnits", 2}});
    SetLevel(0);
    c.setup();
    ApplyConfig();
    const std::vector<CupPlate*> holders = Row();
    for (std::size_t i = 0; i < holders.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(holders[i]->Interactive(), c.inService[i]);
      EXPECT_EQ(holders[i]->IsFree(), c.inService[i]);
      // The object switched off is the unit above the holder, not the holder itself.
      EXPECT_EQ(holders[i]->gameObject()->parent()->activeSelf(), c.inService[i]);
    }
    // Two parents up from a holder is the row. Destroying it, with a step to carry that out, keeps
    // one case's holders from living on into the next.
    engine::Destroy(holders[0]->gameObject()->parent()->parent());
    Step();
  }
  EXPECT_TRUE(log.Contains("Mixer: not configured, the station is out of service."));
}

TEST_F(CupPlateTest, ACupStandsAtItsOffsetDrawnBehindTheCupsBeforeIt) {
  const std::vector<CupPlate*> holders = Row();
  FoodCup* cup = Cup({5.f, 3.f}, [](FoodCup& c) { c.offset = {0.3f, 0.2f}; });
  ASSERT_TRUE(holders[1]->TryGetCup(cup));
  EXPECT_EQ(holders[1]->_cup.get(), cup);
  EXPECT_EQ(cup->gameObject()->parent(), holders[1]->gameObject());
  ExpectLocal(cup->gameObject(), {0.3f, 0.2f, 0.f});
  // The order follows the holder's place in the row: 0 for holder 0, checked further down, and -1
  // here for holder 1.
  EXPECT_EQ(cup->GetComponent<engine::SpriteRenderer>()->sortingOrder, -1);
  EXPECT_FALSE(holders[1]->IsFree());
  EXPECT_TRUE(holders[1]->Interactive());

  EXPECT_FALSE(holders[1]->TryGetCup(Cup({5.f, 3.f}))) << "one cup per holder";
  EXPECT_FALSE(holders[2]->TryGetCup(Cup({5.f, 3.f}))) << "out of service";
  // Switching a holder off makes IsFree false although no cup stands in it, so IsFree means ready
  // to take a cup, not merely empty.
  holders[0]->Interactive(false);
  EXPECT_FALSE(holders[0]->IsFree());
  EXPECT_FALSE(holders[0]->TryGetCup(Cup({5.f, 3.f}))) << "taken out of service";
  holders[0]->Interactive(true);

  // A FoodSimple goes in without an offset and lands on the holder's origin. Its depth of 4 is
  // there to show that z is reset too.
  FoodSimple* plain = Cup<FoodSimple>({5.f, 3.f});
  plain->gameObject()->localPosition({5.f, 3.f, 4.f});
  ASSERT_TRUE(holders[0]->TryGetCup(plain));
  ExpectLocal(plain->gameObject(), {0.f, 0.f, 0.f});
  EXPECT_EQ(plain->GetComponent<engine::SpriteRenderer>()->sortingOrder, 0);
}

TEST_F(CupPlateTest, ACupDroppedNowhereGoesBackToTheHoldersOrigin) {
  const std::vector<CupPlate*> holders = Row();
  FoodCup* cup = Cup({5.f, 3.f}, [](FoodCup& c) { c.offset = {0.3f, 0.2f}; });
  ASSERT_TRUE(holders[1]->TryGetCup(cup));

  // Holder 1 belongs to the unit at x = 0, so the cup's local offset is also its world position
  // and the press lands on it. After the failed drop the cup returns to the origin, not to the
  // offset it was first given.
  DragFromTo({0.3f, 0.2f}, {6.f, -3.f});
  EXPECT_EQ(cup->gameObject()->parent(), holders[1]->gameObject());
  ExpectLocal(cup->gameObject(), {0.f, 0.f, 0.f});
  EXPECT_EQ(holders[1]->_cup.get(), cup);
  EXPECT_FALSE(holders[1]->IsFree());

  // The press moves to the origin, where the cup now stands. A second return shows that the holder
  // keeps watching the cup after bringing it back once.
  DragFromTo({0.f, 0.f}, {6.f, -3.f});
  ExpectLocal(cup->gameObject(), {0.f, 0.f, 0.f});
}

TEST_F(CupPlateTest, ACupTakenElsewhereFreesTheHolderForGood) {
  const std::vector<CupPlate*> holders = Row();
  GameObject* counter = GameObject::Create("Counter");
  counter->localPosition({5.f, -3.f, 0.f});
  auto* catcher = counter->AddComponent<CupCatcher>();
  catcher->_size = {2.f, 2.f};
  catcher->SetDefaultDraggableZone();
  FoodCup* cup = Cup({5.f, 3.f});
  ASSERT_TRUE(holders[0]->TryGetCup(cup));

  DragFromTo({-3.f, 0.f}, {5.f, -3.f});
  EXPECT_EQ(cup->gameObject()->parent(), counter);
  EXPECT_FALSE(holders[0]->_cup);
  EXPECT_TRUE(holders[0]->IsFree());

  // The second drag starts on the counter and ends where nobody takes the cup. Were the holder
  // still listening, this drop would bring the cup back under it at x = -3.
  DragFromTo({5.f, -3.f}, {-6.f, 3.f});
  EXPECT_EQ(holders[0]->gameObject()->children().size(), 0u);
  EXPECT_NEAR(cup->gameObject()->position().x, -6.f, 1e-3f)
      << "the holder no longer brings the cup back";
}

TEST_F(CupPlateTest, AnEmptiedHolderTakesTheNextCup) {
  const std::vector<CupPlate*> holders = Row();
  FoodCup* first = Cup({5.f, 3.f});
  ASSERT_TRUE(holders[0]->TryGetCup(first));
  // The holder is not told to let go. Once the step has carried out the destruction, its reference
  // to the cup counts as empty.
  engine::Destroy(first->gameObject());
  Step();
  EXPECT_TRUE(holders[0]->IsFree()) << "a destroyed cup counts as none";
  FoodCup* second = Cup({5.f, 3.f});
  ASSERT_TRUE(holders[0]->TryGetCup(second));
  // The drop that nobody takes proves that the holder follows the second cup as it did the first,
  // and not just that it stored it.
  DragFromTo({-3.f, 0.f}, {6.f, -3.f});
  ExpectLocal(second->gameObject(), {0.f, 0.f, 0.f});
}

}  // namespace

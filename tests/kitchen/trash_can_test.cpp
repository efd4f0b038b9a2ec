// The trash can: whatever is dropped on it is destroyed and charged, and its arrow shows while
// garbage is carried.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/Handler.h"
#include "kitchen/TrashCan.h"
#include "kitchen/food/FoodSimple.h"
#include "kitchen/kitchen_fixture.h"
#include "kitchen/storage/Container.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

namespace {

// Runs the trash can inside a simulated kitchen and checks three outcomes: the dropped food, the
// player's money and the can's arrow. The fixture builds a can from an inactive arrow template and
// records the amount of each reported use in `uses`. The tests then press, move and release at the
// positions below, with Step running the frames in between. Those positions lie apart, so a drop
// at one of them does not count as a drop at another.
constexpr engine::Vec2 kStorageAt{0.f, 0.f};
constexpr engine::Vec2 kCanAt{3.f, -1.f};
constexpr engine::Vec2 kLooseAt{-2.f, 2.f};
constexpr engine::Vec2 kNowhere{-4.f, -3.f};

engine::SpritePtr Square() {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->width = 100;
  sprite->height = 100;
  return sprite;
}

class TrashCanTest : public KitchenTest {
 protected:
  // The can is put together while its object is inactive and gets its arrow template before it is
  // switched on, so whatever it does on activation already finds the template.
  void SetUp() override {
    KitchenTest::SetUp();
    templates = engine::GameObject::Create("Templates");
    // Switched off at the root, so the arrow and food templates parented here stay out of the
    // running scene while copies of them can still be made.
    templates->SetActive(false);
    arrowTemplate = engine::GameObject::Create("Arrow", templates);
    arrowTemplate->AddComponent<engine::SpriteRenderer>()->sprite = Square();

    auto* canObject = engine::GameObject::Create("TrashCan");
    canObject->SetActive(false);
    canObject->localPosition({kCanAt.x, kCanAt.y, 0.f});
    can = canObject->AddComponent<TrashCan>();
    can->_pointerTemplate = arrowTemplate;
    canObject->SetActive(true);
    // The event belongs to the class, not to this one can, so the handler would hear the use of
    // any can. It stores the amount reported, which makes both the number of uses and their cost
    // checkable.
    TrashCan::UseTrashCan.Subscribe(Core::Handler(this, [this](uint32_t coins) { uses.push_back(coins); }));
  }

  // With no parent the food is a loose piece whose local position is also its world position; with
  // `templates` as parent it becomes a dormant pattern for a storage to copy.
  FoodSimple* MakeFood(engine::GameObject* parent, Ingredient ingredient, engine::Vec2 at = {}) {
    auto* go = engine::GameObject::Create(std::string(EnumName(ingredient)), parent);
    go->localPosition({at.x, at.y, 0.f});
    go->AddComponent<engine::SpriteRenderer>()->sprite = Square();
    go->AddComponent<engine::BoxCollider2D>();
    auto* food = go->AddComponent<FoodSimple>();
    food->_ingredient = ingredient;
    return food;
  }

  // A bun storage in the middle of the counter.
  Container* BunStorage() {
    // No position is set, so the storage stays at the origin, which is where kStorageAt presses.
    // It is switched on only after its food template is assigned.
    auto* go = engine::GameObject::Create("Buns");
    go->SetActive(false);
    go->AddComponent<engine::SpriteRenderer>()->sprite = Square();
    go->AddComponent<engine::BoxCollider2D>();
    auto* storage = go->AddComponent<Container>();
    storage->_foodTemplate = MakeFood(templates, Ingredient::Bun);
    go->SetActive(true);
    return storage;
  }

  // Writes the cost into each level, so it holds whichever level the kitchen is running, and then
  // applies the config so that the change reaches the game.
  void SetBinCost(int cost) {
    for (auto& level : Cafe().Levels) level.BinCost = cost;
    ApplyConfig();
  }

  bool ArrowShown() const { return can->_pointer->activeSelf(); }

  engine::GameObject* templates = nullptr;
  engine::GameObject* arrowTemplate = nullptr;
  TrashCan* can = nullptr;
  std::vector<uint32_t> uses;
};

TEST_F(TrashCanTest, WhateverIsDroppedIsDestroyedAndCharged) {
  struct Case {
    int binCost;
    uint32_t coins;
    uint32_t coinsAfter;
  };
  const Case cases[] = {
      {2, 100, 98},
      {0, 100, 100},  // still a use, of 0 coins
      {5, 3, 0},      // the balance never wraps
  };
  // One storage serves all three cases, so it has to hand out a new bun for each drag after the
  // previous one was thrown away.
  Container* storage = BunStorage();
  Step();
  for (const Case& c : cases) {
    SCOPED_TRACE("bin cost " + std::to_string(c.binCost));
    SetBinCost(c.binCost);
    // The second amount, 7, is there to show that the charge touches coins alone.
    Game::Player().Money = {c.coins, 7};
    uses.clear();

    DragFromTo(kStorageAt, kCanAt);
    EXPECT_EQ(storage->gameObject()->childCount(), 0) << "a good bun is thrown away too";
    EXPECT_EQ(storage->_food, nullptr);
    // With 3 coins and a cost of 5 the balance stops at 0; a plain unsigned subtraction would give
    // 4294967294.
    EXPECT_EQ(Game::Player().Money, Money(c.coinsAfter, 7));
    // The event carries the configured cost, not what was really paid: in the last case it reports
    // 5 although the player had only 3 coins.
    EXPECT_EQ(uses, std::vector<uint32_t>{static_cast<uint32_t>(c.binCost)});
  }
}

TEST_F(TrashCanTest, RefusesDropsOutsideItsZoneAndWhenNotInteractive) {
  struct Case {
    bool interactive;
    engine::Vec2 dropAt;
  };
  // Each case breaks one condition and keeps the other: a willing can with the drop far away, then
  // a drop right on the can while it is not interactive.
  for (const Case& c : {Case{true, kNowhere}, Case{false, kCanAt}}) {
    SCOPED_TRACE(c.interactive ? "outside" : "not interactive");
    can->Interactive = c.interactive;
    // Held through a Ref, which compares equal to null once its object is destroyed, so the check
    // after the drag really tells whether the food survived.
    engine::Ref<FoodSimple> loose = MakeFood(nullptr, Ingredient::Sausage, kLooseAt);
    Step();
    DragFromTo(kLooseAt, c.dropAt);
    ASSERT_NE(loose, nullptr);
    EXPECT_NEAR(loose->gameObject()->position().x, c.dropAt.x, 1e-3) << "left where dropped";
    EXPECT_EQ(Game::Player().Money.Coins, 100u);
    EXPECT_TRUE(uses.empty());
    // Both cases use the same spot, so the first sausage has to be gone, with a frame run for it,
    // before the second is placed there.
    engine::Destroy(loose->gameObject());
    Step();
  }
}

TEST_F(TrashCanTest, ArrowIsMadeHiddenAtTheCanAndTurnedHalfway) {
  ASSERT_NE(can->_pointer, nullptr);
  engine::GameObject* arrow = can->_pointer.get();
  EXPECT_EQ(arrow->name(), "Pointer");
  EXPECT_EQ(arrow->parent(), can->gameObject());
  EXPECT_FALSE(arrow->activeSelf());
  // The arrow is a child of the can, so its world position shows that it sits on the can and has
  // not kept an offset from the template.
  EXPECT_EQ(arrow->position().xy(), kCanAt);
  EXPECT_FLOAT_EQ(arrow->rotation(), 180.f);
  EXPECT_EQ(arrowTemplate->childCount(), 0);
  EXPECT_EQ(arrowTemplate->rotation(), 0.f) << "the template is left alone";
}

TEST_F(TrashCanTest, ArrowShowsExactlyWhileGarbageIsCarried) {
  struct Case {
    bool garbage;
    engine::Vec2 dropAt;
  };
  const Case cases[] = {{true, kCanAt}, {true, kNowhere}, {false, kNowhere}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.garbage ? "garbage" : "good food") + " dropped " +
                 (c.dropAt == kCanAt ? "in the can" : "elsewhere"));
    engine::Ref<FoodSimple> food = MakeFood(nullptr, Ingredient::Sausage, kLooseAt);
    if (c.garbage) food->SetGarbage();
    Step();
    EXPECT_FALSE(ArrowShown());

    PressAt(kLooseAt);
    Step();
    // A point that is neither the can nor a drop target, so the arrow has to depend on what is
    // carried and not on where the pointer is.
    MoveTo({0.f, 1.f});
    Step(3);
    EXPECT_EQ(ArrowShown(), c.garbage);
    MoveTo(c.dropAt);
    Step(2);
    EXPECT_EQ(ArrowShown(), c.garbage) << "still carried";

    Release();
    Step(3);
    EXPECT_FALSE(ArrowShown());
    // Only the garbage released over the can is destroyed; in the other two cases the food
    // outlives the drop and is removed by hand before the next round.
    EXPECT_EQ(food == nullptr, c.dropAt == kCanAt);
    if (food) engine::Destroy(food->gameObject());
    Step();
  }
}

}  // namespace

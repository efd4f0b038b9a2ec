// Cooking: the look and the achievement events of each state, the burn warning, and garbage that
// announces its drags.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "data/achievements/AchievementController.h"
#include "kitchen/drag/PlaceForDraggable.h"
#include "kitchen/food/FooFeelingViewType.h"
#include "kitchen/food/FoodBiscuitBase.h"
#include "kitchen/food/FoodCookableBase.h"
#include "kitchen/food_fixture.h"
#include "platform/ComponentRegistry.h"

namespace {

// A drop target that eats what it takes, as the trash can does.
class FoodTestBin : public PlaceForDraggable {
 public:
  // The base class decides whether the drop counts. The food is destroyed inside the drop itself,
  // which is the case the last test needs: the drag has to end properly although its object is
  // going away.
  bool TryTake(Draggable* draggable) override {
    if (!PlaceForDraggable::TryTake(draggable)) return false;
    engine::Destroy(draggable->gameObject());
    return true;
  }
};

ENGINE_COMPONENT(FoodTestBin) { type.Base<PlaceForDraggable>(); }

// Adds counters for achievements and garbage drags to the food fixture. Both are opt-in, since one
// test depends on there being no achievement controller at all.
class FoodCookingTest : public FoodTest {
 protected:
  // A café scene with an achievement controller counting the griddle's two events.
  void CountAchievements() {
    // Each event needs its own configured achievement, and ApplyConfig must run before the
    // controller is created.
    for (EventAchievementType event :
         {EventAchievementType::FoodGriddleGood, EventAchievementType::BurnFood}) {
      AchievementConfig achievement;
      achievement.Event = event;
      achievement.Levels = {{100, AchievementPriceType::Coin, 1}};
      Cafe().Achievements.push_back(achievement);
    }
    ApplyConfig();
    auto* controller =
        engine::GameObject::Create("Achievements")->AddComponent<AchievementController>();
    ASSERT_EQ(AchievementController::Instate(), controller);
    for (auto& [event, count] : achievements) {
      // The handler gets a pointer because a structured binding cannot be captured in C++17. It
      // stays valid since map entries do not move. It also serves as the handler's owner, which
      // gives each event a separate one.
      int* counter = &count;
      controller->Subscribe(event, Core::Handler(counter, [counter] { ++*counter; }));
    }
  }
  // Both keys exist from the start because CountAchievements subscribes by walking this map. An
  // event missing here would not be counted.
  std::map<EventAchievementType, int> achievements{{EventAchievementType::FoodGriddleGood, 0},
                                                   {EventAchievementType::BurnFood, 0}};

  // Counts the garbage announcements.
  void CountGarbageDrags() {
    // The events belong to Food as a class, so these handlers hear the drags of any food in the
    // scene and not of one object.
    Food::StartDragGarbage.Subscribe(Core::Handler(&starts, [this] { ++starts; }));
    Food::EndDragGarbage.Subscribe(Core::Handler(&ends, [this] { ++ends; }));
  }
  int starts = 0;
  int ends = 0;
};

TEST_F(FoodCookingTest, ASimpleCookableShowsEachStateAndRefitsItsColliderOnceCooking) {
  struct Case {
    StateCookable state;
    const char* sprite;
    engine::Vec2 collider;
    FoodType type;
  };
  // The raw row expects the 5 by 5 box the test sets, so it proves the collider is left alone. The
  // other two rows expect it replaced by a smaller one, and only Burnt turns the food into
  // garbage.
  const Case cases[] = {
      {StateCookable::Raw, "SausageRaw", {5.f, 5.f}, FoodType::MeatFilling},
      {StateCookable::Сooked, "SausageCooked", {1.2f, 0.6f}, FoodType::MeatFilling},
      {StateCookable::Burnt, "SausageBurnt", {0.8f, 0.4f}, FoodType::Garbage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.state));
    // A new raw sausage for each row, so the state and collider of one case cannot leak into the
    // next.
    FoodSimpleCookable* sausage = Sausage(StateCookable::Raw);
    auto* box = sausage->GetComponent<engine::BoxCollider2D>();
    box->size = {5.f, 5.f};
    sausage->State(c.state);
    EXPECT_EQ(sausage->State(), c.state);
    ASSERT_NE(sausage->Renderer(), nullptr);
    EXPECT_EQ(sausage->Renderer()->sprite->name, c.sprite);
    EXPECT_NEAR(box->size.x, c.collider.x, 1e-5f);
    EXPECT_NEAR(box->size.y, c.collider.y, 1e-5f);
    EXPECT_EQ(sausage->FoodType(), c.type);
  }
}

TEST_F(FoodCookingTest, CookingRegistersGoodFoodOnceForTheBaseAndOnceForEachCookableFilling) {
  CountAchievements();
  FoodSimpleCookable* single = Sausage(StateCookable::Raw);
  single->State(StateCookable::Сooked);
  Step();
  EXPECT_EQ(achievements[EventAchievementType::FoodGriddleGood], 1);

  auto* pita = MakeBase<FoodCookableBase>(
      "Pita", Ingredient::Pita, {FoodType::MeatFilling, FoodType::ExtraFilling}, {},
      [](FoodCookableBase& p) { p._cooked = Sprite("PitaCooked"); });
  // Both fillings are made already cooked. The total checked below leaves no room for events from
  // their creation.
  FoodSimpleCookable* sausage = Sausage(StateCookable::Сooked);
  FoodSimpleCookable* cutlet = Sausage(StateCookable::Сooked);
  cutlet->_ingredient = Ingredient::Cutlet;
  ASSERT_TRUE(pita->TryAddFilling(sausage, false));
  ASSERT_TRUE(pita->TryAddFilling(cutlet, false));
  ASSERT_TRUE(pita->TryAddFilling(Filling(Ingredient::Onion, FoodType::ExtraFilling), false));
  // Written straight to the field, past State(), so the sausage is raw again without any side
  // effect and the base has something to cook.
  sausage->_stateCookable = StateCookable::Raw;

  pita->State(StateCookable::Сooked);
  EXPECT_EQ(sausage->State(), StateCookable::Сooked) << "the base cooks what lies on it";
  EXPECT_EQ(pita->Renderer()->sprite->name, "PitaCooked");
  Step();
  // 1 from the single sausage, then 3 more: the pita, the sausage and the cutlet. The cutlet
  // counts although it was cooked already, and the onion adds nothing because it cannot be cooked.
  EXPECT_EQ(achievements[EventAchievementType::FoodGriddleGood], 1 + 3);
  EXPECT_EQ(achievements[EventAchievementType::BurnFood], 0);

  pita->State(StateCookable::Burnt);
  Step();
  // Burning counts once for the whole dish, unlike cooking, which also counted the fillings.
  EXPECT_EQ(achievements[EventAchievementType::BurnFood], 1);
  EXPECT_EQ(pita->FoodType(), FoodType::Garbage);
  EXPECT_EQ(sausage->FoodType(), FoodType::MeatFilling) << "only the base is garbage";
}

TEST_F(FoodCookingTest, WithoutAControllerCookingCountsNothingAndGoesOn) {
  // The precondition of the test: with a controller present it would prove nothing about the
  // missing one.
  ASSERT_EQ(AchievementController::Instate(), nullptr);
  FoodSimpleCookable* sausage = Sausage(StateCookable::Raw);
  // Jumps from Raw to Burnt without passing through the cooked state.
  sausage->State(StateCookable::Burnt);
  Step();
  EXPECT_EQ(sausage->FoodType(), FoodType::Garbage);
}

TEST_F(FoodCookingTest, FillingsLookTheirPartOnTheBaseInEachState) {
  auto* pita = MakeBase<FoodCookableBase>("Pita", Ingredient::Pita, {FoodType::ExtraFilling}, {},
                                          [](FoodCookableBase& p) {
                                            p._raw = Sprite("PitaRaw");
                                            p._burnt = Sprite("PitaBurnt");
                                          });
  FoodSimple* onion = Filling(Ingredient::Onion, FoodType::ExtraFilling);
  auto* view = onion->gameObject()->AddComponent<FooFeelingViewType>();
  // The Bun entry stands first on purpose: a lookup that ignored the base would pick it. Burnt has
  // no entry for Pita, which sets up the fallback checked below.
  view->_listView = {{Ingredient::Bun, StateCookable::Raw, Sprite("OnionOnBun")},
                     {Ingredient::Pita, StateCookable::Raw, Sprite("OnionOnPita")},
                     {Ingredient::Pita, StateCookable::Сooked, Sprite("OnionOnPitaCooked")}};
  auto* render = onion->GetComponent<engine::SpriteRenderer>();

  ASSERT_TRUE(pita->TryAddFilling(onion, false));
  EXPECT_EQ(render->sprite->name, "OnionOnPita") << "the first entry for the base";
  pita->State(StateCookable::Сooked);
  EXPECT_EQ(render->sprite->name, "OnionOnPitaCooked");
  pita->State(StateCookable::Burnt);
  EXPECT_EQ(render->sprite->name, "OnionOnPitaCooked") << "no burnt view: the look stays";
  EXPECT_EQ(pita->Renderer()->sprite->name, "PitaBurnt");
  // Going back to Raw shows that the look is chosen anew from the state each time and that the
  // kept picture did not stick.
  pita->State(StateCookable::Raw);
  EXPECT_EQ(render->sprite->name, "OnionOnPita");
  EXPECT_EQ(pita->Renderer()->sprite->name, "PitaRaw");

  FoodSimple* plain = Filling(Ingredient::Tomato, FoodType::ExtraFilling);
  // The list holds no entry for Pita, unlike the onion's, which lacked only one state. There the
  // old picture stayed; here there is none to keep, so the sprite is null.
  plain->gameObject()->AddComponent<FooFeelingViewType>()->_listView = {
      {Ingredient::Bun, StateCookable::Raw, Sprite("TomatoOnBun")}};
  ASSERT_TRUE(pita->TryAddFilling(plain, false));
  EXPECT_EQ(plain->GetComponent<engine::SpriteRenderer>()->sprite, nullptr)
      << "no entry for the base: no picture";
}

TEST_F(FoodCookingTest, AFilledBiscuitShowsItsFullLookRawAndCooked) {
  struct Case {
    bool filled;
    StateCookable state;
    const char* sprite;
  };
  // Both fill conditions against both states, so a mix-up of the four sprites shows in at least
  // one row.
  const Case cases[] = {
      {true, StateCookable::Raw, "BiscuitRawFull"},
      {true, StateCookable::Сooked, "BiscuitCookedFull"},
      {false, StateCookable::Raw, "BiscuitRaw"},
      {false, StateCookable::Сooked, "BiscuitCooked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.filled ? "filled, " : "empty, ") + std::string(EnumName(c.state)));
    auto* biscuit = MakeBase<FoodBiscuitBase>("Biscuit", Ingredient::BiscuitBlack,
                                              {FoodType::Interlayer}, {}, [](FoodBiscuitBase& b) {
                                                b._raw = Sprite("BiscuitRaw");
                                                b._cooked = Sprite("BiscuitCooked");
                                                b._rawFull = Sprite("BiscuitRawFull");
                                                b._cookedFull = Sprite("BiscuitCookedFull");
                                              });
    // The filling goes in before the state is set, so State() has to look at what the biscuit
    // holds when it picks the sprite.
    if (c.filled) {
      ASSERT_TRUE(biscuit->TryAddFilling(Filling(Ingredient::Jam, FoodType::Interlayer), false));
    }
    biscuit->State(c.state);
    EXPECT_EQ(biscuit->_selfRender->sprite->name, c.sprite);
  }
}

TEST_F(FoodCookingTest, TheWarningPulsesTwiceToPinkOverTwoSecondsAndKeepsItsLastColour) {
  FoodSimpleCookable* sausage = Sausage(StateCookable::Сooked);
  auto* render = sausage->Renderer();
  Step();  // the warning's first step takes this frame's time

  // Green (and blue) after `frames` frames of the pulse, the starting frame included.
  const struct {
    int frames;
    float green;
  } instants[] = {
      {15, 1.f - 0.5f * std::sin(0.25f * 3.14159265f)}, {30, 0.5f}, {60, 1.f}, {90, 0.5f}};
  sausage->Warning();
  // Warning() counts as the first frame, so the first sample steps 14 more to reach frame 15, and
  // the later ones step only the difference.
  int done = 1;
  for (const auto& at : instants) {
    Step(at.frames - done);
    done = at.frames;
    SCOPED_TRACE(at.frames);
    EXPECT_EQ(render->color.r, 1.f);
    EXPECT_NEAR(render->color.g, at.green, 1e-3f);
    EXPECT_EQ(render->color.b, render->color.g);
    EXPECT_EQ(render->color.a, 1.f);
  }

  // From frame 90 this steps 31 more to frame 121, one past the 120 frames of the two pulses.
  Step(121 - done);
  // A colour the pulse cannot produce, since it keeps red at 1. If the warning were still running,
  // it would overwrite this within the five steps.
  render->color = engine::Color(0.f, 0.f, 1.f, 1.f);
  Step(5);
  EXPECT_EQ(render->color, engine::Color(0.f, 0.f, 1.f, 1.f)) << "the pulse is over";
}

TEST_F(FoodCookingTest, GarbageAnnouncesBothEndsOfEachDragOncePerMarking) {
  struct Case {
    const char* name;
    int markings;  // SetGarbage calls
  };
  CountGarbageDrags();
  for (const Case c : {Case{"fresh food", 0}, Case{"garbage", 1}, Case{"marked twice", 2}}) {
    SCOPED_TRACE(c.name);
    // The handlers stay subscribed through the loop, so the counts have to start again for each
    // case.
    starts = ends = 0;
    FoodSimple* food = Filling(Ingredient::Tomato, FoodType::ExtraFilling, {-2.f, 0.f, 0.f});
    // Every marking adds its own announcement: food marked twice reports two starts and two ends
    // for a single drag.
    for (int i = 0; i < c.markings; ++i) food->SetGarbage();

    PressAt({-2.f, 0.f});
    Step(3);
    // Holding the food is enough to announce the start, before the pointer has moved. The end must
    // wait for the release.
    EXPECT_EQ(starts, c.markings);
    EXPECT_EQ(ends, 0);
    MoveTo({-1.f, 1.f});
    Step(2);
    Release();
    Step(3);
    EXPECT_EQ(starts, c.markings);
    EXPECT_EQ(ends, c.markings);
    EXPECT_NEAR(food->gameObject()->position().x, -1.f, 1e-3f) << "the food was carried";
    // Clears the spot for the next case, which presses at the same point, and checks that
    // destroying food outside a drag does not count as an end.
    engine::Destroy(food->gameObject());
    Step();
    EXPECT_EQ(ends, c.markings) << "a food at rest ends nothing when it goes";
  }
}

TEST_F(FoodCookingTest, GarbageEatenOnDropStillAnnouncesTheEndOnce) {
  CountGarbageDrags();
  auto* bin = engine::GameObject::Create("Bin");
  bin->localPosition({3.f, 0.f, 0.f});
  bin->AddComponent<FoodTestBin>()->_size = {2.f, 2.f};
  FoodSimpleCookable* sausage = Sausage(StateCookable::Raw, {-2.f, 0.f, 0.f});
  // Burning makes the sausage garbage through its state, with no direct SetGarbage call in the
  // test.
  sausage->State(StateCookable::Burnt);
  // This reference reads as null once the object is destroyed, so it can be compared after the
  // drop, where a plain pointer would dangle.
  engine::Ref<Food> carried = sausage;

  DragFromTo({-2.f, 0.f}, {3.f, 0.f});
  EXPECT_EQ(carried, nullptr) << "the bin took it";
  EXPECT_EQ(starts, 1);
  // The food is destroyed during its own drop, yet the end is announced, and not a second time by
  // the destruction.
  EXPECT_EQ(ends, 1);

  // A fresh, unmarked food dragged afterwards leaves both counts at 1, so nothing from the eaten
  // garbage carries over to the next drag.
  FoodSimple* next = Filling(Ingredient::Tomato, FoodType::ExtraFilling, {-2.f, 0.f, 0.f});
  DragFromTo({-2.f, 0.f}, {0.f, 2.f});
  EXPECT_NEAR(next->gameObject()->position().y, 2.f, 1e-3f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ends, 1);
}

}  // namespace

// Plates, the Mexican plate and the drawing order of food on a plate, driven by real drags of
// the fixture's pointer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "kitchen/food/FoodCookableBase.h"
#include "kitchen/food/FoodSimpleCookable.h"
#include "kitchen/food/WrapperFood.h"
#include "kitchen/kitchen_fixture.h"
#include "kitchen/plates/ChangeViewOrder.h"
#include "kitchen/plates/MexicanPlate.h"
#include "kitchen/plates/Plate.h"
#include "platform/BoxCollider2D.h"
#include "platform/SortingGroup.h"
#include "platform/SpriteRenderer.h"
#include "platform/audio/AudioSource.h"
#include "tutorials/InGameTutorialController.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// `size` is in world units. At 100 pixels per unit a 3 by 1 picture becomes 300 by 100 pixels and
// is drawn 3 units wide, so the same numbers can be used for colliders and drop positions.
engine::SpritePtr Picture(Vec2 size) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "picture";
  sprite->width = static_cast<int>(size.x * 100.f);
  sprite->height = static_cast<int>(size.y * 100.f);
  sprite->pixelsPerUnit = 100.f;
  return sprite;
}

Vec2 At(const GameObject* object) { return object->position().xy(); }

// Compares with a small tolerance, as world positions are sums of float offsets through the
// parents. The object's name is printed on failure.
void ExpectAt(const GameObject* object, Vec2 expected) {
  EXPECT_NEAR(object->position().x, expected.x, 1e-4f) << object->name();
  EXPECT_NEAR(object->position().y, expected.y, 1e-4f) << object->name();
}

class PlateTest : public KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    AudioController::Init();
    SetUpgrade("Plate", {{"CountUnits", 2}});
    // Has to precede the first AddPlate, because a plate looks up its count as it wakes.
    ApplyConfig();
    putIn = std::make_shared<engine::AudioClip>(engine::AudioClip{"put_in", {}, 30.f});
    // The plates' order under this parent decides which of them fall within CountUnits, so tests
    // have to add them in the order they want counted.
    row = GameObject::Create("Plates");
  }

  // A plate as the next child of the row, at (x, -2), its food node 0.25 above it. Built
  // inactive and woken like a loaded scene object.
  template <class P = Plate>
  P* AddPlate(float x, const std::function<void(P&)>& setup = nullptr) {
    GameObject* go = GameObject::Create("Plate", row);
    go->SetActive(false);
    go->localPosition({x, -2.f, 0.f});
    go->AddComponent<engine::SpriteRenderer>()->sprite = Picture({1.2f, 0.4f});
    GameObject* content = GameObject::Create("Content", go);
    content->localPosition({0.f, 0.25f, 0.f});
    auto* plate = go->AddComponent<P>();
    plate->_placeContent = content;
    plate->_putIn = putIn;
    // Runs while the plate is still inactive, so a setup may fill fields that the plate reads on
    // waking.
    if (setup) setup(*plate);
    go->SetActive(true);
    return plate;
  }

  // A food object with a picture and a collider of `size`, woken after `setup`.
  template <class F>
  F* MakeFood(const char* name, Vec2 at, Vec2 size, const std::function<void(F&)>& setup) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    go->localPosition({at.x, at.y, 0.f});
    auto* render = go->AddComponent<engine::SpriteRenderer>();
    render->sprite = Picture(size);
    // The layer a food starts on. The front-row test looks for a change from this value, so it
    // must differ from the first-line layer.
    render->sortingLayerName = "Food";
    go->AddComponent<engine::BoxCollider2D>()->size = size;
    auto* food = go->AddComponent<F>();
    setup(*food);
    go->SetActive(true);
    return food;
  }

  // What buns and pitas share: both fillings used here, MeatFilling and ExtraFilling, are allowed,
  // and a child node is provided for content. Called from the setup step, before the food wakes.
  template <class B>
  void SetUpBase(B& base, Ingredient ingredient) {
    base._ingredient = ingredient;
    base._optionsFillings = {FoodType::MeatFilling, FoodType::ExtraFilling};
    base._offsetFilling = {0.f, 0.2f, 0.f};
    GameObject* content = GameObject::Create("Content", base.gameObject());
    base._placeContent = content;
  }

  // A bun 3 units wide and 1 high.
  FoodWithFilling* Bun(Vec2 at) {
    return MakeFood<FoodWithFilling>("Bun", at, {3.f, 1.f},
                                     [&](FoodWithFilling& f) { SetUpBase(f, Ingredient::Bun); });
  }
  FoodCookableBase* Pita(Vec2 at, StateCookable state) {
    auto* pita = MakeFood<FoodCookableBase>("Pita", at, {2.f, 1.f}, [&](FoodCookableBase& f) {
      SetUpBase(f, Ingredient::Pita);
      f.EnableCookableState = StateCookable::Сooked;
      // One picture for all three states, so the food's rectangle stays the same whatever its
      // state, and drop positions hold for raw, cooked and burnt alike.
      f._raw = f._cooked = f._burnt = Picture({2.f, 1.f});
    });
    // Set after the food has woken, so the state asked for is the last one applied.
    pita->State(state);
    return pita;
  }
  // A filling with no cooking states, unlike Meat. A plain plate takes it onto a base; an empty
  // Mexican plate refuses it.
  FoodSimple* Tomato(Vec2 at) {
    return MakeFood<FoodSimple>("Tomato", at, {0.5f, 0.5f}, [](FoodSimple& f) {
      f._ingredient = Ingredient::Tomato;
      f._foodType = FoodType::ExtraFilling;
    });
  }
  FoodSimpleCookable* Meat(Vec2 at, StateCookable state, Ingredient what = Ingredient::Sausage) {
    auto* meat = MakeFood<FoodSimpleCookable>("Meat", at, {0.6f, 0.3f}, [&](FoodSimpleCookable& f) {
      f._ingredient = what;
      f._foodType = FoodType::MeatFilling;
      f._raw = f._cooked = f._burnt = Picture({0.6f, 0.3f});
    });
    meat->State(state);
    return meat;
  }

  // Drags `food` from where it is to `to`; "accept", "cancel" or "" (nothing announced).
  std::string Drop(Food* food, Vec2 to) {
    outcome.clear();
    // Subscribed anew on each call. When a food is dropped twice the handlers repeat, but they
    // write the same text, so the result does not change. The frames DragFromTo runs after the
    // release let the answer arrive before the return.
    Draggable::EventDragAccept.Subscribe(food, Core::Handler(this, [this] { outcome = "accept"; }));
    Draggable::EventDragCancel.Subscribe(food, Core::Handler(this, [this] { outcome = "cancel"; }));
    DragFromTo(At(food->gameObject()), to);
    return outcome;
  }

  // Records what a plate announces, as "coock <kind>" and "at <bool>", with the node checked.
  void Listen(Plate* plate) {
    // The node is fetched once and compared with the one sent along, so an event about another
    // object is recorded as "elsewhere" and fails the comparison. Call this after AddPlate has set
    // the node.
    GameObject* content = plate->_placeContent.get();
    plate->StartCoock.Subscribe(Core::Handler(this, [this, content](GameObject* node, int kind) {
      announced.push_back(node == content ? "coock " + std::to_string(kind) : "coock elsewhere");
    }));
    plate->FoodAtPlace.Subscribe(Core::Handler(this, [this, content](GameObject* node, bool at) {
      announced.push_back(node == content ? std::string("at ") + (at ? "true" : "false")
                                          : "at elsewhere");
    }));
  }

  // How many times the put-in sound has started.
  int PutInPlays() const {
    // Counts the sources on the audio carrier that hold this very clip, playing or not; without a
    // carrier the count is 0. Tests compare it before and after a drop.
    GameObject* carrier = GameObject::Find(AudioController::kCarrierName);
    int plays = 0;
    if (carrier != nullptr)
      for (auto* source : carrier->GetComponents<engine::AudioSource>())
        if (source->clip == putIn) ++plays;
    return plays;
  }

  static Rect DefaultZone(const Plate* plate) {
    // The plate's area while empty: its position plus offset, _size large. A food lying on it
    // replaces this area with its own picture's.
    return Rect::Centered(At(plate->gameObject()) + plate->_offset, plate->_size);
  }

  engine::AudioClipPtr putIn;
  GameObject* row = nullptr;
  std::string outcome;
  std::vector<std::string> announced;
};

using Announced = std::vector<std::string>;

// --- service --------------------------------------------------------------------------------

TEST_F(PlateTest, PlatesBeyondCountUnitsAreHiddenAndRefuseEvenWhenAsked) {
  Plate* plates[] = {AddPlate(-4.f), AddPlate(-2.f), AddPlate(0.f)};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // CountUnits is 2, so indexes 0 and 1 serve and index 2 is hidden and switched off.
    EXPECT_EQ(plates[i]->gameObject()->activeSelf(), i < 2);
    EXPECT_EQ(plates[i]->Interactive, i < 2);
  }
  EXPECT_EQ(plates[0]->_state, Plate::State::Free);

  FoodWithFilling* bun = Bun({4.f, 2.f});
  EXPECT_EQ(Drop(bun, {0.f, -2.f}), "cancel") << "the hidden plate is asked and refuses";
  EXPECT_FALSE(plates[2]->_food);
  // The refused bun has not become a child of the hidden plate, and the next drop shows that it
  // can still be placed.
  EXPECT_EQ(bun->gameObject()->parent(), nullptr);

  EXPECT_EQ(Drop(bun, {-2.f, -2.f}), "accept");
  EXPECT_EQ(plates[1]->_food.get(), bun);
}

TEST_F(PlateTest, TheEndOfALessonRecountsTheUnitsAndKeepsAFoodOnItsPlate) {
  Plate* first = AddPlate(-4.f);
  AddPlate(-2.f);
  Plate* third = AddPlate(0.f);
  FoodWithFilling* bun = Bun({4.f, 2.f});
  ASSERT_EQ(Drop(bun, {-4.f, -2.f}), "accept");

  SetUpgrade("Plate", {{"CountUnits", 3}});
  ApplyConfig();
  // The new count takes effect when the lesson's end is announced, not on ApplyConfig alone: the
  // event is registered here and delivered during the step.
  InGameTutorialController::EndTutorialTime.Register();
  Step();
  EXPECT_TRUE(third->gameObject()->activeSelf());
  EXPECT_TRUE(third->Interactive);
  EXPECT_EQ(third->_state, Plate::State::Free);
  // The recount must not reset plates that were already in service, or the bun would lie on a
  // plate that believes itself free.
  EXPECT_EQ(first->_state, Plate::State::Busy);
  EXPECT_EQ(first->_food.get(), bun);

  // The food it kept is still followed: lifted and dropped nowhere, it comes back.
  EXPECT_EQ(Drop(bun, {6.f, 3.5f}), "cancel");
  EXPECT_EQ(bun->gameObject()->parent(), first->_placeContent.get());
  EXPECT_EQ(first->_state, Plate::State::Busy);
}

TEST_F(PlateTest, WithoutAPlateItemTheCafeHasNoPlateInService) {
  // Removes the Plate item, so the plate finds no level on waking and takes itself out of service.
  // Both log messages are expected.
  Cafe().Upgrades.clear();
  ApplyConfig();
  Plate* plate = AddPlate(-4.f);
  EXPECT_FALSE(plate->gameObject()->activeSelf());
  EXPECT_FALSE(plate->Interactive);
  EXPECT_TRUE(log.Contains("Plate: level not find in config."));
  EXPECT_TRUE(log.Contains("Plate: not configured, the station is out of service."));
}

// --- a food on the plate --------------------------------------------------------------------

TEST_F(PlateTest, ABaseSettlesOnThePlateAndComesBackWhenDroppedNowhere) {
  Plate* plate = AddPlate(-4.f);
  Listen(plate);
  FoodWithFilling* bun = Bun({4.f, 2.f});

  ASSERT_EQ(Drop(bun, {-4.f, -2.f}), "accept");
  EXPECT_EQ(plate->_state, Plate::State::Busy);
  EXPECT_EQ(bun->gameObject()->parent(), plate->_placeContent.get());
  // The plate stands at y = -2 and its food node 0.25 higher, so the bun settles at y = -1.75.
  ExpectAt(bun->gameObject(), {-4.f, -1.75f});
  // While occupied, the plate accepts drops over the whole picture of its food instead of its own
  // default area.
  EXPECT_EQ(plate->_place, bun->ImageRect());
  EXPECT_EQ(announced, (Announced{"coock 0", "at true"}));
  EXPECT_EQ(PutInPlays(), 1);

  announced.clear();
  // Done by hand instead of with Drop, so that the plate can be checked while the bun is still in
  // the air.
  PressAt({-4.f, -1.75f});
  Step(2);
  MoveTo({6.f, 3.5f});
  Step(2);
  EXPECT_EQ(plate->_state, Plate::State::Drag);
  EXPECT_EQ(announced, (Announced{"at false"}));
  Release();
  Step(2);
  EXPECT_EQ(plate->_state, Plate::State::Busy);
  ExpectAt(bun->gameObject(), {-4.f, -1.75f});
  // A return is announced just like a first arrival, in the same order: the start of cooking, then
  // the food being in place.
  EXPECT_EQ(announced, (Announced{"at false", "coock 0", "at true"}));

  // Followed again after coming back: a second trip ends the same way.
  announced.clear();
  EXPECT_EQ(Drop(bun, {6.f, 3.5f}), "cancel");
  EXPECT_EQ(announced, (Announced{"at false", "coock 0", "at true"}));
}

TEST_F(PlateTest, AFillingLandsAnywhereOnTheFoodUntilTheFoodIsTaken) {
  Plate* plate = AddPlate(-4.f);
  Plate* other = AddPlate(-0.5f);
  FoodWithFilling* bun = Bun({4.f, 2.f});
  ASSERT_EQ(Drop(bun, {-4.f, -2.f}), "accept");

  // The bun is 3 wide and centred at x = -4, so it covers -5.5 to -2.5. This point lies on it but
  // outside the plate's own area, as the assertion confirms.
  const Vec2 onTheBunsEdge{-3.f, -1.75f};
  ASSERT_FALSE(DefaultZone(plate).Contains(onTheBunsEdge));
  FoodSimple* tomato = Tomato({4.f, 2.f});
  EXPECT_EQ(Drop(tomato, onTheBunsEdge), "accept");
  EXPECT_EQ(bun->Fillings(), std::vector<FoodSimple*>{tomato});
  // A filling can no longer be picked up by itself, so the bun moves with it as one piece.
  EXPECT_FALSE(tomato->Interactive());
  EXPECT_EQ(PutInPlays(), 2);

  EXPECT_EQ(Drop(bun, {-0.5f, -2.f}), "accept");
  EXPECT_EQ(other->_food.get(), bun);
  EXPECT_EQ(plate->_state, Plate::State::Free);
  EXPECT_FALSE(plate->_food);
  // The area shrinks back with the bun gone. Otherwise the next drop on the bun's former edge
  // would be accepted by an empty plate.
  EXPECT_EQ(plate->_place, DefaultZone(plate));

  FoodWithFilling* next = Bun({4.f, 2.f});
  // The first bun now lies at x = -0.5 and reaches from -2 to 1, so it does not cover this point
  // at x = -3 either.
  EXPECT_EQ(Drop(next, onTheBunsEdge), "cancel");
  EXPECT_EQ(Drop(next, {-4.f, -2.f}), "accept");
  EXPECT_EQ(plate->_food.get(), next);
}

TEST_F(PlateTest, WhatAPlateRefuses) {
  // Six cases need a plate apiece, so the count is raised above six to keep them all in service.
  SetUpgrade("Plate", {{"CountUnits", 8}});
  ApplyConfig();
  struct Case {
    const char* what;
    bool bunFirst;  // a bun lies on the plate already
    std::function<Food*(Vec2)> make;
    bool taken;
  };
  // The plain plate refuses a burnt base but takes a raw one. Fillings need a base beneath them,
  // and a sausage must also be cooked.
  const Case cases[] = {
      {"burnt base", false, [this](Vec2 at) { return Pita(at, StateCookable::Burnt); }, false},
      {"raw cookable base", false, [this](Vec2 at) { return Pita(at, StateCookable::Raw); }, true},
      {"filling without a base", false, [this](Vec2 at) { return Tomato(at); }, false},
      {"second base", true, [this](Vec2 at) { return Bun(at); }, false},
      {"raw sausage", true, [this](Vec2 at) { return Meat(at, StateCookable::Raw); }, false},
      {"cooked sausage", true, [this](Vec2 at) { return Meat(at, StateCookable::Сooked); }, true},
  };
  // Plates stand 2.5 apart, from -7 to 5.5, which stays within the view: its half width is 5 *
  // 1280 / 720, about 8.9.
  float x = -7.f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Plate* plate = AddPlate(x);
    if (c.bunFirst) {
      ASSERT_EQ(Drop(Bun({4.f, 3.f}), {x, -2.f}), "accept");
    }
    Food* const before = plate->_food.get();
    // Read after the preparatory bun has landed, so its own sound does not count toward the drop
    // being tested.
    const int plays = PutInPlays();
    Food* food = c.make({6.f, 3.f});
    EXPECT_EQ(Drop(food, {x, -1.75f}), c.taken ? "accept" : "cancel");
    EXPECT_EQ(PutInPlays(), plays + (c.taken ? 1 : 0));
    if (!c.taken) {
      EXPECT_EQ(plate->_food.get(), before) << "a refusal leaves the plate as it was";
      EXPECT_EQ(food->gameObject()->parent(), nullptr);
    }
    x += 2.5f;
  }
}

TEST_F(PlateTest, ADestroyedPlateNoLongerFollowsItsFood) {
  Plate* plate = AddPlate(-4.f);
  FoodWithFilling* bun = Bun({4.f, 2.f});
  ASSERT_EQ(Drop(bun, {-4.f, -2.f}), "accept");
  // The bun hangs below the plate's food node and would be destroyed with the plate, so it is
  // detached first.
  bun->gameObject()->SetParent(nullptr);
  engine::Destroy(plate->gameObject());
  Step();
  // The drag subscription belongs to the surviving bun, so it has to be removed when the plate
  // goes. The drag and the lesson's end that follow would otherwise still call on the destroyed
  // plate.
  ASSERT_FALSE(Draggable::EventSenderDrag.HasSubscribers(bun));
  EXPECT_EQ(Drop(bun, {6.f, 3.5f}), "cancel");
  InGameTutorialController::EndTutorialTime.Register();
  Step();
}

// --- drawing order --------------------------------------------------------------------------

TEST_F(PlateTest, TheFoodIsOneSortingGroupExactlyWhileItSitsInPlace) {
  Plate* plate = AddPlate(-4.f);
  plate->gameObject()->AddComponent<ChangeViewOrder>();
  Plate* other = AddPlate(-0.5f);
  GameObject* content = plate->_placeContent.get();
  // The group is not there from the start; it is added when a food first settles.
  EXPECT_EQ(content->GetComponent<engine::SortingGroup>(), nullptr);

  FoodWithFilling* bun = Bun({4.f, 2.f});
  ASSERT_EQ(Drop(bun, {-4.f, -2.f}), "accept");
  auto* group = content->GetComponent<engine::SortingGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->Enabled());
  EXPECT_EQ(group->sortingLayerName, "Food");
  EXPECT_EQ(group->sortingOrder, 5);

  PressAt({-4.f, -1.75f});
  Step(2);
  MoveTo({6.f, 3.5f});
  // Checked while the bun is held: the group is switched off on lifting, before it is known where
  // the bun will land.
  Step();
  EXPECT_FALSE(group->Enabled()) << "carried food draws by its own parts";
  Release();
  Step(2);
  EXPECT_TRUE(group->Enabled());
  // The same group is switched on again; coming back does not add a second one.
  EXPECT_EQ(content->GetComponents<engine::SortingGroup>().size(), 1u);

  EXPECT_EQ(Drop(bun, {-0.5f, -2.f}), "accept");
  // Leaving for another plate switches the group off but does not remove it from the node.
  EXPECT_FALSE(group->Enabled());
  EXPECT_EQ(other->_placeContent->GetComponent<engine::SortingGroup>(), nullptr)
      << "only the plate with the component changes its drawing";
}

// --- the Mexican plate ----------------------------------------------------------------------

class MexicanPlateTest : public PlateTest {
 protected:
  void SetUp() override {
    PlateTest::SetUp();
    SetUpgrade("Plate", {{"CountUnits", 3}});
    ApplyConfig();
    GameObject* go = GameObject::Create("Wrapper");
    // The template stays inactive, so LiveWrappers sees only the holders that plates create from
    // it.
    go->SetActive(false);
    go->AddComponent<engine::BoxCollider2D>()->size = {1.f, 1.f};
    wrapperTemplate = go->AddComponent<WrapperFood>();
    wrapperTemplate->_offsetFilling = {0.f, 0.2f, 0.f};
    wrapperTemplate->_placeContent = GameObject::Create("Content", go);
  }

  MexicanPlate* AddMexican(float x, bool firstLine = false) {
    // Both fields are set through AddPlate's setup step, before the plate wakes.
    return AddPlate<MexicanPlate>(x, [&](MexicanPlate& p) {
      p._wrapperTemplate = wrapperTemplate;
      p.isFirstLine = firstLine;
    });
  }
  static int LiveWrappers() {
    return static_cast<int>(engine::FindObjectsOfType<WrapperFood>().size());
  }

  WrapperFood* wrapperTemplate = nullptr;
};

TEST_F(MexicanPlateTest, AFillingFirstMakesAHolderThatTheCookedBaseTakesOver) {
  MexicanPlate* plate = AddMexican(-4.f);
  FoodSimpleCookable* sausage = Meat({4.f, 2.f}, StateCookable::Сooked);
  ASSERT_EQ(Drop(sausage, {-4.f, -2.f}), "accept");
  // A Ref instead of a plain pointer, so the test can ask after the pita has taken over whether
  // the holder still exists.
  engine::Ref<WrapperFood> wrapper = plate->_wrapperFood;
  ASSERT_TRUE(wrapper);
  EXPECT_EQ(plate->_food.get(), wrapper.get());
  EXPECT_TRUE(wrapper->gameObject()->activeInHierarchy());
  EXPECT_EQ(wrapper->Fillings(), std::vector<FoodSimple*>{sausage});
  EXPECT_EQ(plate->_state, Plate::State::Busy);
  // A holder occupies the plate but does not count as a real base; the flag turns true once the
  // cooked pita lands.
  EXPECT_FALSE(plate->_normalBase);

  FoodCookableBase* pita = Pita({4.f, 2.f}, StateCookable::Сooked);
  ASSERT_EQ(Drop(pita, {-4.f, -1.75f}), "accept");
  EXPECT_EQ(plate->_food.get(), pita);
  EXPECT_TRUE(plate->_normalBase);
  // The sausage itself moves from the holder to the pita; it is not replaced by a copy.
  ASSERT_EQ(pita->Fillings(), std::vector<FoodSimple*>{sausage});
  EXPECT_EQ(sausage->gameObject()->parent(), pita->gameObject());
  EXPECT_FALSE(plate->_wrapperFood);
  EXPECT_FALSE(wrapper) << "the holder is destroyed once emptied";

  // With a real base, a cooked MexicanHen goes on too; a second base never does.
  EXPECT_EQ(Drop(Meat({4.f, 2.f}, StateCookable::Сooked, Ingredient::MexicanHen), {-4.f, -1.75f}),
            "accept");
  EXPECT_EQ(pita->Fillings().size(), 2u);
  EXPECT_EQ(Drop(Pita({4.f, 2.f}, StateCookable::Сooked), {-4.f, -1.75f}), "cancel");
  EXPECT_EQ(plate->_food.get(), pita);
}

TEST_F(MexicanPlateTest, WhatAnEmptyMexicanPlateRefuses) {
  MexicanPlate* plate = AddMexican(-4.f);
  struct Case {
    const char* what;
    std::function<Food*()> make;
  };
  const Vec2 from{4.f, 2.f};
  // Stricter than the plain plate, which takes a raw cookable base or a bun when empty. Here the
  // base must be a cooked one, and just a cooked filling such as the sausage may come first.
  const Case cases[] = {
      {"raw base", [&] { return Pita(from, StateCookable::Raw); }},
      {"burnt base", [&] { return Pita(from, StateCookable::Burnt); }},
      {"raw sausage", [&] { return Meat(from, StateCookable::Raw); }},
      {"cooked MexicanHen", [&] { return Meat(from, StateCookable::Сooked, Ingredient::MexicanHen); }},
      {"filling that does not cook", [&] { return Tomato(from); }},
      {"plain base", [&] { return Bun(from); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Food* food = c.make();
    EXPECT_EQ(Drop(food, {-4.f, -2.f}), "cancel");
    EXPECT_FALSE(plate->_food);
    EXPECT_EQ(plate->_state, Plate::State::Free);
    // A refusal must not leave behind a holder made while the plate was deciding.
    EXPECT_EQ(LiveWrappers(), 0);
    // Clears the starting point, since the next food is created at the same position and picked up
    // there.
    engine::Destroy(food->gameObject());
  }
}

TEST_F(MexicanPlateTest, ABaseThatIsNotCookedIsRefusedOverAHolder) {
  MexicanPlate* plate = AddMexican(-4.f);
  ASSERT_EQ(Drop(Meat({4.f, 2.f}, StateCookable::Сooked), {-4.f, -2.f}), "accept");
  WrapperFood* wrapper = plate->_wrapperFood.get();
  for (StateCookable state : {StateCookable::Raw, StateCookable::Burnt}) {
    SCOPED_TRACE(static_cast<int>(state));
    FoodCookableBase* pita = Pita({4.f, 2.f}, state);
    // Unlike the cooked pita, which would replace the holder, a raw or burnt one changes nothing:
    // the same holder stays and there is still no real base.
    EXPECT_EQ(Drop(pita, {-4.f, -1.75f}), "cancel");
    EXPECT_EQ(plate->_food.get(), wrapper);
    EXPECT_FALSE(plate->_normalBase);
    engine::Destroy(pita->gameObject());
  }
}

TEST_F(MexicanPlateTest, AFillingDroppedOnAnotherPlateMakesNoHolderOnTheWay) {
  MexicanPlate* first = AddMexican(-4.f);
  MexicanPlate* second = AddMexican(-1.f);
  Listen(first);
  ASSERT_EQ(Drop(Meat({4.f, 2.f}, StateCookable::Сooked), {-1.f, -2.f}), "accept");
  // Plates are asked in turn, including ones the food is not over. A plate therefore has to rule
  // itself out before it makes a holder; here it neither keeps one nor announces anything.
  EXPECT_FALSE(first->_food);
  EXPECT_TRUE(announced.empty()) << "the first plate was asked first and stayed empty";
  EXPECT_TRUE(second->_wrapperFood);
  EXPECT_EQ(LiveWrappers(), 1);
}

TEST_F(MexicanPlateTest, AHolderCarriedAwayIsNoLongerThePlates) {
  MexicanPlate* plate = AddMexican(-4.f);
  Plate* plain = AddPlate(0.f);
  FoodSimpleCookable* sausage = Meat({4.f, 2.f}, StateCookable::Сooked);
  ASSERT_EQ(Drop(sausage, {-4.f, -2.f}), "accept");
  WrapperFood* wrapper = plate->_wrapperFood.get();
  // The holder can be dragged like any base, and a plain plate accepts it together with its
  // sausage.
  ASSERT_EQ(Drop(wrapper, {0.f, -2.f}), "accept");
  EXPECT_EQ(plain->_food.get(), wrapper);
  // Had the plate kept this reference, the pita below would take the sausage from a holder that
  // now lies elsewhere.
  EXPECT_FALSE(plate->_wrapperFood);
  EXPECT_EQ(plate->_state, Plate::State::Free);

  FoodCookableBase* pita = Pita({4.f, 2.f}, StateCookable::Сooked);
  ASSERT_EQ(Drop(pita, {-4.f, -2.f}), "accept");
  EXPECT_TRUE(pita->Fillings().empty());
  ASSERT_EQ(LiveWrappers(), 1) << "the holder on the other plate is left alone";
  EXPECT_EQ(wrapper->Fillings(), std::vector<FoodSimple*>{sausage});

  // Lifting the pita is not yet leaving: it is dropped over nothing and returns to the plate, so
  // the flag has to be true again afterwards.
  ASSERT_EQ(Drop(pita, {6.f, 3.5f}), "cancel");
  EXPECT_TRUE(plate->_normalBase) << "a base that comes back is still the plate's";
}

TEST_F(MexicanPlateTest, LiftingTheBaseAwayEndsTheRealBase) {
  MexicanPlate* plate = AddMexican(-4.f);
  Plate* plain = AddPlate(0.f);
  FoodCookableBase* pita = Pita({4.f, 2.f}, StateCookable::Сooked);
  ASSERT_EQ(Drop(pita, {-4.f, -2.f}), "accept");
  EXPECT_TRUE(plate->_normalBase);
  ASSERT_EQ(Drop(pita, {0.f, -2.f}), "accept");
  EXPECT_EQ(plain->_food.get(), pita);
  // The base went to another plate for good, so the flag ends with it, in contrast to a base that
  // comes back.
  EXPECT_FALSE(plate->_normalBase);
  EXPECT_EQ(Drop(Meat({4.f, 2.f}, StateCookable::Raw), {-4.f, -2.f}), "cancel")
      << "without a real base again, raw fillings are refused";
}

TEST_F(MexicanPlateTest, AFrontRowPlateDrawsItsWholeFoodOnTheFirstLineLayer) {
  MexicanPlate* plate = AddMexican(-4.f, true);
  auto* own = plate->GetComponent<engine::SpriteRenderer>();
  FoodCookableBase* pita = Pita({4.f, 2.f}, StateCookable::Сooked);
  ASSERT_EQ(Drop(pita, {-4.f, -2.f}), "accept");
  FoodSimpleCookable* sausage = Meat({4.f, 2.f}, StateCookable::Сooked);
  // Added after the pita, so the first-line layer has to reach fillings that join later, not just
  // the food that landed first.
  ASSERT_EQ(Drop(sausage, {-4.f, -1.75f}), "accept");
  // The plate's own picture stays where it was; the food on it is what changes layer.
  EXPECT_EQ(own->sortingLayerName, "Default");
  EXPECT_EQ(pita->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "FoodFirstLine");
  EXPECT_EQ(sausage->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "FoodFirstLine");

  // The same steps without the front-row flag: the pita keeps the Food layer that MakeFood gave
  // it.
  MexicanPlate* back = AddMexican(0.f);
  FoodCookableBase* other = Pita({4.f, 2.f}, StateCookable::Сooked);
  ASSERT_EQ(Drop(other, {0.f, -2.f}), "accept");
  EXPECT_EQ(other->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Food");
  EXPECT_EQ(back->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
}

}  // namespace

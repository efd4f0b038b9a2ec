// The presentation of the ingredients new today: its real-time course, the pictures it loads,
// and where each picture flies.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio/AudioController.h"
#include "core/events/Handler.h"
#include "data/Game.h"
#include "kitchen/food/FoodSimple.h"
#include "kitchen/kitchen_fixture.h"
#include "kitchen/machines/Mixer.h"
#include "kitchen/storage/Container.h"
#include "kitchen/storage/FoodStorage.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tutorials/ShowNewIngridients.h"
#include "support/ScratchAssets.h"

namespace {

namespace fs = std::filesystem;

// The fixture camera sees 17.78 x 10 world units on a 1280 x 720 screen; the canvas covers it at
// one unit per pixel, so the world point (2, -1) lies 144 right and 72 below the canvas centre.
constexpr engine::Vec3 kTomatoStorage{2.f, -1.f, 0.f};
// One world unit is 72 pixels (720 / 10), so 2 x 72 = 144 and -1 x 72 = -72. Change this together
// with kTomatoStorage.
constexpr engine::Vec2 kTomatoOnCanvas{144.f, -72.f};

// A typical test sets the access days, calls ApplyConfig, places the storages and then calls
// Present. After that it steps the clock to moments around the expected course: a pause of one
// second, then three seconds in the middle and half a second of flight for each ingredient.
class NewIngredientsTest : public KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    // The list of pictures has to be in place before a presentation looks one up.
    WriteAssets();
    AudioController::Init();
    // Today is level 2, so an ingredient given access day 2 counts as new.
    SetLevel(2);
    engine::GameObject::Create("FoodStorage")->AddComponent<FoodStorage>();
    templates = engine::GameObject::Create("Templates");
    // Food templates are created under this inactive parent, so they take no part in the running
    // scene.
    templates->SetActive(false);

    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* canvasRect = canvas->AddComponent<engine::RectTransform>();
    engine::GameObject* picture = engine::GameObject::Create("Picture", canvas);
    picture->AddComponent<engine::RectTransform>();
    engine::GameObject* glow = engine::GameObject::Create("Glow", canvas);
    glowSound = std::make_shared<engine::AudioClip>(engine::AudioClip{"glow", {}, 30.f});

    show = engine::GameObject::Create("Presentation")->AddComponent<ShowNewIngridients>();
    show->_ingridient = picture->AddComponent<engine::Image>();
    show->_glow = glow;
    show->_canvas = canvasRect;
    show->_soundGlow = glowSound;
    // Counting the signals, instead of noting that one came, lets the tests catch an end that is
    // announced twice.
    ShowNewIngridients::EndShowNewIngridients.Subscribe(Core::Handler(this, [this] { ++ended; }));
  }

  // A storage of `ingredient` at `at`.
  Container* Storage(Ingredient ingredient, engine::Vec3 at) {
    engine::GameObject* go = engine::GameObject::Create("Storage");
    go->position(at);
    // The object stays inactive while the component is added and its template set, so that the
    // container becomes active with _foodTemplate already filled in.
    go->SetActive(false);
    auto* storage = go->AddComponent<Container>();
    storage->_foodTemplate = Template(ingredient);
    go->SetActive(true);
    return storage;
  }

  FoodSimple* Template(Ingredient ingredient) {
    auto* food = engine::GameObject::Create("Food", templates)->AddComponent<FoodSimple>();
    food->_ingredient = ingredient;
    return food;
  }

  engine::Image* Picture() const { return show->_ingridient.get(); }
  engine::RectTransform* PictureRect() const {
    return Picture()->gameObject()->GetComponent<engine::RectTransform>();
  }
  // A picture can be hidden by its object, by a parent or by the Image component alone, so the
  // test asks about all of these.
  bool PictureShown() const {
    return Picture()->gameObject()->activeInHierarchy() && Picture()->Enabled();
  }
  float PictureScale() const { return Picture()->gameObject()->localScale().x; }
  std::string PictureName() const { return Picture()->sprite ? Picture()->sprite->name : ""; }

  // Counts the carrier's audio sources that hold the glow clip, compared by pointer. The total
  // grows over a test: 1 after the first ingredient, 2 after the second.
  int GlowPlays() const {
    engine::GameObject* carrier = engine::GameObject::Find(AudioController::kCarrierName);
    int plays = 0;
    for (auto* source : carrier->GetComponents<engine::AudioSource>())
      if (source->clip == glowSound) ++plays;
    return plays;
  }

  // Presents today's ingredients from the first frame on, with game time stopped.
  void Present() {
    Step();
    // With game time stopped, progress can come only from real time; a course timed by game time
    // would stay at its start.
    engine::Time::timeScale(0.f);
    show->ShowAllNew();
  }

  ShowNewIngridients* show = nullptr;
  engine::GameObject* templates = nullptr;
  engine::AudioClipPtr glowSound;
  int ended = 0;
  ScratchAssets scratch{"new_ingredients_test"};

 private:
  void WriteAssets() {
    // Only the four pictures listed here exist, each with its size in pixels. The test of a
    // missing picture relies on Salad not being among them.
    scratch.CopyFromGame("config/SortingLayers.json")
        .Write("sprites/manifest.json", R"({
          "NewFoodViewer/Tomato": {"w": 200, "h": 120},
          "NewFoodViewer/Cheese": {"w": 180, "h": 90},
          "NewFoodViewer/Cup": {"w": 100, "h": 300},
          "NewFoodViewer/Sauce2": {"w": 150, "h": 150}})")
        .Use();
  }
};

TEST_F(NewIngredientsTest, ThePictureAndTheGlowAreHiddenFromTheFirstFrame) {
  Step();
  EXPECT_FALSE(PictureShown());
  EXPECT_FALSE(show->_glow->activeSelf());
}

TEST_F(NewIngredientsTest, AtLevelZeroTheDayStartsWithoutAPresentation) {
  SetLevel(0);  // Bun and Sausage are new at level 0
  Present();
  Step();
  // The end comes with the next frame, without the usual first second of pause. The two seconds
  // that follow show that it is not announced again.
  EXPECT_EQ(ended, 1);
  StepSeconds(2.f);
  EXPECT_FALSE(PictureShown());
  EXPECT_EQ(ended, 1);
}

TEST_F(NewIngredientsTest, NothingNewEndsThePresentationAfterItsFirstSecond) {
  Present();
  StepSeconds(0.95f);
  EXPECT_EQ(ended, 0);
  StepSeconds(0.1f);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(PictureShown());
}

TEST_F(NewIngredientsTest, TwoIngredientsAreShownOneAfterTheOtherOnRealTime) {
  SetAccessDay(Ingredient::Tomato, 2);
  SetAccessDay(Ingredient::Cheese, 2);
  ApplyConfig();
  // Only the tomato gets a storage, so the two flights differ: the tomato travels and the cheese
  // shrinks in place.
  Storage(Ingredient::Tomato, kTomatoStorage);
  Present();

  StepSeconds(0.95f);
  EXPECT_FALSE(PictureShown());

  StepSeconds(0.1f);  // 1.05 s: the tomato, large, in the middle
  ASSERT_TRUE(PictureShown());
  EXPECT_TRUE(show->_glow->activeSelf());
  EXPECT_EQ(PictureName(), "NewFoodViewer/Tomato");
  EXPECT_EQ(PictureRect()->size(), (engine::Vec2{200.f, 120.f}));
  EXPECT_EQ(GlowPlays(), 1);

  StepSeconds(2.9f);  // 3.95 s: still waiting in the middle
  EXPECT_EQ(PictureRect()->anchoredPosition, (engine::Vec2{0.f, 0.f}));
  EXPECT_FLOAT_EQ(PictureScale(), 1.f);

  // The scale runs from 2 to 0.5, which is 1.25 half way. One frame of the half-second flight
  // changes x by 144 / 30 = 4.8, y by 2.4 and the scale by 0.05, and the tolerances allow for
  // about that much.
  StepSeconds(0.3f);  // 4.25 s: half way to its storage, shrinking from twice its size
  EXPECT_NEAR(PictureRect()->anchoredPosition.x, kTomatoOnCanvas.x / 2.f, 6.f);
  EXPECT_NEAR(PictureRect()->anchoredPosition.y, kTomatoOnCanvas.y / 2.f, 3.f);
  EXPECT_NEAR(PictureScale(), 1.25f, 0.06f);

  StepSeconds(0.3f);  // 4.55 s: the cheese, in the middle, at the size the flight ended with
  ASSERT_TRUE(PictureShown());
  EXPECT_EQ(PictureName(), "NewFoodViewer/Cheese");
  EXPECT_EQ(PictureRect()->anchoredPosition, (engine::Vec2{0.f, 0.f}));
  EXPECT_FLOAT_EQ(PictureScale(), 0.5f);
  EXPECT_EQ(GlowPlays(), 2);

  StepSeconds(3.4f);  // 7.95 s
  EXPECT_EQ(ended, 0);
  StepSeconds(0.1f);  // 8.05 s = 1 + 2 x (3 + 0.5)
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(PictureShown());
  EXPECT_FALSE(show->_glow->activeSelf());
  // No storage holds cheese: it shrank where it was.
  EXPECT_EQ(PictureRect()->anchoredPosition, (engine::Vec2{0.f, 0.f}));
  EXPECT_FLOAT_EQ(PictureScale(), 0.5f);
}

TEST_F(NewIngredientsTest, TheFlightEndsOnTheStorageAtHalfSize) {
  SetAccessDay(Ingredient::Tomato, 2);
  ApplyConfig();
  Storage(Ingredient::Tomato, kTomatoStorage);
  Present();
  StepSeconds(4.55f);
  EXPECT_EQ(ended, 1);
  EXPECT_NEAR(PictureRect()->anchoredPosition.x, kTomatoOnCanvas.x, 1e-3f);
  EXPECT_NEAR(PictureRect()->anchoredPosition.y, kTomatoOnCanvas.y, 1e-3f);
  EXPECT_FLOAT_EQ(PictureScale(), 0.5f);
}

TEST_F(NewIngredientsTest, SlowFramesStillLandTheFlightOnTheStorageAtHalfSize) {
  SetAccessDay(Ingredient::Tomato, 2);
  ApplyConfig();
  Storage(Ingredient::Tomato, kTomatoStorage);
  Present();
  StepSeconds(4.02f);  // the flight has begun
  // Three frames of 0.2 s carry the clock from 4.02 to 4.62, past the flight's end at 4.5. The
  // overshoot must be cut off at the storage, and the end is announced one frame later.
  for (int frame = 0; frame < 3; ++frame) engine::Engine::Step(0.2f);  // a device hitching
  EXPECT_EQ(ended, 0);
  Step();
  EXPECT_EQ(ended, 1);
  EXPECT_NEAR(PictureRect()->anchoredPosition.x, kTomatoOnCanvas.x, 1e-3f);
  EXPECT_NEAR(PictureRect()->anchoredPosition.y, kTomatoOnCanvas.y, 1e-3f);
  EXPECT_FLOAT_EQ(PictureScale(), 0.5f);
}

TEST_F(NewIngredientsTest, ANewCupFliesToTheMixerButNoOtherIngredientDoes) {
  SetAccessDay(Ingredient::Cheese, 2);
  SetAccessDay(Ingredient::Cup, 2);
  SetUpgrade("Mixer", {{"TimeCooking", 1}, {"TimeBurn", 1}});
  ApplyConfig();
  engine::GameObject* at = engine::GameObject::Create("Mixer");
  at->position({-3.f, 1.f, 0.f});
  // As in Storage, the object is inactive during setup, so the cup template is known when the
  // mixer becomes active.
  at->SetActive(false);
  auto* mixer = at->AddComponent<Mixer>();
  mixer->_cupTemplate = Template(Ingredient::Cup);
  at->SetActive(true);
  ASSERT_TRUE(at->activeSelf());  // in service today
  // The tomato is not new today, so its storage must not draw the cheese either.
  Storage(Ingredient::Tomato, kTomatoStorage);

  Present();
  StepSeconds(4.45f);  // the cheese, near the end of its flight, shrinks where it is
  EXPECT_EQ(PictureName(), "NewFoodViewer/Cheese");
  EXPECT_EQ(PictureRect()->anchoredPosition, (engine::Vec2{0.f, 0.f}));
  // At 0.45 s of the half-second flight, 0.9 of the way is done: 2 - 1.5 x 0.9 = 0.65.
  EXPECT_NEAR(PictureScale(), 0.65f, 0.06f);
  StepSeconds(3.6f);  // 8.05 s: the cup has landed

  EXPECT_EQ(ended, 1);
  const engine::Vec2 expected = show->WorldToScreen(at->position());
  EXPECT_NEAR(PictureRect()->anchoredPosition.x, expected.x, 1e-3f);
  EXPECT_NEAR(PictureRect()->anchoredPosition.y, expected.y, 1e-3f);
  // The expected point comes from WorldToScreen itself, so its signs are checked separately: a
  // mixer at (-3, 1) lies left of the centre and above it.
  EXPECT_LT(expected.x, 0.f);
  EXPECT_GT(expected.y, 0.f);
}

TEST_F(NewIngredientsTest, AMissingPictureIsLoggedAndThePresentationGoesOn) {
  SetAccessDay(Ingredient::Salad, 2);
  ApplyConfig();
  Present();
  StepSeconds(1.05f);
  EXPECT_TRUE(log.Contains("NewFoodViewer/Salad not found"));
  EXPECT_TRUE(PictureShown());
  EXPECT_EQ(Picture()->sprite, nullptr);
  // The total is now 4.55 s, so a missing picture takes the same time as one that exists.
  StepSeconds(3.5f);
  EXPECT_EQ(ended, 1);
}

TEST_F(NewIngredientsTest, TheSauceIsShownByTheFifthCafesSauceLevel) {
  SetAccessDay(Ingredient::Sauce, 2);
  ApplyConfig();
  // Index 4 is the fifth café, so the list must hold five entries before its sauce level can be
  // set.
  Game::Player().Restaurants.resize(5);
  Game::Player().Restaurants[4].Levels.Set("Sauce", 2);
  Present();
  StepSeconds(1.05f);
  EXPECT_EQ(PictureName(), "NewFoodViewer/Sauce2");
}

TEST_F(NewIngredientsTest, PicturesAreNamedAfterTheirIngredient) {
  EXPECT_EQ(ShowNewIngridients::PictureName(Ingredient::Tomato), "Tomato");
  EXPECT_EQ(ShowNewIngridients::PictureName(Ingredient::Tetacle), "Tetacle");
  // Without a fifth café the sauce's level is 0.
  EXPECT_EQ(ShowNewIngridients::PictureName(Ingredient::Sauce), "Sauce0");
  Game::Player().Restaurants.resize(5);
  Game::Player().Restaurants[4].Levels.Set("Sauce", 3);
  // Only the name is built here, so it does not matter that the asset list has no Sauce3.
  EXPECT_EQ(ShowNewIngridients::PictureName(Ingredient::Sauce), "Sauce3");
}

TEST_F(NewIngredientsTest, WorldPointsBecomeCanvasPointsFromItsCentre) {
  EXPECT_EQ(show->WorldToScreen({0.f, 0.f, 0.f}), (engine::Vec2{0.f, 0.f}));
  const engine::Vec2 tomato = show->WorldToScreen(kTomatoStorage);
  EXPECT_NEAR(tomato.x, kTomatoOnCanvas.x, 1e-3f);
  EXPECT_NEAR(tomato.y, kTomatoOnCanvas.y, 1e-3f);
  // This is the upper left corner of the view: half of 160 / 9 = 17.78 units to the left and half
  // of 10 up, giving -1280 / 2 and 720 / 2.
  const engine::Vec2 corner = show->WorldToScreen({-80.f / 9.f, 5.f, 0.f});
  EXPECT_NEAR(corner.x, -640.f, 1e-3f);
  EXPECT_NEAR(corner.y, 360.f, 1e-3f);

  // A canvas of half the size halves the offsets.
  auto* half = engine::GameObject::Create("Half", show->_canvas->gameObject())
                   ->AddComponent<engine::RectTransform>();
  half->sizeDelta = {640.f, 360.f};
  show->_canvas = half;
  const engine::Vec2 small = show->WorldToScreen(kTomatoStorage);
  EXPECT_NEAR(small.x, kTomatoOnCanvas.x / 2.f, 1e-3f);
  EXPECT_NEAR(small.y, kTomatoOnCanvas.y / 2.f, 1e-3f);
}

TEST_F(NewIngredientsTest, APresentationThatCannotRunDoesNotHoldTheDayBack) {
  SetAccessDay(Ingredient::Tomato, 2);
  ApplyConfig();
  Step();
  // With its object inactive the timed course cannot run, so ShowAllNew has to bring about the end
  // signal without it; a day waiting for that signal would otherwise be stuck.
  show->gameObject()->SetActive(false);
  show->ShowAllNew();
  Step();
  EXPECT_EQ(ended, 1);
}

}  // namespace

// The griddle: raw food dropped on a unit by the pointer cooks, warns, burns; lifted food pauses
// the burn; units out of service refuse; the forge's fire follows the units.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "audio/AudioController.h"
#include "day/IngameProcessController.h"
#include "kitchen/food/FoodSimpleCookable.h"
#include "kitchen/griddle/ForgeParticle.h"
#include "kitchen/griddle/Griddle.h"
#include "kitchen/kitchen_fixture.h"
#include "platform/BoxCollider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/ObjectCopy.h"
#include "platform/SpriteRenderer.h"
#include "platform/audio/AudioSource.h"
#include "tutorials/InGameTutorialController.h"
#include "widgets/PhasedProgressBar.h"

namespace {

using State = Griddle::State;

// Takes whatever is dropped in its zone, as a plate or a customer would; with `destroys`, the
// way the trash can does.
class GriddleTestTray : public PlaceForDraggable {
 public:
  bool destroys = false;
  // The base class decides first, and its refusal is passed on untouched. Accepted food is either
  // hung under the tray or destroyed, and both branches return true, so a dropper can't tell them
  // apart by the result.
  bool TryTake(Draggable* draggable) override {
    if (!PlaceForDraggable::TryTake(draggable)) return false;
    if (destroys) engine::Destroy(draggable->gameObject());
    else draggable->gameObject()->SetParent(gameObject());
    return true;
  }
};

ENGINE_COMPONENT(GriddleTestTray) { type.Base<PlaceForDraggable>(); }

// A fresh object on each call, so two sprites with equal sizes still differ as pointers, and tests
// tell pictures apart by identity. The default 80 x 40 pixels at 100 pixels per unit make 0.8 x
// 0.4 world units, the size of the sausage's collider.
engine::SpritePtr MakeSprite(const std::string& name, int width = 80, int height = 40) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->width = width;
  sprite->height = height;
  sprite->pixelsPerUnit = 100.f;
  return sprite;
}

engine::Vec2 At(const engine::GameObject* object) { return object->position().xy(); }

// Positions go through the parent chain, so compare them with a little room.
void ExpectAt(const engine::GameObject* object, engine::Vec2 where, const char* what = "") {
  EXPECT_NEAR(At(object).x, where.x, 1e-4f) << what;
  EXPECT_NEAR(At(object).y, where.y, 1e-4f) << what;
}

// Tests build units with MakeUnit, run one Step so they start, then drop food on them and count
// frames. Durations are compared in frames through kFps: 3 s of cooking is 180 frames and 4 s of
// burning is 240, usually with a frame or a few of slack for the step in which a change is
// noticed.
class GriddleTest : public KitchenTest {
 protected:
  static constexpr float kCooking = 3.f;
  static constexpr float kBurn = 4.f;
  static constexpr int kFps = 60;

  void SetUp() override {
    KitchenTest::SetUp();
    AudioController::Init();
    // SetUpgrade edits just the fixture's `config`; the game sees the values after ApplyConfig.
    // Tests that need other times repeat both calls before they make their unit.
    SetUpgrade("Griddle", {{"CountUnits", 2}, {"TimeCooking", kCooking}, {"TimeBurn", kBurn}});
    ApplyConfig();

    sausageTemplate = engine::GameObject::Create("Sausage");
    // The template is switched off before its components are added, so it takes no part in the
    // scene itself. Sausage() switches on each copy once it is in place.
    sausageTemplate->SetActive(false);
    auto* render = sausageTemplate->AddComponent<engine::SpriteRenderer>();
    render->sprite = raw;
    render->sortingLayerName = "Food";
    sausageTemplate->AddComponent<engine::BoxCollider2D>()->size = {0.8f, 0.4f};
    auto* sausage = sausageTemplate->AddComponent<FoodSimpleCookable>();
    sausage->_ingredient = Ingredient::Sausage;
    sausage->_raw = raw;
    sausage->_cooked = cooked;
    sausage->_burnt = burnt;

    row = engine::GameObject::Create("Griddles");
    tray = engine::GameObject::Create("Tray");
    // Six units above (6, -3), the point where tests let food go with nobody to take it. Moving
    // the tray down there would turn those cancelled drags into accepted ones.
    tray->localPosition({6.f, 3.f, 0.f});
    tray->AddComponent<GriddleTestTray>()->_size = {2.f, 2.f};
    tray->GetComponent<GriddleTestTray>()->SetDefaultDraggableZone();
  }

  // A unit of the row at (x, 0): its own picture, a view with a back and a front edge, the place
  // for the food 0.2 above its centre and a three-element bar. Its zone is 2 x 2.
  Griddle* MakeUnit(float x) {
    // The name takes the child count before this unit joins the row: the first is Griddle0, the
    // next Griddle1.
    auto* unit = engine::GameObject::Create("Griddle" + std::to_string(row->childCount()), row);
    unit->localPosition({x, 0.f, 0.f});
    unit->AddComponent<engine::SpriteRenderer>()->sprite = MakeSprite("griddle", 200, 100);
    // View has to stay the unit's first child, with Back before Front, because LookFollowsTheState
    // finds them by child index.
    auto* view = engine::GameObject::Create("View", unit);
    engine::GameObject::Create("Back", view)->AddComponent<engine::SpriteRenderer>();
    engine::GameObject::Create("Front", view)->AddComponent<engine::SpriteRenderer>();
    auto* place = engine::GameObject::Create("Place", unit);
    // Food on the unit therefore lies off the unit's own centre: for a unit at (-1, 0) it is at
    // (-1, 0.2). Tests drop on At(unit) but press at PlaceOf(unit) to pick the food up again.
    place->localPosition({0.f, 0.2f, 0.f});
    auto* bar = engine::GameObject::Create("Bar", unit)->AddComponent<PhasedProgressBar>();
    bar->gameObject()->localPosition({-0.2f, -0.6f, 0.f});
    bar->_phases = phases;

    // The fields are filled after the component is added, and the unit has not been stepped when
    // it is returned. A test can still change settings before its first Step, as
    // LookFollowsTheState does.
    auto* griddle = unit->AddComponent<Griddle>();
    griddle->_placeContent = place;
    griddle->_size = {2.f, 2.f};
    griddle->SetDefaultDraggableZone();
    griddle->_startWork = startWork;
    griddle->_endWork = endWork;
    griddle->_startBurn = startBurn;
    return griddle;
  }

  // The default spot is clear of the units, which stand at y = 0 with zones 2 high, and of the
  // tray at (6, 3), so new food touches no place until it is dragged. The copy is moved before it
  // is switched on, so it never appears at the template's position.
  FoodSimpleCookable* Sausage(engine::Vec2 at = {-6.f, -3.f}) {
    auto* copy = engine::Instantiate(sausageTemplate);
    copy->localPosition({at.x, at.y, 0.f});
    copy->SetActive(true);
    return copy->GetComponent<FoodSimpleCookable>();
  }

  engine::Vec2 PlaceOf(const Griddle* unit) const { return At(unit->_placeContent.get()); }

  // Presses the food and releases it over `to`; the drop is decided in the last frame.
  void Drop(const Food* food, engine::Vec2 to) { DragFromTo(At(food->gameObject()), to, 2, 1); }

  // Frames stepped until `done` holds (checked after each frame); -1 when it never does.
  int StepUntil(const std::function<bool()>& done, int limit = 20 * kFps) {
    // The frame is stepped before the check, so the smallest answer is 1, even when `done` already
    // holds at the call. A timeout gives -1, which fails both the ASSERT_GT(..., 0) checks and the
    // frame comparisons. The default limit is 1200 frames, or 20 s.
    for (int frames = 1; frames <= limit; ++frames) {
      Step();
      if (done()) return frames;
    }
    return -1;
  }

  // Counts the drags of `food` that ended with nobody taking it (its owner would take it back).
  int* CountCancels(Food* food) {
    // The counter lives on the heap and cancelCounters shares its ownership, so the returned
    // pointer and the one captured by the handler stay valid after this method returns, until the
    // fixture is gone. Call it before the drag, since earlier cancels are not counted.
    auto counter = std::make_shared<int>(0);
    cancelCounters.push_back(counter);
    int* count = counter.get();
    Draggable::EventDragCancel.Subscribe(food, Core::Handler(count, [count] { ++*count; }));
    return counter.get();
  }

  // One-shot effects of `clip` that the audio service has started (they last a minute).
  int Played(const engine::AudioClipPtr& clip) const {
    int count = 0;
    const engine::GameObject* carrier = AudioController::Instate()->gameObject();
    // Clips are matched by pointer. The count is a running total, so a test that plays the same
    // clip in several rounds must compare it with an earlier reading.
    for (const auto* source : carrier->GetComponents<engine::AudioSource>())
      if (source->clip == clip) ++count;
    return count;
  }

  static engine::AudioClipPtr Clip(const std::string& name) {
    // The 60 s length outlasts the cooking and burning in these tests, so a source that has
    // started is still there to be counted at the end.
    return std::make_shared<engine::AudioClip>(engine::AudioClip{name, {}, 60.f});
  }

  // The sprites the unit's bar shows, left to right.
  std::vector<engine::SpritePtr> BarOf(const Griddle* unit) const {
    std::vector<engine::SpritePtr> shown;
    // Returns the sprite pointers themselves, to be compared with the entries of `phases`.
    for (const auto& element : unit->_progress->_objs) shown.push_back(element->sprite);
    return shown;
  }

  // These initialisers run before SetUp, which hands the three pictures to the sausage template.
  engine::SpritePtr raw = MakeSprite("sausage_raw");
  engine::SpritePtr cooked = MakeSprite("sausage_cooked");
  engine::SpritePtr burnt = MakeSprite("sausage_burnt");
  // As the tests read them: phases[0] is the bar before cooking fills it, phases[1] is the cooking
  // fill and the full bar of cooked food, phases[2] is the fill that is complete when the food is
  // burnt.
  std::vector<engine::SpritePtr> phases{MakeSprite("bar0", 10, 10), MakeSprite("bar1", 10, 10),
                                        MakeSprite("bar2", 10, 10)};
  engine::AudioClipPtr startWork = Clip("griddle_start");
  engine::AudioClipPtr endWork = Clip("griddle_done");
  engine::AudioClipPtr startBurn = Clip("griddle_burn");
  std::vector<std::shared_ptr<int>> cancelCounters;
  engine::GameObject* sausageTemplate = nullptr;
  engine::GameObject* row = nullptr;
  engine::GameObject* tray = nullptr;
};

// Follows one sausage from raw to burnt without lifting it. With the fixture's times the
// milestones are 60 frames for the first third of the bar, 180 for cooked, then 120 more for the
// warning and 240 after cooking for burnt.
TEST_F(GriddleTest, SausageCooksWarnsAndBurnsOnTime) {
  Griddle* unit = MakeUnit(-1.f);
  Step();
  auto* sausage = Sausage();
  Drop(sausage, At(unit->gameObject()));

  ASSERT_EQ(unit->_state, State::Work);
  EXPECT_EQ(unit->_food, sausage);
  EXPECT_EQ(sausage->gameObject()->parent(), unit->_placeContent.get());
  ExpectAt(sausage->gameObject(), PlaceOf(unit));
  EXPECT_FALSE(sausage->Interactive()) << "cooking food cannot be lifted";
  EXPECT_EQ(Played(startWork), 1);
  EXPECT_EQ(BarOf(unit), std::vector<engine::SpritePtr>(3, phases[0]));

  // Pressing the cooking sausage and pulling does not move it.
  PressAt(PlaceOf(unit));
  Step();
  MoveTo({6.f, -3.f});
  Step(3);
  Release();
  Step();
  // The failed pull above already used 1 + 3 + 1 frames of cooking time, so the count starts at 5
  // instead of 0. Change it together with those steps.
  int elapsed = 5;
  ExpectAt(sausage->gameObject(), PlaceOf(unit));
  EXPECT_EQ(unit->_state, State::Work);

  // StepUntil counts from its own call, so its result is added to the frames already spent. The
  // expected total is 180 / 3 = 60.
  elapsed += StepUntil([&] { return BarOf(unit)[0] == phases[1]; });
  EXPECT_NEAR(elapsed, kCooking * kFps / 3, 1) << "the bar fills in thirds of the time";
  EXPECT_EQ(BarOf(unit), (std::vector<engine::SpritePtr>{phases[1], phases[0], phases[0]}));

  elapsed += StepUntil([&] { return unit->_state == State::Burn; });
  EXPECT_NEAR(elapsed, kCooking * kFps, 1) << "cooked after TimeCooking";
  EXPECT_EQ(sausage->State(), StateCookable::Сooked);
  EXPECT_TRUE(sausage->Interactive());
  EXPECT_EQ(Played(endWork), 1);
  EXPECT_EQ(Played(startBurn), 0);
  EXPECT_EQ(BarOf(unit), std::vector<engine::SpritePtr>(3, phases[1]));

  const int toWarning = StepUntil([&] { return Played(startBurn) > 0; });
  EXPECT_NEAR(toWarning, (kBurn - 2.f) * kFps, 1) << "the warning comes 2 s before burning";
  EXPECT_EQ(sausage->State(), StateCookable::Сooked);

  const int toBurnt = StepUntil([&] { return sausage->State() == StateCookable::Burnt; });
  // The second wait starts where the first one ended, so the sum is measured from the start of
  // burning: about 120 + 120 = 240 frames.
  EXPECT_NEAR(toWarning + toBurnt, kBurn * kFps, 1) << "burnt after TimeBurn";
  EXPECT_EQ(sausage->FoodType(), FoodType::Garbage);
  EXPECT_EQ(BarOf(unit), std::vector<engine::SpritePtr>(3, phases[2]));
  EXPECT_EQ(unit->_state, State::Burn) << "burnt food stays on the unit";
  // Two more seconds on the burnt food show that neither a second warning nor a move off the unit
  // follows.
  StepSeconds(2.f);
  EXPECT_EQ(Played(startBurn), 1) << "the warning plays once";
  ExpectAt(sausage->gameObject(), PlaceOf(unit));
}

TEST_F(GriddleTest, LiftedCookedSausageComesBackAndItsBurnGoesOn) {
  Griddle* unit = MakeUnit(-1.f);
  Step();
  auto* sausage = Sausage();
  Drop(sausage, At(unit->gameObject()));
  ASSERT_GT(StepUntil([&] { return unit->_state == State::Burn; }), 0);

  const int before = kFps;  // one second of burning before the lift
  Step(before);
  PressAt(PlaceOf(unit));
  Step(2);
  EXPECT_EQ(unit->_state, State::BurnPause);
  MoveTo({6.f, -3.f});
  // At most 180 frames of burning are left at the lift and the food is held for 240, so a clock
  // that kept running would burn it here.
  Step(4 * kFps);  // held far away for longer than the burn has left
  ExpectAt(sausage->gameObject(), {6.f, -3.f}, "the sausage follows the pointer");
  EXPECT_EQ(sausage->State(), StateCookable::Сooked) << "the lifted time does not count";
  Release();
  Step(2);

  EXPECT_EQ(unit->_state, State::Burn);
  ExpectAt(sausage->gameObject(), PlaceOf(unit), "dropped nowhere, back on the unit");
  EXPECT_EQ(sausage->gameObject()->parent(), unit->_placeContent.get());
  const int rest = StepUntil([&] { return sausage->State() == StateCookable::Burnt; });
  // 240 - 60 leaves 180 frames. The slack of 3 covers the frames around the press and the release
  // in which the clock may still run.
  EXPECT_NEAR(rest, kBurn * kFps - before, 3) << "the burn goes on from where it stood";
}

// Covers Pause, the counterpart of BurnPause for food that is still raw. The pointer cannot bring
// it about, because cooking food is not interactive, so the test makes the food interactive and
// calls Take itself.
TEST_F(GriddleTest, FoodLiftedWhileCookingStopsTheCookingClock) {
  Griddle* unit = MakeUnit(-1.f);
  Step();
  auto* sausage = Sausage();
  Drop(sausage, At(unit->gameObject()));
  Step(kFps);
  sausage->Interactive(true);  // only code can lift cooking food
  // The pointer has to be held down somewhere for the drag to go on. This point lies outside both
  // the unit and the tray, so the later release finds no taker.
  PressAt({6.f, -3.f});
  sausage->Take();
  Step(2);
  ASSERT_EQ(unit->_state, State::Pause);
  EXPECT_EQ(unit->_renderer->color, engine::Color::White());
  // Five seconds is longer than the whole cooking time of three, so the sausage stays raw only if
  // the clock stands still.
  Step(5 * kFps);
  EXPECT_EQ(sausage->State(), StateCookable::Raw);
  // Set while the unit is in Pause, to separate two cases: the return from Pause to Work still
  // goes through, while the later request for Free from Work is ignored.
  unit->Interactive = false;  // out of service: only a switch out of Pause still happens
  Release();
  Step(2);  // nobody takes it
  EXPECT_EQ(unit->_state, State::Work);
  ExpectAt(sausage->gameObject(), PlaceOf(unit));
  unit->SwitchTo(State::Free);
  EXPECT_EQ(unit->_state, State::Work) << "a unit out of service ignores other switches";
  unit->Interactive = true;
  const int rest = StepUntil([&] { return sausage->State() == StateCookable::Сooked; });
  // One second was cooked before the lift, so 3 - 1 = 2 s remain, about 120 frames.
  EXPECT_NEAR(rest, (kCooking - 1.f) * kFps, 3);
}

TEST_F(GriddleTest, TutorialDayNeverBurnsAndTheBarStandsStill) {
  IngameProcessController::DayType(DayType::Tutorial);
  Griddle* unit = MakeUnit(-1.f);
  Step();
  auto* sausage = Sausage();
  Drop(sausage, At(unit->gameObject()));
  const int toCooked = StepUntil([&] { return unit->_state == State::Burn; });
  EXPECT_NEAR(toCooked, kCooking * kFps, 1) << "cooking does not depend on the day";

  // Three times the configured burn time, 12 s, which on the other days would bring both the
  // warning and the burnt state.
  StepSeconds(kBurn * 3);
  EXPECT_EQ(sausage->State(), StateCookable::Сooked);
  EXPECT_EQ(unit->_state, State::Burn);
  EXPECT_EQ(BarOf(unit), std::vector<engine::SpritePtr>(3, phases[1]));
  EXPECT_EQ(Played(startBurn), 0);
}

TEST_F(GriddleTest, ShortBurnTimeWarnsOnTheFirstBurningFrame) {
  // The warning is due 2 s before burning, so for these times its moment is 0, -1 and -1.5 s after
  // cooking ends. It is expected on the first burning frame and must not be skipped for having
  // already passed.
  for (const float burn : {2.f, 1.f, 0.5f}) {
    SCOPED_TRACE("TimeBurn " + std::to_string(burn));
    SetUpgrade("Griddle", {{"CountUnits", 1}, {"TimeCooking", kCooking}, {"TimeBurn", burn}});
    ApplyConfig();
    Griddle* unit = MakeUnit(-1.f);
    Step();
    auto* sausage = Sausage();
    Drop(sausage, At(unit->gameObject()));
    ASSERT_GT(StepUntil([&] { return unit->_state == State::Burn; }), 0);
    // Every round uses the same clip, so the warnings of earlier rounds are still in the total.
    const int before = Played(startBurn);
    Step();
    EXPECT_EQ(Played(startBurn), before + 1);
    // The added 1 is the single Step above, which already ran one burning frame. For 0.5 s the sum
    // is about 30 frames.
    EXPECT_NEAR(StepUntil([&] { return sausage->State() == StateCookable::Burnt; }) + 1,
                burn * kFps, 1);
    // The row is emptied before the next round: CountUnits is 1 here, and units beyond that count
    // are put out of service.
    engine::Destroy(unit->gameObject());
    Step();
  }
}

// ForgeParticle is given no list of units, yet it must follow them together: Work or Burn on
// either unit keeps the fire going, while Free and BurnPause do not.
TEST_F(GriddleTest, TheFireBurnsWhileAnyUnitCooksOrBurns) {
  Griddle* first = MakeUnit(-4.f);
  Griddle* second = MakeUnit(-1.f);
  auto* fire = engine::GameObject::Create("Fire")->AddComponent<engine::ParticleSystem>();
  fire->gameObject()->AddComponent<ForgeParticle>()->_particle = fire;
  Step();
  EXPECT_FALSE(fire->isPlaying()) << "stopped on the first frame";

  auto* a = Sausage();
  Drop(a, At(first->gameObject()));
  EXPECT_TRUE(fire->isPlaying());
  // The second sausage starts about a second later, so the first reaches Burn while the second is
  // still in Work. The checks below depend on that gap.
  Step(kFps);
  auto* b = Sausage();
  Drop(b, At(second->gameObject()));
  EXPECT_EQ(first->_food, a);
  EXPECT_EQ(second->_food, b);

  ASSERT_GT(StepUntil([&] { return first->_state == State::Burn; }), 0);
  EXPECT_EQ(second->_state, State::Work) << "each unit keeps its own time";
  Drop(a, At(tray));
  Step();
  EXPECT_EQ(first->_state, State::Free);
  EXPECT_EQ(a->gameObject()->parent(), tray);
  EXPECT_TRUE(fire->isPlaying()) << "the second unit still cooks";

  ASSERT_GT(StepUntil([&] { return second->_state == State::Burn; }), 0);
  Step(kFps);
  EXPECT_TRUE(fire->isPlaying()) << "burning food keeps the fire";
  // The drag is done by hand instead of with Drop, so that the fire can be checked while the food
  // is in the air.
  PressAt(PlaceOf(second));
  Step(2);
  EXPECT_FALSE(fire->isPlaying()) << "nothing on the fire while the food is held";
  MoveTo(At(tray));
  Step(2);
  Release();
  Step(2);
  EXPECT_EQ(second->_state, State::Free);
  EXPECT_FALSE(fire->isPlaying());
}

// SetUp configures two units, so the third one made is over the count. It has to refuse food and
// switches until a larger count is applied and the end of a lesson is announced.
TEST_F(GriddleTest, UnitsBeyondCountUnitsAreHiddenAndRefuse) {
  MakeUnit(-4.f);
  MakeUnit(-1.f);
  Griddle* third = MakeUnit(2.f);
  Step();
  EXPECT_FALSE(third->gameObject()->activeSelf());
  EXPECT_FALSE(third->Interactive);

  auto* sausage = Sausage();
  const int* cancels = CountCancels(sausage);
  Drop(sausage, At(third->gameObject()));
  // Longer than the 3 s of cooking, so food that had been taken in secret would no longer be raw.
  Step(kFps * 5);
  EXPECT_EQ(*cancels, 1) << "refused";
  EXPECT_EQ(third->_state, State::Free);
  EXPECT_NE(sausage->gameObject()->parent(), third->_placeContent.get());
  EXPECT_EQ(sausage->State(), StateCookable::Raw);
  third->SwitchTo(State::Work);
  EXPECT_EQ(third->_state, State::Free) << "switches of a unit out of service are ignored";

  // The end of a lesson looks at the level again.
  SetUpgrade("Griddle", {{"CountUnits", 3}, {"TimeCooking", kCooking}, {"TimeBurn", kBurn}});
  ApplyConfig();
  InGameTutorialController::EndTutorialTime.Register();
  Step();
  EXPECT_TRUE(third->gameObject()->activeSelf());
  EXPECT_TRUE(third->Interactive);
  // The same sausage is used again from wherever the refused drop left it, since Drop reads its
  // current position.
  Drop(sausage, At(third->gameObject()));
  EXPECT_EQ(third->_state, State::Work);
}

// Each case breaks the configuration in one way and expects its own log lines, a hidden unit and a
// refused drop. The first case removes every upgrade, and the second puts the griddle back without
// its burn time.
TEST_F(GriddleTest, MisconfiguredGriddleIsOutOfService) {
  struct Case {
    const char* name;
    std::function<void()> configure;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {"no item", [&] { Cafe().Upgrades.clear(); },
       {"Griddle: level not find in config.",
        "Griddle: not configured, the station is out of service."}},
      {"no burn time",
       [&] { SetUpgrade("Griddle", {{"CountUnits", 2}, {"TimeCooking", kCooking}}); },
       {"Griddle: the level has no \"TimeBurn\"; the unit is out of service."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Otherwise a line logged during the previous case could satisfy this one.
    log.Clear();
    c.configure();
    ApplyConfig();
    Griddle* unit = MakeUnit(-1.f);
    Step();
    EXPECT_FALSE(unit->gameObject()->activeSelf());
    EXPECT_FALSE(unit->Interactive);
    for (const char* line : c.lines) EXPECT_TRUE(log.Contains(line)) << line;
    auto* sausage = Sausage();
    Drop(sausage, At(unit->gameObject()));
    EXPECT_EQ(unit->_state, State::Free);
    // Both objects go before the next case, which makes a new unit and a new sausage at the same
    // positions.
    engine::Destroy(unit->gameObject());
    engine::Destroy(sausage->gameObject());
    Step();
  }
}

TEST_F(GriddleTest, RefusesFoodThatIsNotRawAndCookable) {
  Griddle* unit = MakeUnit(-4.f);
  Griddle* busy = MakeUnit(-1.f);
  std::vector<State> reported;
  // This event belongs to the class, not to one unit, so the list gathers the changes of both
  // `unit` and `busy`.
  Griddle::OnChangeState.Add(
      Core::Handler(this, [&reported](Griddle*, State state) { reported.push_back(state); }));
  Step();
  Drop(Sausage(), At(busy->gameObject()));
  // Drops the Work report of the sausage just placed on `busy`. From here on, anything in the list
  // means a refused drop changed a state.
  reported.clear();

  auto tomato = [&] {
    auto* go = engine::GameObject::Create("Tomato");
    go->localPosition({-6.f, -3.f, 0.f});
    go->AddComponent<engine::SpriteRenderer>()->sprite = MakeSprite("tomato");
    go->AddComponent<engine::BoxCollider2D>()->size = {0.8f, 0.4f};
    auto* food = go->AddComponent<FoodSimple>();
    food->_ingredient = Ingredient::Tomato;
    return static_cast<Food*>(food);
  };
  auto sausageIn = [&](StateCookable state) {
    auto* sausage = Sausage();
    // The state is written straight into the field, without cooking the sausage.
    sausage->_stateCookable = state;
    return static_cast<Food*>(sausage);
  };
  struct Case {
    const char* name;
    std::function<Food*()> make;
    Griddle* target;
  };
  const Case cases[] = {
      {"cooked sausage", [&] { return sausageIn(StateCookable::Сooked); }, unit},
      {"burnt sausage", [&] { return sausageIn(StateCookable::Burnt); }, unit},
      {"tomato", tomato, unit},
      {"raw sausage on a busy unit", [&] { return sausageIn(StateCookable::Raw); }, busy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Work for the busy unit and Free for the other. A round takes 6 frames, so the four cases
    // need 24, far fewer than the 180 after which `busy` would turn to Burn and report it.
    const State before = c.target->_state;
    Food* food = c.make();
    const int* cancels = CountCancels(food);
    Drop(food, At(c.target->gameObject()));
    Step();
    EXPECT_EQ(*cancels, 1) << "refused";
    EXPECT_EQ(c.target->_state, before);
    EXPECT_NE(food->gameObject()->parent(), c.target->_placeContent.get());
    EXPECT_TRUE(reported.empty());
    engine::Destroy(food->gameObject());
    Step();
  }
}

// Handlers are attached before the first Step, so a report made while the unit starts would be
// seen too. OnChangeState is shared by the class and names the unit, while StartCoock and EndCoock
// are subscribed on this unit alone.
TEST_F(GriddleTest, ReportsEveryStateOfAWholeCook) {
  Griddle* unit = MakeUnit(-1.f);
  std::vector<std::pair<Griddle*, State>> reported;
  Griddle::OnChangeState.Add(Core::Handler(
      this, [&reported](Griddle* g, State state) { reported.emplace_back(g, state); }));
  std::vector<std::pair<engine::GameObject*, int>> started;
  unit->StartCoock.Subscribe(Core::Handler(
      this, [&started](engine::GameObject* node, int kind) { started.emplace_back(node, kind); }));
  std::vector<Food*> done;
  unit->EndCoock.Subscribe(Core::Handler(this, [&done](Food* food) { done.push_back(food); }));
  Step();
  EXPECT_TRUE(reported.empty()) << "a unit without food starts Free silently";

  auto* sausage = Sausage();
  Drop(sausage, At(unit->gameObject()));
  Step();
  EXPECT_EQ(started, (std::vector<std::pair<engine::GameObject*, int>>{{unit->gameObject(), 1}}));
  ASSERT_GT(StepUntil([&] { return unit->_state == State::Burn; }), 0);
  Step();
  EXPECT_EQ(done, std::vector<Food*>{sausage});

  DragFromTo(PlaceOf(unit), {6.f, -3.f}, 3, 2);  // nobody takes it: back on the unit
  DragFromTo(PlaceOf(unit), At(tray), 3, 2);     // taken
  // The first lift and its cancel give BurnPause and Burn, the second lift and the tray give
  // BurnPause and Free. The second drag can press at the same place because the cancel put the
  // sausage back there.
  const std::vector<std::pair<Griddle*, State>> expected{
      {unit, State::Work}, {unit, State::Burn},      {unit, State::BurnPause},
      {unit, State::Burn}, {unit, State::BurnPause}, {unit, State::Free}};
  EXPECT_EQ(reported, expected);
  EXPECT_EQ(sausage->gameObject()->parent(), tray);
  // Returning to the unit after a cancelled lift does not count as a new start.
  EXPECT_EQ(started.size(), 1u);
}

// The drag channels are keyed by the food's address, so a handler left under a food that is gone
// would hear the drags of whatever food is made at that address next.
TEST_F(GriddleTest, LeavesNoHandlersUnderFoodItNoLongerHolds) {
  // True if a handler is left under this key in at least one of the three drag channels, so a
  // false result clears them together.
  auto followed = [](const Draggable::Sender& food) {
    return Draggable::EventSenderDrag.HasSubscribers(food) ||
           Draggable::EventDragAccept.HasSubscribers(food) ||
           Draggable::EventDragCancel.HasSubscribers(food);
  };
  Griddle* unit = MakeUnit(-1.f);
  Griddle* doomed = MakeUnit(-4.f);
  tray->GetComponent<GriddleTestTray>()->destroys = true;
  Step();

  auto* burnt = Sausage();
  Drop(burnt, At(unit->gameObject()));
  ASSERT_GT(StepUntil([&] { return burnt->State() == StateCookable::Burnt; }), 0);
  // The key is taken while the food still exists. The tray destroys the food during the next drag,
  // and from then on the key stands in for it in the lookup.
  const Draggable::Sender thrown(burnt);
  DragFromTo(PlaceOf(unit), At(tray), 3, 2);
  EXPECT_EQ(unit->_state, State::Free);
  EXPECT_FALSE(followed(thrown)) << "thrown away";

  auto* cooking = Sausage();
  Drop(cooking, At(doomed->gameObject()));
  // Shows that a held sausage does have handlers, without which the later checks for none would
  // prove nothing.
  ASSERT_TRUE(followed(cooking));
  const Draggable::Sender lost(cooking);
  // The sausage sits under this unit's place, so the unit is destroyed while it still holds food
  // and no drag has ended to release it.
  engine::Destroy(doomed->gameObject());
  Step();
  EXPECT_FALSE(followed(lost)) << "the unit went first";

  auto* next = Sausage();
  Drop(next, At(unit->gameObject()));
  EXPECT_EQ(unit->_state, State::Work) << "the emptied unit cooks again";
  const Draggable::Sender vanished(next);
  // Destroyed without a drag, so no accept or cancel tells the unit. It has to notice by itself
  // that its food is gone, within the two frames given.
  engine::Destroy(next->gameObject());
  Step(2);
  EXPECT_EQ(unit->_state, State::Free) << "food destroyed on the unit frees it";
  EXPECT_FALSE(followed(vanished));
  Drop(Sausage(), At(unit->gameObject()));
  EXPECT_EQ(unit->_state, State::Work);
}

TEST_F(GriddleTest, LookFollowsTheState) {
  Griddle* unit = MakeUnit(-1.f);
  unit->changeFoodLayer = true;
  unit->customObjectSortingLayerSet = true;
  unit->customObjectSortingLayer = "Effects";
  unit->customObjectSortingLayerOrder = 7;
  unit->additionalView = true;
  // Created after View, so View keeps child index 0 for the lookups below. It starts switched off,
  // so being active later is the unit's doing.
  unit->additionalObject = engine::GameObject::Create("Smoke", unit->gameObject());
  unit->additionalObject->SetActive(false);
  Step();
  auto* view = unit->gameObject()->GetChild(0);
  auto* back = view->GetChild(0)->GetComponent<engine::SpriteRenderer>();
  auto* front = view->GetChild(1)->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(unit->_renderer->color, engine::Color::White());
  EXPECT_FALSE(unit->additionalObject->activeSelf());

  auto* sausage = Sausage();
  auto* render = sausage->GetComponent<engine::SpriteRenderer>();
  Drop(sausage, At(unit->gameObject()));
  EXPECT_EQ(unit->_renderer->color, unit->_workColor);
  EXPECT_TRUE(unit->additionalObject->activeSelf());
  EXPECT_EQ(front->sortingOrder, 5) << "the front edge is drawn over the food";
  EXPECT_EQ(back->sortingOrder, 0);
  EXPECT_EQ(render->sortingLayerName, "Effects");
  EXPECT_EQ(render->sortingOrder, 7);
  // The test sets neither of these two fields. They hold the layer and order that the food gets
  // when it is lifted, checked further down.
  EXPECT_EQ(unit->foodSortingLayer, "MachinesSecond");
  EXPECT_EQ(unit->foodSortingOrder, 4);

  ASSERT_GT(StepUntil([&] { return unit->_state == State::Burn; }), 0);
  EXPECT_EQ(unit->_renderer->color, (engine::Color{1.f, 1.f, 0.f, 1.f}));
  EXPECT_FALSE(unit->additionalObject->activeSelf());

  PressAt(PlaceOf(unit));
  Step(2);
  EXPECT_EQ(unit->_state, State::BurnPause);
  EXPECT_EQ(unit->_renderer->color, engine::Color::White());
  EXPECT_EQ(render->sortingLayerName, "MachinesSecond") << "lifted food is drawn on its own layer";
  EXPECT_EQ(render->sortingOrder, 4);
  // Let go where it was pressed, over its own unit. The food returns to Burn and takes the custom
  // layer again.
  Release();
  Step(2);
  EXPECT_EQ(unit->_state, State::Burn);
  EXPECT_EQ(render->sortingLayerName, "Effects");
}

}  // namespace

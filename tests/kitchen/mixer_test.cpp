// The mixer: a tap mixes a drink, which is poured into the first free cup holder, or lost when no
// holder frees up in time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/achievements/AchievementController.h"
#include "data/config/AchievementConfig.h"
#include "kitchen/drag/PlaceForDraggable.h"
#include "kitchen/food/FoodCup.h"
#include "kitchen/kitchen_fixture.h"
#include "kitchen/machines/Mixer.h"
#include "kitchen/plates/CupPlate.h"
#include "platform/BoxCollider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Input.h"
#include "platform/ObjectCopy.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "support/ScratchAssets.h"
#include "tutorials/InGameTutorialController.h"

namespace {

// The serving counter: takes every cup dropped on it and clears it away.
class MixerTestCounter : public PlaceForDraggable {
 public:
  // The base decides first, and a refused cup returns before the destroy. Removing accepted cups
  // keeps them out of CupsInScene, so the counts in the tests cover only cups that stand in
  // holders.
  bool TryTake(Draggable* draggable) override {
    if (!PlaceForDraggable::TryTake(draggable)) return false;
    engine::Destroy(draggable->gameObject());
    return true;
  }
};

}  // namespace

ENGINE_COMPONENT(MixerTestCounter) { type.Base<PlaceForDraggable>(); }

namespace {

constexpr float kMixSeconds = 0.8f;  // 48 frames
// 30 frames. The waiting cases lie on both sides of it: 0.3 s is 18 frames, 0.6 s is 36.
constexpr float kBurnSeconds = 0.5f;
constexpr float kFrame = 1.f / 60.f;
// Left of the mixer, while the holders stand from x = 3 to the right, so a cup carried here is not
// released over another holder.
const engine::Vec2 kCounter{-6.f, 3.f};

// Each call makes a separate object, and the tests compare the pointers. Two pictures of the same
// size therefore still count as different.
std::shared_ptr<engine::Sprite> Picture(const char* name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->width = 100;
  sprite->height = 100;
  return sprite;
}

class MixerTest : public KitchenTest {
 protected:
  // Prepares everything but the holders and the mixer. Tests add those themselves, after changing
  // the configuration where they need to, because the mixer reads it when it wakes.
  void SetUp() override {
    KitchenTest::SetUp();
    WriteControllers();
    SetUpgrade("Mixer",
               {{"CountUnits", 3}, {"TimeCooking", kMixSeconds}, {"TimeBurn", kBurnSeconds}});
    SetUpgrade("MixerCup", {{"Cost", 4}});
    // Item does not check that the entry exists, so this has to follow the SetUpgrade call for the
    // same key.
    Item("MixerCup").Levels[0].Sprites.Set("MixerLiquid", liquidPicture);
    SetAccessDay(Ingredient::Cup, 0);
    AchievementConfig mixed;
    mixed.Event = EventAchievementType::MixerPrepared;
    mixed.Levels = {{10, AchievementPriceType::Coin, 5}};
    Cafe().Achievements = {mixed};
    ApplyConfig();

    auto* achievements = engine::GameObject::Create("Achievements");
    achievements->AddComponent<AchievementController>()->Subscribe(
        EventAchievementType::MixerPrepared, Core::Handler(this, &MixerTest::OnPrepared));

    // The drink template hangs under an inactive parent, which keeps it inactive in the hierarchy.
    // The cup counts leave it out: two filled holders give 2, not 3.
    auto* templates = engine::GameObject::Create("Templates");
    templates->SetActive(false);
    auto* drink = engine::GameObject::Create("Drink", templates);
    drink->AddComponent<engine::BoxCollider2D>();
    drink->AddComponent<FoodCup>()->_ingredient = Ingredient::Cup;
    cupTemplate = drink->GetComponent<FoodCup>();

    auto* counter = engine::GameObject::Create("Counter");
    counter->localPosition({kCounter.x, kCounter.y, 0.f});
    auto* place = counter->AddComponent<MixerTestCounter>();
    place->_size = {2.f, 2.f};
    place->SetDefaultDraggableZone();
  }

  // The animations the mixer drives: the machine's bool "Work", the liquid's triggers "Work" and
  // "Refull" (no transitions, so a fired trigger stays set until the test resets it).
  void WriteControllers() {
    // The file names without their extension are the ones MakeMixer assigns to the animators'
    // `controller` fields, so both places must change together.
    scratch
        .Write("animations/MixerTestMachine.json",
               R"({"parameters": [{"name": "Work", "type": "bool"}], "states": [{"name": "Idle"}]})")
        .Write("animations/MixerTestLiquid.json",
               R"({"parameters": [{"name": "Work", "type": "trigger"},
                                  {"name": "Refull", "type": "trigger"}],
                   "states": [{"name": "Idle"}]})")
        .Use();
  }

  // A key that is not configured leaves the list as it is. Erasing shifts the entries behind the
  // removed one, so a reference obtained from Item must not be kept across this call.
  void RemoveItem(const std::string& key) {
    auto& upgrades = Cafe().Upgrades;
    upgrades.erase(std::remove_if(upgrades.begin(), upgrades.end(),
                                  [&](const UpgradeConfig& u) { return u.UpgradeItem() == key; }),
                   upgrades.end());
  }

  // The result of the search is dereferenced without a check: the key must be configured, or this
  // reads past the end of the list.
  UpgradeConfig& Item(const std::string& key) {
    auto& upgrades = Cafe().Upgrades;
    return *std::find_if(upgrades.begin(), upgrades.end(),
                         [&](const UpgradeConfig& u) { return u.UpgradeItem() == key; });
  }

  // `count` cup holders in a row to the right of the mixer, each the child of its own slot.
  void Holders(int count) {
    auto* row = engine::GameObject::Create("Holders");
    for (int i = 0; i < count; ++i) {
      auto* slot = engine::GameObject::Create("Slot", row);
      // Three holders stand at x = 3, 5 and 7, clear of the mixer's two-unit collider at the
      // origin and of each other.
      slot->localPosition({3.f + 2.f * static_cast<float>(i), 0.f, 0.f});
      holders.push_back(engine::GameObject::Create("Holder", slot)->AddComponent<CupPlate>());
    }
  }

  // The mixer, set up as a scene loads it: fields first, then it wakes. It tries `tried` holders
  // (every holder when empty), in that order.
  Mixer* MakeMixer(std::vector<CupPlate*> tried = {}) {
    // The default is the list as it stands now, so Holders has to run before this. Without it the
    // mixer gets no holder at all.
    if (tried.empty()) tried = holders;
    auto* kitchen = engine::GameObject::Create("Kitchen");
    // The parent is switched off rather than the mixer, so the mixer's own activeSelf is left for
    // the mixer to decide. The tests read that flag to learn whether the station is present.
    kitchen->SetActive(false);
    auto* go = engine::GameObject::Create("Mixer", kitchen);
    go->AddComponent<engine::BoxCollider2D>()->size = {2.f, 2.f};
    auto* machineAnim = go->AddComponent<engine::Animator>();
    machineAnim->controller = "MixerTestMachine";
    auto* liquid = engine::GameObject::Create("Liquid", go);
    auto* liquidAnim = liquid->AddComponent<engine::Animator>();
    liquidAnim->controller = "MixerTestLiquid";
    auto* image = liquid->AddComponent<engine::Image>();
    // Both liquid pictures start with this sprite. A test can then tell a picture the mixer has
    // set from one it has left alone.
    image->sprite = firstPicture;

    auto* mixer = go->AddComponent<Mixer>();
    for (CupPlate* holder : tried) mixer->_cupPlates.emplace_back(holder);
    mixer->_cupTemplate = cupTemplate;
    mixer->_mixerAnim = machineAnim;
    mixer->_liquidAnim = liquidAnim;
    mixer->_liquidImage = image;
    auto* counterLiquid = engine::GameObject::Create("Counter Liquid", go);
    mixer->_liquidSprite = counterLiquid->AddComponent<engine::SpriteRenderer>();
    mixer->_liquidSprite->sprite = firstPicture;
    mixer->StartCoockF.Subscribe(Core::Handler(this, &MixerTest::OnStartCoockF));
    mixer->EndCook.Subscribe(Core::Handler(this, &MixerTest::OnEndCook));
    kitchen->SetActive(true);
    return mixer;
  }

  // A cup standing in `holder` already.
  Food* FillHolder(CupPlate* holder) {
    auto* cup = engine::Instantiate(cupTemplate);
    // A fatal assertion cannot be used in a function that returns a value, so a refused cup is
    // reported and the test goes on.
    EXPECT_TRUE(holder->TryGetCup(cup));
    return cup;
  }

  // Takes two frames, one pressed and one released. With several fingers the touch count stays up
  // in the release frame, so that frame does not look like the end of a one-finger tap; with one
  // finger it drops to 0.
  void Tap(const Mixer* mixer, int touches = 1) {
    const engine::Vec3 at = mixer->gameObject()->position();
    PressAt({at.x, at.y}, touches);
    Step();
    engine::Input::SetPointer(engine::Input::pointerPosition(), false, touches > 1 ? touches : 0);
    Step();
  }

  // The player carries the cup of `holder` to the counter.
  void Serve(const CupPlate* holder) {
    const engine::Vec3 at = holder->gameObject()->position();
    DragFromTo({at.x, at.y}, kCounter);
  }

  // Taps the mixer and lets the mixing run out (the drink is then poured or waiting).
  void MixOnce(Mixer* mixer) {
    Tap(mixer);
    // 0.8 s plus two frames is 50 frames, on top of the two that Tap uses. The surplus carries the
    // mixer past the end of the mixing, yet uses little of the 30 frames a finished drink may
    // wait.
    StepSeconds(kMixSeconds + 2 * kFrame);
  }

  static int CupsInScene() { return static_cast<int>(engine::FindObjectsOfType<FoodCup>().size()); }

  void OnStartCoockF() { ++startCoockF; }
  void OnEndCook(Food* cup) { endCook.push_back(cup); }
  void OnPrepared() { ++prepared; }

  ScratchAssets scratch{"mixer_test"};
  std::shared_ptr<engine::Sprite> liquidPicture = Picture("LiquidLevel1");
  std::shared_ptr<engine::Sprite> firstPicture = Picture("LiquidAuthored");
  FoodCup* cupTemplate = nullptr;
  std::vector<CupPlate*> holders;
  int startCoockF = 0;
  std::vector<Food*> endCook;
  int prepared = 0;
};

TEST_F(MixerTest, MixesForTheCookingTimeThenPoursIntoTheFirstFreeHolder) {
  Holders(3);
  // With the first holder taken, pouring into the second shows that the mixer skips occupied
  // holders instead of using the first one regardless.
  Food* standing = FillHolder(holders[0]);
  Mixer* mixer = MakeMixer();
  engine::Animator& machine = *mixer->_mixerAnim;
  engine::Animator& liquid = *mixer->_liquidAnim;

  Tap(mixer);
  Step();
  EXPECT_EQ(mixer->_state, Mixer::State::Work);
  EXPECT_EQ(startCoockF, 1);
  EXPECT_TRUE(machine.GetBool("Work"));
  EXPECT_TRUE(liquid.GetBool("Work"));
  // 1 / 0.8 = 1.25, the speed at which an animation one second long lasts 0.8 s.
  EXPECT_FLOAT_EQ(liquid.speed, 1.f / kMixSeconds) << "the liquid's animation spans the mixing";

  // Tap took two frames and the step after it one, so this reaches frame 47, one short of the 48
  // frames of mixing. The three frames further down lead to frame 50, past the end.
  Step(44);
  EXPECT_EQ(mixer->_state, Mixer::State::Work);
  EXPECT_EQ(mixer->_cup, nullptr);
  Step(3);
  ASSERT_EQ(mixer->_state, Mixer::State::Free);
  Food* cup = mixer->_cup.get();
  ASSERT_NE(cup, nullptr);
  EXPECT_EQ(holders[0]->_cup.get(), standing);
  EXPECT_EQ(holders[1]->_cup.get(), cup) << "the first free holder in order";
  EXPECT_TRUE(holders[2]->IsFree());
  EXPECT_EQ(cup->gameObject()->parent(), holders[1]->gameObject());
  EXPECT_TRUE(cup->Interactive());
  EXPECT_FALSE(machine.GetBool("Work"));
  EXPECT_TRUE(liquid.GetBool("Refull"));
  EXPECT_FLOAT_EQ(liquid.speed, 1.f);
  // The events are read two frames after the pour, which leaves time for their delivery to the
  // handlers.
  Step(2);
  EXPECT_EQ(endCook, std::vector<Food*>{cup});
  EXPECT_EQ(prepared, 1);

  // It mixes again at once, and again once every holder is full.
  MixOnce(mixer);
  // `_cup` now refers to the second drink, while the first still stands in holder 1. This pour
  // takes the last free place.
  EXPECT_EQ(holders[2]->_cup, mixer->_cup);
  // Full holders do not stop a mix from starting. Whether there is room matters only when the
  // drink is finished.
  Tap(mixer);
  EXPECT_EQ(mixer->_state, Mixer::State::Work);
  EXPECT_EQ(startCoockF, 3);
}

TEST_F(MixerTest, FinishedDrinkWaitsForAHolderUntilTimeBurn) {
  struct Case {
    const char* name;
    float emptiedAfter;  // seconds of waiting before the player serves holder 1's cup
    bool poured;
  };
  const Case cases[] = {
      {"emptied at once", 0.f, true},
      {"emptied before TimeBurn", 0.3f, true},
      {"emptied too late", kBurnSeconds + 0.1f, false},
  };
  Holders(2);
  Mixer* mixer = MakeMixer();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One mixer and one pair of holders serve all the cases. The first round fills both holders. A
    // poured drink then occupies holder 1 again, so the second and third rounds find both taken
    // and add nothing.
    for (CupPlate* holder : holders)
      if (holder->IsFree()) FillHolder(holder);
    endCook.clear();
    prepared = 0;
    // The trigger of the previous round is still set, as no transition consumes it. Without the
    // reset the check for an unpoured drink would fail in the second round.
    mixer->_liquidAnim->ResetTrigger("Refull");

    MixOnce(mixer);
    ASSERT_EQ(mixer->_state, Mixer::State::Full);
    EXPECT_FALSE(mixer->_liquidAnim->GetBool("Refull"));
    // The drag that follows takes frames as well and counts towards the wait. In the 0.3 s case,
    // 0.2 s of TimeBurn, or 12 frames, remain for it and for the two surplus frames of MixOnce.
    StepSeconds(c.emptiedAfter);
    Serve(holders[1]);
    Step(2);

    EXPECT_EQ(mixer->_state, Mixer::State::Free);
    EXPECT_TRUE(mixer->_liquidAnim->GetBool("Refull"));
    if (c.poured) {
      ASSERT_NE(mixer->_cup, nullptr);
      EXPECT_EQ(holders[1]->_cup, mixer->_cup);
      EXPECT_EQ(endCook, std::vector<Food*>{mixer->_cup.get()});
      EXPECT_EQ(prepared, 1);
      // The cup left standing in holder 0 and the poured one; the counter has destroyed the served
      // cup.
      EXPECT_EQ(CupsInScene(), 2);
    } else {
      EXPECT_TRUE(holders[1]->IsFree());
      EXPECT_TRUE(endCook.empty());
      EXPECT_EQ(prepared, 0);
      EXPECT_EQ(CupsInScene(), 1) << "the drink is lost";
    }
  }
}

TEST_F(MixerTest, TapsAreIgnoredWithTwoFingersWhileBusyAndOutOfService) {
  Holders(1);
  // The only holder is taken, so the drink cannot be poured and the mixer reaches Full. That lets
  // the test tap it in both busy states, Work and Full.
  FillHolder(holders[0]);
  Mixer* mixer = MakeMixer();

  Tap(mixer, 2);
  EXPECT_EQ(mixer->_state, Mixer::State::Free);
  mixer->Interactive = false;  // a lesson switched it off
  Tap(mixer);
  EXPECT_EQ(mixer->_state, Mixer::State::Free);
  mixer->Interactive = true;

  Tap(mixer);
  Tap(mixer);
  EXPECT_EQ(mixer->_state, Mixer::State::Work);
  // The two taps used 4 frames, so this ends at frame 54, about 6 frames into the wait. The next
  // tap adds two, still well within the 30 frames before the drink would be lost and the mixer
  // Free again.
  StepSeconds(kMixSeconds + 2 * kFrame);
  ASSERT_EQ(mixer->_state, Mixer::State::Full);
  Tap(mixer);
  EXPECT_EQ(mixer->_state, Mixer::State::Full);
  EXPECT_EQ(startCoockF, 1);
}

// The café must offer this very cup, and its day must have come: day 2 is too early at level 1 and
// in time at level 2. Reaching the day is not enough at a level beyond the configured ones, as day
// 3 at level 7 shows.
TEST_F(MixerTest, PresentOnlyOnceTheCafeOffersItsCup) {
  struct Case {
    const char* name;
    Ingredient cup;  // the cup the café offers
    unsigned day;
    int level;
    bool present;
  };
  const Case cases[] = {
      {"offered from the start", Ingredient::Cup, 0, 0, true},
      {"offered later", Ingredient::Cup, 2, 1, false},
      {"offered today", Ingredient::Cup, 2, 2, true},
      {"beyond the last configured level", Ingredient::Cup, 3, 7, false},
      {"another cafe's cup", Ingredient::RockCup, 0, 0, false},
  };
  Holders(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp and the previous round leave an entry for this cup. If it stayed, the case with the
    // other cup would still find the mixer's own cup on offer.
    Cafe().FoodAccessDays.erase(
        std::remove_if(Cafe().FoodAccessDays.begin(), Cafe().FoodAccessDays.end(),
                       [](const FoodAccessDay& d) { return d.Food == Ingredient::Cup; }),
        Cafe().FoodAccessDays.end());
    SetAccessDay(c.cup, c.day);
    ApplyConfig();
    SetLevel(c.level);
    Mixer* mixer = MakeMixer();
    EXPECT_EQ(mixer->gameObject()->activeSelf(), c.present);
    EXPECT_EQ(mixer->Interactive, c.present);
    // The tap is made for absent mixers too: they must stay Free, not merely be hidden.
    Tap(mixer);
    EXPECT_EQ(mixer->_state, c.present ? Mixer::State::Work : Mixer::State::Free);
    // The parent is the Kitchen object from MakeMixer. It goes before the next round, whose mixer
    // stands at the same point and would otherwise share the tap.
    engine::Destroy(mixer->gameObject()->parent());
    Step();
  }
}

TEST_F(MixerTest, AppearsWhenALessonEndsOnceTheCupIsOffered) {
  SetAccessDay(Ingredient::Cup, 1);
  ApplyConfig();
  Holders(1);
  Mixer* mixer = MakeMixer();
  ASSERT_FALSE(mixer->gameObject()->activeSelf());
  EXPECT_EQ(mixer->_liquidImage->sprite, firstPicture);

  SetLevel(1);
  // The mixer is inactive at this moment, so it has to hear the event in that state. A
  // subscription dropped on deactivation would leave the station hidden until the scene is loaded
  // again.
  InGameTutorialController::EndTutorialTime.Register();
  Step();
  EXPECT_TRUE(mixer->gameObject()->activeSelf());
  EXPECT_TRUE(mixer->Interactive);
  EXPECT_EQ(mixer->_liquidImage->sprite, liquidPicture);
  EXPECT_EQ(mixer->_liquidSprite->sprite, liquidPicture) << "the counter's liquid follows too";
}

TEST_F(MixerTest, CafeWithoutTheItemHasNoMixer) {
  RemoveItem("Mixer");
  ApplyConfig();
  // No holders were created, so the mixer also wakes with an empty holder list. It must report the
  // absent item exactly once and switch itself off.
  Mixer* mixer = MakeMixer();
  EXPECT_FALSE(mixer->gameObject()->activeSelf());
  EXPECT_FALSE(mixer->Interactive);
  EXPECT_EQ(log.Count("Mixer: not configured, the station is out of service."), 1);
}

TEST_F(MixerTest, LiquidShowsThePictureOfTheCupLevel) {
  struct Case {
    const char* name;
    bool item;
    bool picture;
    const char* error;
  };
  const Case cases[] = {
      {"picture of the level", true, true, nullptr},
      {"level without the picture", true, false, nullptr},
      {"no cup item", false, false, "MixerCup: level not find in config."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round starts without the item. SetUpgrade then builds an entry without the picture,
    // which keeps the first case's picture out of the second.
    RemoveItem("MixerCup");
    if (c.item) {
      SetUpgrade("MixerCup", {{"Cost", 4}});
      if (c.picture) Item("MixerCup").Levels[0].Sprites.Set("MixerLiquid", liquidPicture);
    }
    ApplyConfig();
    // Cleared after the configuration is applied, so the checks below see only what is logged from
    // the mixer's creation on.
    log.Clear();
    Mixer* mixer = MakeMixer();
    // A missing picture and a missing item both leave the authored sprite in place. Only the
    // missing item is an error; a level without a picture passes silently.
    EXPECT_EQ(mixer->_liquidImage->sprite, c.picture ? liquidPicture : firstPicture);
    if (c.error) EXPECT_TRUE(log.Contains(c.error));
    else EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    engine::Destroy(mixer->gameObject()->parent());
    Step();
  }
}

}  // namespace

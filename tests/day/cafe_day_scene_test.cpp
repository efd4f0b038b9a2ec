// Café 0's working day as the game ships it: the real scenes (narrow and wide), prefabs and
// Game.json, started as the game starts them and played with the pointer, from the start window
// to the results and on to the next scene.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "core/events/NotifierEvents.h"
#include "data/FoodEnums.h"
#include "data/Game.h"
#include "day/IngameProcessController.h"
#include "day/Pause.h"
#include "day/TaskWindow.h"
#include "day/customers/Hero.h"
#include "day/generation/HeroesGenerator.h"
#include "day/statistics/EndDay.h"
#include "day/statistics/LevelStatistic.h"
#include "kitchen/food/ICookable.h"
#include "kitchen/griddle/Griddle.h"
#include "kitchen/machines/CoffeeMachine.h"
#include "kitchen/machines/Mixer.h"
#include "kitchen/plates/CupPlate.h"
#include "kitchen/plates/Plate.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Ref.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/headless/Headless.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/RealCafeFixture.h"

namespace {

using ::testing::IsEmpty;

using Variant = CafeVariant;

class CafeDayTest : public RealCafeTest {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  // The day after the first one: no lesson, the coffee machine is new.
  void PrepareCafe(RestaurantData& cafe) override {
    cafe.Level = 1;
    cafe.DayNumber = 1;
    cafe.TutorialDay = true;
  }

  void Enter(const Variant& variant) { Boot(variant); }

  // --- the day -----------------------------------------------------------------------------

  void FindTheDay() {
    startWindow = Get<TaskWindow>("/Windows/Start Day Window");
    results = Get<EndDay>("/Windows/Results Window");
    generator = Get<HeroesGenerator>("/Day/Customers");
    statistic = Get<LevelStatistic>("/Day/Statistics");
    bars = Object("/Game Objects Canvas/Bars");
  }

  // Waits for the start window and taps its play button.
  void StartTheDay() {
    FindTheDay();
    ASSERT_TRUE(startWindow && results && generator && statistic && bars);
    StepSeconds(1.5f);
    ASSERT_TRUE(startWindow->View());
    TapWidget(*Object("/Windows/Start Day Window/ViewMark/Play"));
  }

  std::vector<Hero*> Customers(Hero::HeroState state) const {
    std::vector<Hero*> found;
    for (const auto& spot : generator->_standPositions)
      for (engine::GameObject* child : spot->children())
        if (auto* hero = child->GetComponent<Hero>(); hero && hero->_state == state) found.push_back(hero);
    return found;
  }

  template <class T>
  static T* FreeUnit(const std::string& row) {
    engine::GameObject* group = Object(row);
    if (group == nullptr) return nullptr;
    for (engine::GameObject* unit : group->children()) {
      auto* station = unit->GetComponent<T>();
      if (station && unit->activeInHierarchy() && station->_state == T::State::Free) return station;
    }
    return nullptr;
  }

  // Steps until `ready` holds (at most `limit` seconds); false when it never did.
  bool StepUntil(const std::function<bool()>& ready, float limit) {
    for (float waited = 0.f; waited < limit; waited += kFrame) {
      if (ready()) return true;
      Step();
    }
    return ready();
  }

  // --- a player ------------------------------------------------------------------------------

  static bool Cooks(Ingredient part) { return part == Ingredient::Sausage || part == Ingredient::Cutlet; }
  static std::string Storage(Ingredient food) { return "/Kitchen/Storages/" + std::string(EnumName(food)); }
  void DragTo(const engine::GameObject& food, engine::Vec2 to) { Drag(PressPoint(food), to); }

  // One dish of an order on its way: the plate and griddle units it took, or the machine.
  struct Dish {
    std::vector<Ingredient> parts;
    ::FoodType type = ::FoodType::Base;
    engine::Ref<Plate> plate;
    std::vector<engine::Ref<Food>> meats;  // on the griddle, in the order of the parts
    engine::Ref<CoffeeMachine> machine;
    bool mixed = false;
  };

  // What the player handed over, by kind.
  struct Tally {
    int served = 0;  // customers who paid
    int price = 0;   // the prices of their orders, as they asked for them
    int mostBars = 0;
    int bases = 0, toppedBases = 0, coffees = 0, mixed = 0, desserts = 0;
  };

  static CupPlate* FreeHolder() {
    for (CupPlate* holder : engine::FindObjectsOfType<CupPlate>())
      if (holder->IsFree()) return holder;
    return nullptr;
  }
  static Food* PouredCup() {
    for (CupPlate* holder : engine::FindObjectsOfType<CupPlate>())
      if (holder->_cup) return holder->_cup.get();
    return nullptr;
  }

  // Starts a dish: its meat on the griddle and its bun on a free plate, a cup in the coffee
  // machine or the mixer. False when the kitchen has no room for it now.
  bool Start(Dish& dish) {
    if (dish.type == ::FoodType::Base) {
      dish.plate = FreeUnit<Plate>("/Kitchen/Plates");
      std::vector<Griddle*> griddles;
      for (Ingredient part : dish.parts) {
        if (!Cooks(part)) continue;
        Griddle* griddle = FreeUnit<Griddle>("/Kitchen/Griddle");
        if (griddle == nullptr || std::count(griddles.begin(), griddles.end(), griddle) > 0) return false;
        griddles.push_back(griddle);
      }
      if (!dish.plate || dish.parts.empty() || dish.parts.front() != Ingredient::Bun) return false;
      std::size_t next = 0;
      for (Ingredient part : dish.parts) {
        if (!Cooks(part)) continue;
        Griddle* griddle = griddles[next++];
        DragTo(*Object(Storage(part)), griddle->_place.center());
        dish.meats.push_back(griddle->_food);
      }
      DragTo(*Object(Storage(Ingredient::Bun)), dish.plate->_place.center());
      return dish.plate->_state == Plate::State::Busy;
    }
    if (dish.parts == std::vector<Ingredient>{Ingredient::Coffee}) {
      dish.machine = FreeUnit<CoffeeMachine>("/Kitchen/Coffee Machines");
      if (!dish.machine) return false;
      Tap(*dish.machine->gameObject());
      return dish.machine->_state == CoffeeMachine::State::Work;
    }
    if (dish.type == ::FoodType::Drink) {
      auto* mixer = Get<Mixer>("/Kitchen/Mixer");
      if (mixer == nullptr || mixer->_state != Mixer::State::Free || FreeHolder() == nullptr) return false;
      Tap(*mixer->gameObject());
      dish.mixed = true;
      return mixer->_state == Mixer::State::Work;
    }
    return true;  // a dessert waits in its case
  }

  bool Ready(const Dish& dish) const {
    for (const auto& meat : dish.meats)
      if (!meat || dynamic_cast<ICookable*>(meat.get())->State() != StateCookable::Сooked) return false;
    if (dish.machine && dish.machine->_state != CoffeeMachine::State::Full) return false;
    return !dish.mixed || PouredCup() != nullptr;
  }

  // Finishes a started dish (the meat and then the toppings onto the bun, in the order shown)
  // and hands it to `guest`.
  void Finish(Dish& dish, const engine::Ref<Hero>& guest, Tally& tally) {
    engine::Ref<Food> food;
    if (dish.type == ::FoodType::Base) {
      for (std::size_t i = 1, next = 0; i < dish.parts.size(); ++i) {
        if (Cooks(dish.parts[i])) DragTo(*dish.meats.at(next++)->gameObject(), dish.plate->_place.center());
        else DragTo(*Object(Storage(dish.parts[i])), dish.plate->_place.center());
      }
      food = dish.plate->_food;
      ASSERT_TRUE(food);
      EXPECT_EQ(food->Ingredients(), dish.parts) << "the dish came out different from the order";
    } else if (dish.machine) {
      food = dish.machine->_coffee;
    } else if (dish.mixed) {
      food = PouredCup();
    }
    ASSERT_TRUE(guest && guest->_state == Hero::HeroState::Wait) << "the customer did not wait for its dish";
    if (food) {
      DragTo(*food->gameObject(), guest->_place.center());
      ASSERT_FALSE(food) << "the customer did not take its dish";
      tally.bases += dish.type == ::FoodType::Base;
      tally.toppedBases += dish.type == ::FoodType::Base && dish.parts.size() > 2;
      tally.coffees += dish.machine ? 1 : 0;
      tally.mixed += dish.mixed;
      return;
    }
    // A dessert comes from its case (a dish served gives the customer patience back); an empty
    // case refills in a while.
    for (int tries = 0; tries < 20; ++tries) {
      const float patience = guest->_timeWait;
      DragTo(*Object(Storage(dish.parts.front())), guest->_place.center());
      if (guest->_timeWait > patience) {
        ++tally.desserts;
        return;
      }
      StepSeconds(0.5f);
    }
    ADD_FAILURE() << "the dessert never reached the customer";
  }

  // Makes what `guest` shows in its bubble as a player does, everything that cooks at once:
  // a bun on a plate, its meat on the griddle and its toppings from their crates; a coffee from
  // the machine, a drink from the mixer, a dessert from its case.
  void Serve(Hero& guest, Tally& tally) {
    const engine::Ref<Hero> customer(&guest);
    std::vector<Dish> dishes;
    for (const auto& shown : guest.Order()) {
      Dish& dish = dishes.emplace_back();
      dish.parts = shown->Ingredients();
      dish.type = shown->FoodType();
    }
    ASSERT_FALSE(dishes.empty()) << "an empty order";
    std::vector<Dish*> started;
    for (Dish& dish : dishes)
      if (Start(dish)) started.push_back(&dish);
    ASSERT_TRUE(StepUntil([&] { return std::all_of(started.begin(), started.end(), [&](Dish* d) { return Ready(*d); }); },
                          20.f))
        << "the kitchen did not make the dishes";
    for (Dish* dish : started) {
      Finish(*dish, customer, tally);
      if (::testing::Test::HasFatalFailure()) return;
    }
    if (started.empty()) Step();
  }

  // Plays until the results window shows: every paying customer is tapped, the least patient
  // seated one is served next. A day of café 0 lasts a few minutes at most.
  Tally PlayTheDay() {
    Tally tally;
    for (float played = 0.f; played < 600.f && !results->View();) {
      if (const auto paying = Customers(Hero::HeroState::Pay); !paying.empty()) {
        tally.price += paying.front()->_payCoinsCount;
        ++tally.served;
        Tap(*paying.front()->gameObject());
        EXPECT_NE(paying.front()->_state, Hero::HeroState::Pay) << "the tap was not taken";
        continue;
      }
      const auto seated = Customers(Hero::HeroState::Wait);
      // Every seated customer has its patience bar under the bar canvas.
      EXPECT_EQ(bars->children().size(), seated.size());
      tally.mostBars = std::max(tally.mostBars, static_cast<int>(bars->children().size()));
      if (!seated.empty()) {
        Serve(**std::min_element(seated.begin(), seated.end(), [](Hero* a, Hero* b) { return a->Mood() < b->Mood(); }),
              tally);
        if (::testing::Test::HasFatalFailure()) return tally;
        continue;
      }
      Step();
      played += kFrame;
    }
    return tally;
  }

  static nlohmann::json SavedCafe() {
    const nlohmann::json saved = nlohmann::json::parse(engine::Prefs::GetString("PlayerData", "{}"));
    return saved.at("Restaurants").at(0);
  }

  TaskWindow* startWindow = nullptr;
  EndDay* results = nullptr;
  HeroesGenerator* generator = nullptr;
  LevelStatistic* statistic = nullptr;
  engine::GameObject* bars = nullptr;
};

class BothVariants : public CafeDayTest, public ::testing::WithParamInterface<Variant> {};

// The day's scene holds what the day needs, laid out where the player can reach it.
TEST_P(BothVariants, LoadsWithEveryPartOfTheDayAndNoErrorOrWarning) {
  Enter(GetParam());
  FindTheDay();
  ASSERT_TRUE(startWindow && results && generator && statistic && bars);
  EXPECT_EQ(Object("/Game Objects Canvas")->GetChild(1), bars);
  EXPECT_EQ(engine::GameObject::Find("/Curtain Opener"), nullptr);

  // Stand positions above the counter, left to right, inside the free stretch of the kitchen,
  // and one template per stand position at least besides those still walking out.
  const auto& spots = generator->_standPositions;
  ASSERT_EQ(spots.size(), 3u);
  const float kitchenY = Object("/Kitchen")->position().y;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const engine::Vec3 at = spots[i]->position();
    EXPECT_GE(at.x, -3.9f + 1.f) << i;
    EXPECT_LE(at.x, 5.4f - 1.f) << i;
    EXPECT_GT(at.y - kitchenY, -0.3f) << i;
    if (i > 0) {
      EXPECT_GT(at.x, spots[i - 1]->position().x + 2.9f) << i;
    }
  }
  const auto& templates = generator->_heroTemplates;
  ASSERT_GE(templates.size(), 2 * spots.size());
  std::set<std::string> names, looks;
  for (std::size_t i = 0; i < templates.size(); ++i) {
    const Hero* hero = templates[i].get();
    ASSERT_NE(hero, nullptr) << i;
    names.insert(hero->gameObject()->name());
    EXPECT_EQ(hero->_spot, static_cast<int>(i % spots.size())) << hero->gameObject()->name();
    ASSERT_TRUE(hero->_viewPlace && hero->_progressBar && hero->_barPosition && hero->_table && hero->_coin &&
                hero->_glow && hero->_vip && hero->_anima && hero->_startPosition && hero->_clickCollider)
        << hero->gameObject()->name();
    EXPECT_NE(hero->_progressBar->GetChild(1), nullptr);
    EXPECT_NE(hero->_progressBar->GetChild(1)->GetComponent<engine::RectTransform>(), nullptr);
    EXPECT_GT(std::abs(hero->_startPosition->localPosition().x), 9.f);  // off the screen
    looks.insert(hero->gameObject()->FindChild("Body")->GetComponent<engine::SpriteRenderer>()->sprite->name);
  }
  EXPECT_EQ(names.size(), templates.size());
  EXPECT_EQ(looks.size(), templates.size());

  // The start window is up and the curtain stays closed behind it until the day starts.
  StepSeconds(1.5f);
  EXPECT_TRUE(startWindow->View());
  EXPECT_EQ(Get<engine::Animator>("/Curtain/Drapes")->CurrentState(), "Closed");
  EXPECT_EQ(Get<engine::Text>("/Windows/Start Day Window/ViewMark/Ribbon/Title")->text, "Day №2");
  EXPECT_EQ(Get<engine::Text>("/Windows/Start Day Window/ViewMark/Level")->text, "Level №2");
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), IsEmpty());
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning), IsEmpty());
}

// A whole ordinary day: the player taps play, the coffee is presented, and every customer gets
// its hot dog and coffee by real drags and pays on a tap. The results window shows a won day and
// the progress is saved with it.
TEST_P(BothVariants, AWholeDayServedToTheLastCustomerEndsInAWonDay) {
  Enter(GetParam());
  const uint32_t coinsBefore = Game::Player().Money.Coins;
  StartTheDay();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  const Tally tally = PlayTheDay();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  ASSERT_TRUE(results->View()) << "the day did not end";

  EXPECT_GE(tally.served, 4);
  EXPECT_GT(tally.bases, 0);
  EXPECT_GT(tally.coffees, 0);
  EXPECT_GE(tally.mostBars, 1);
  EXPECT_EQ(statistic->ClientsCount(), tally.served);
  EXPECT_EQ(statistic->ClientsLeft(), 0);
  EXPECT_EQ(statistic->Coins(), tally.price);
  EXPECT_GT(statistic->Tips(), 0u);
  const uint32_t earned = static_cast<uint32_t>(statistic->Coins()) + statistic->Tips();
  EXPECT_EQ(Game::Player().Money.Coins, coinsBefore + earned);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  EXPECT_THAT(bars->children(), IsEmpty());

  // The window counts up to the day's numbers while the game stands still.
  StepSeconds(6.f);
  const std::string served = std::to_string(tally.served);
  EXPECT_EQ(Get<engine::Text>("/Windows/Results Window/ViewMark/Rows/Clients/Value")->text, served + "/" + served);
  EXPECT_EQ(Get<engine::Text>("/Windows/Results Window/ViewMark/Rows/Coins/Value")->text,
            std::to_string(statistic->Coins()));
  EXPECT_EQ(Get<engine::Text>("/Windows/Results Window/ViewMark/Rows/Tips/Value")->text,
            std::to_string(statistic->Tips()));
  EXPECT_EQ(Get<engine::Text>("/Windows/Results Window/ViewMark/Level/Badge/Value")->text, "3");
  EXPECT_EQ(Get<engine::Text>("/Day Screen/Frame/Clients/Text")->text, served + "/" + served);

  const nlohmann::json cafe = SavedCafe();
  EXPECT_EQ(cafe.at("DayNumber"), 2);
  EXPECT_EQ(cafe.at("Level"), 2);
  EXPECT_EQ(cafe.at("Coints"), earned);
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), IsEmpty());
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning), IsEmpty());

  // Home goes back to the menu.
  TapWidget(*Object("/Windows/Results Window/ViewMark/Buttons/Home"));
  StepSeconds(1.f);
  EXPECT_TRUE(log.Contains("~CloseWnd"));
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Main");
}

INSTANTIATE_TEST_SUITE_P(Cafe0, BothVariants, ::testing::Values(kWide, kNarrow));

// Once everything is on the menu (and the kitchen fully upgraded), every kind of order can be
// made and served: burgers with their toppings, coffee, the mixer's drinks and the desserts.
// The day is played without its special visitors (their own tests play them).
TEST_F(CafeDayTest, ALaterDayWithTheWholeMenuIsServedAndWon) {
  prepare = [](RestaurantData& cafe) {
    cafe.Level = 16;
    cafe.DayNumber = 16;
    for (const auto& item : Game::Config().Restaurants.at(0).Upgrades)
      cafe.Levels.Set(item.UpgradeItem(), static_cast<int>(item.Levels.size()) - 1);
    ConfigGame config = Game::Config();
    config.Restaurants.at(0).Levels.at(16).NPCS.clear();
    Game::SetConfigForTests(config);
  };
  Enter(kWide);
  StartTheDay();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  const Tally tally = PlayTheDay();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  ASSERT_TRUE(results->View()) << "the day did not end";
  EXPECT_EQ(statistic->ClientsLeft(), 0);
  EXPECT_EQ(statistic->ClientsCount(), tally.served);
  EXPECT_EQ(statistic->Coins(), tally.price);
  EXPECT_GT(tally.toppedBases, 0);
  EXPECT_GT(tally.coffees, 0);
  EXPECT_GT(tally.mixed, 0);
  EXPECT_GT(tally.desserts, 0);
  EXPECT_EQ(SavedCafe().at("Level"), 17);
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), IsEmpty());
}

// Nobody serves: every customer runs out of patience and leaves, the bars go with them, the day
// is lost (the café keeps its level) and the play button, now a replay button, starts the café's
// scene again with the next day.
TEST_F(CafeDayTest, ADayWithoutServiceIsLostAndReplayed) {
  Enter(kWide);
  StartTheDay();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  ASSERT_TRUE(StepUntil([this] { return !Customers(Hero::HeroState::Wait).empty(); }, 30.f));
  EXPECT_EQ(bars->children().size(), 1u);
  ASSERT_TRUE(StepUntil([this] { return results->View(); }, 400.f));
  EXPECT_GT(statistic->ClientsCount(), 0);
  EXPECT_EQ(statistic->ClientsLeft(), statistic->ClientsCount());
  EXPECT_EQ(statistic->Coins(), 0);
  EXPECT_THAT(bars->children(), IsEmpty());
  const nlohmann::json cafe = SavedCafe();
  EXPECT_EQ(cafe.at("DayNumber"), 2);
  EXPECT_EQ(cafe.at("Level"), 1);

  StepSeconds(6.f);
  engine::GameObject* play = Object("/Windows/Results Window/ViewMark/Buttons/Play");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->GetComponent<engine::Image>()->sprite->name, "button_retry");
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), IsEmpty());
  TapWidget(*play);
  StepSeconds(2.f);
  EXPECT_TRUE(log.Contains("SceneSwitcher: Switch to RestaurantS. Start async load scene."));
  FindTheDay();
  StepSeconds(1.5f);
  ASSERT_NE(startWindow, nullptr);
  EXPECT_TRUE(startWindow->View());
  EXPECT_EQ(Get<engine::Text>("/Windows/Start Day Window/ViewMark/Ribbon/Title")->text, "Day №3");
}

// The pause button stops the day and its window's buttons resume it or leave for the menu; a
// left day counts as lost for the café's balance.
TEST_F(CafeDayTest, PauseStopsTheDayAndLeadsBackToTheMenu) {
  Enter(kNarrow);
  StartTheDay();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  StepSeconds(8.f);
  auto* pause = Get<Pause>("/Windows/Pause Window");
  ASSERT_NE(pause, nullptr);
  const float before = generator->_dayTime;

  TapWidget(*Object("/Day Screen/Frame/Pause"));
  const float paused = generator->_dayTime;
  StepSeconds(1.f);
  EXPECT_TRUE(pause->View());
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  EXPECT_FLOAT_EQ(generator->_dayTime, paused) << "the clock ran while paused";
  EXPECT_TRUE(Object("/Shadow/Dim")->activeSelf()) << "the day is not dimmed behind the pause";

  TapWidget(*Object("/Windows/Pause Window/ViewMark/Buttons/Resume"));
  StepSeconds(1.f);
  EXPECT_FALSE(pause->View());
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_LT(generator->_dayTime, before - 0.9f);

  const int pow = Game::Player().AdaptiveBalansPrersonal(0).pow;
  TapWidget(*Object("/Day Screen/Frame/Pause"));
  StepSeconds(0.5f);
  TapWidget(*Object("/Windows/Pause Window/ViewMark/Buttons/Menu"));
  EXPECT_EQ(Game::Player().AdaptiveBalansPrersonal(0).pow, pow - 1);
  StepSeconds(2.f);
  EXPECT_TRUE(log.Contains("SceneSwitcher: Start switch to Main. Wait time = 1"));
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Main");
}


}  // namespace

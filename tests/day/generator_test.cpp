// The customer generator: the pool and the spots, the draw of what arrives, the day clock, the end
// of the day, the tutorial's scripted customers and the visitors it asks for.
//
// Most customers here are passive: their Hero component is disabled on the template, so the copy
// sits where it was placed and only does what the test asks (SetState, its channels). The day-end
// tests use live customers that walk in and out by themselves.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "day/IngameProcessController.h"
#include "day/generation/HeroesGenerator.h"
#include "kitchen/griddle/Griddle.h"
#include "kitchen/kitchen_fixture.h"
#include "kitchen/machines/CoffeeMachine.h"
#include "kitchen/plates/Plate.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/anim/Animator.h"
#include "tutorials/InGameTutorialController.h"
#include "support/ScratchAssets.h"

namespace {

// A bum or cat as the generator sees one.
class GeneratorTestVisitor : public engine::Component, public IMoodChanger {
 public:
  MoodChanger* MoodChange() override { return &_mood; }
  MoodChanger _mood{0.5f};
};

}  // namespace

ENGINE_COMPONENT_NAMED(GeneratorTestVisitor, "GeneratorTestVisitor") {}

namespace {

using State = HeroesGenerator::State;

class GeneratorTest : public KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    ConfigLevel& level = Level();
    level.DayTime = 20.f;
    level.Client.MinDeley = 100.f;  // no arrival by itself unless a test asks for one
    level.Client.MaxDeley = 100.f;
    level.Client.MinOrderSize = 1;
    level.Client.MaxOrderSize = 1;
    level.Client.StartMoodMin = 1.f;
    level.Client.StartMoodMax = 1.f;
    level.Client.HeroWaitTime = 1000.f;
    level.Client.PayWait = 1000.f;
    level.Vip = level.Client;
    templates = engine::GameObject::Create("Templates");
    templates->SetActive(false);
    counter = engine::GameObject::Create("Counter");
  }

  ConfigLevel& Level() { return Cafe().Levels[0]; }

  engine::GameObject* AddSpot() {
    auto* spot = engine::GameObject::Create("Spot" + std::to_string(spots.size()), counter);
    spot->localPosition({-3.f + 2.f * static_cast<float>(spots.size()), 0.f, 0.f});
    spots.push_back(spot);
    return spot;
  }

  // A customer template; a passive one (Hero disabled) never runs its own steps.
  Hero* AddTemplate(const std::string& name, bool passive = true) {
    auto* go = engine::GameObject::Create(name, templates);
    auto* start = engine::GameObject::Create("StartPosition", go);
    start->localPosition({6.f, 0.f, 0.f});
    auto* hero = go->AddComponent<Hero>();
    hero->_startPosition = start;
    if (passive) hero->Enabled(false);
    heroTemplates.push_back(hero);
    return hero;
  }

  // A visitor spawner at the next position of the generator's list.
  NPCSpawner* AddVisitorSpawner(NPCType type) {
    auto* visitor = engine::GameObject::Create(std::string(EnumName(type)), templates);
    visitor->AddComponent<GeneratorTestVisitor>();
    auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<NPCSpawner>();
    spawner->_type = type;
    spawner->_mobTemplate = visitor;
    npcSpawners.push_back(spawner);
    return spawner;
  }

  // The scene's generator as the scene gives it (fields first, then the creation step), subscribed
  // to StartDay as the day flow does on an ordinary day.
  HeroesGenerator* MakeGenerator() {
    ApplyConfig();
    auto* go = engine::GameObject::Create("HeroesGenerator");
    go->SetActive(false);
    generator = go->AddComponent<HeroesGenerator>();
    for (auto* spot : spots) generator->_standPositions.push_back(spot);
    for (auto* hero : heroTemplates) generator->_heroTemplates.push_back(hero);
    for (auto* spawner : npcSpawners) generator->_NPCSpanwers.push_back(spawner);
    go->SetActive(true);
    IngameProcessController::StartDay.Subscribe(
        Core::Handler(generator, &HeroesGenerator::OnDayStart));
    generator->EndDay.Subscribe(Core::Handler(this, [this] { ++endDays; }));
    generator->OnHeroSpawn.Subscribe(
        Core::Handler(this, [this](Hero* hero) { spawned.push_back(hero->gameObject()->name()); }));
    generator->NPCSpawn.Subscribe(
        Core::Handler(this, [this](IMoodChanger* mood) { visitors.push_back(mood); }));
    return generator;
  }

  void InitDay() {
    IngameProcessController::StartInit.Register();
    Step();
  }
  void StartDay() {
    InitDay();
    IngameProcessController::StartDay.Register();
    Step();
  }

  // The customer standing on a spot; null when the spot is empty or holds a visitor.
  Hero* CustomerAt(int spot) const {
    auto* position = spots[static_cast<size_t>(spot)];
    return position->childCount() == 0 ? nullptr : position->GetChild(0)->GetComponent<Hero>();
  }
  std::vector<std::string> PoolNames() const {
    std::vector<std::string> names;
    for (const auto& hero : generator->_heroes) names.push_back(hero->gameObject()->name());
    return names;
  }
  int MessageLines(const std::string& text) const {
    int count = 0;
    for (const auto& line : log.Texts(engine::LogLevel::Message)) count += line == text ? 1 : 0;
    return count;
  }

  engine::GameObject* templates = nullptr;
  engine::GameObject* counter = nullptr;
  std::vector<engine::GameObject*> spots;
  std::vector<Hero*> heroTemplates;
  std::vector<NPCSpawner*> npcSpawners;
  HeroesGenerator* generator = nullptr;
  int endDays = 0;
  std::vector<std::string> spawned;
  std::vector<IMoodChanger*> visitors;
};

// --- creation --------------------------------------------------------------------------------

TEST_F(GeneratorTest, CreationMakesOneSlotPerStandPositionAndFillsThePool) {
  AddSpot();
  AddSpot();
  AddSpot();
  AddTemplate("Ann");
  AddTemplate("Bob");
  MakeGenerator();

  EXPECT_EQ(generator->CountSpots(), 3);
  ASSERT_EQ(generator->Slots.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(generator->Slots[i]->SlotPosition(), spots[i]);
    EXPECT_TRUE(generator->Slots[i]->SlotFree());
  }
  EXPECT_EQ(PoolNames(), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(generator->HerosCount(), 0);
  EXPECT_EQ(generator->_state, State::WaitStart);
}

TEST_F(GeneratorTest, InitSetsTheClockAndTheStateOfTheDay) {
  struct Case {
    DayType day;
    State expected;
  };
  for (const Case& c : {Case{DayType::Common, State::WaitStart},
                        Case{DayType::Tutorial, State::TutorialDay}}) {
    IngameProcessController::DayType(c.day);
    AddSpot();
    MakeGenerator();
    InitDay();
    EXPECT_FLOAT_EQ(generator->_dayTime, 20.f);
    EXPECT_FLOAT_EQ(generator->DayProcess(), 1.f);
    EXPECT_EQ(generator->_state, c.expected);
    engine::Destroy(generator->gameObject());
    Step();
  }
}

TEST_F(GeneratorTest, FoodOnAnyStationTriesTheSpiderInEveryState) {
  ConfigLevelNPC spiderEntry;
  spiderEntry.Type = NPCType::Spider;
  spiderEntry.MaxCount = 100;
  spiderEntry.StartSpawnChanse = 1.f;
  spiderEntry.EndSpawnChanse = 1.f;
  Level().NPCS = {spiderEntry};
  ApplyConfig();
  // Stations out of service are inactive; they are listened to all the same.
  auto* plate = engine::GameObject::Create("Plate")->AddComponent<Plate>();
  auto* idle = engine::GameObject::Create("Idle");
  idle->SetActive(false);
  auto* griddle = engine::GameObject::Create("Griddle", idle)->AddComponent<Griddle>();
  auto* machine = engine::GameObject::Create("Coffee", idle)->AddComponent<CoffeeMachine>();
  auto* spider = engine::GameObject::Create("Spider")->AddComponent<Spawner>();
  spider->_type = NPCType::Spider;
  AddSpot();
  MakeGenerator();
  generator->_spider = spider;
  Step();  // the spawner's first frame

  plate->StartCoock.Register(plate->gameObject(), 0);
  griddle->StartCoock.Register(griddle->gameObject(), 1);
  machine->StartCoock.Register(machine->gameObject(), 2);
  Step();
  EXPECT_EQ(spider->_count, 3);
  EXPECT_EQ(generator->_state, State::WaitStart);

  StartDay();
  plate->StartCoock.Register(plate->gameObject(), 0);
  Step();
  EXPECT_EQ(spider->_count, 4);

  // Without a spider spawner food on a station does nothing.
  generator->_spider = nullptr;
  plate->StartCoock.Register(plate->gameObject(), 0);
  Step();
  EXPECT_EQ(spider->_count, 4);
}

TEST_F(GeneratorTest, DestroyedGeneratorHearsNothingMore) {
  auto* plate = engine::GameObject::Create("Plate")->AddComponent<Plate>();
  AddSpot();
  AddTemplate("Ann");
  MakeGenerator();
  StartDay();
  ASSERT_TRUE(generator->SpawHero());
  Hero* customer = CustomerAt(0);
  // Its StartDay subscription came from the day flow; the generator drops it all the same.
  engine::Destroy(generator->gameObject());
  Step();
  log.Clear();

  IngameProcessController::StartInit.Register();
  IngameProcessController::StartDay.Register();
  InGameTutorialController::EndTutorialTime.Register();
  plate->StartCoock.Register(plate->gameObject(), 0);
  customer->HeroStartPay.Register(customer);
  customer->HeroExpel.Register(customer);
  customer->HeroMoveOut.Register(customer);
  Step(2);
  EXPECT_FALSE(log.Contains("Count hero active"));
  EXPECT_FALSE(log.Contains("deley"));
  EXPECT_EQ(customer->gameObject()->parent(), spots[0]);  // not taken away by anyone
}

// --- the pool --------------------------------------------------------------------------------

TEST_F(GeneratorTest, PoolGivesTheFirstOfTwoAndNeverTheLastWhileOthersWait) {
  for (int i = 0; i < 3; ++i) AddSpot();
  AddTemplate("Ann");
  AddTemplate("Bob");
  AddTemplate("Cid");
  MakeGenerator();
  std::set<std::string> firstChoices;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::Seed(seed);
    generator->_heroes = {heroTemplates[0], heroTemplates[1], heroTemplates[2]};
    // Three in the pool: Ann or Bob, never Cid (the last).
    ASSERT_TRUE(generator->SpawHero());
    const std::vector<std::string> left = PoolNames();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left.back(), "Cid");
    firstChoices.insert(left.front() == "Ann" ? "Bob" : "Ann");
    // Two in the pool: always the first; one: that one.
    ASSERT_TRUE(generator->SpawHero());
    EXPECT_EQ(PoolNames(), (std::vector<std::string>{"Cid"}));
    ASSERT_TRUE(generator->SpawHero());
    EXPECT_TRUE(generator->_heroes.empty());

    for (auto* spot : spots) {
      engine::GameObject* copy = spot->GetChild(0);
      ASSERT_NE(copy, nullptr);
      copy->SetParent(nullptr);
      engine::Destroy(copy);
    }
    Step();
  }
  EXPECT_EQ(firstChoices, (std::set<std::string>{"Ann", "Bob"}));
}

TEST_F(GeneratorTest, CopiesAreNamedAfterTheirTemplateAndReturnToTheEndOfThePool) {
  AddSpot();
  AddSpot();
  AddTemplate("Ann");
  AddTemplate("Bob");
  MakeGenerator();
  InitDay();

  ASSERT_TRUE(generator->SpawHero());  // two in the pool: Ann
  Step();
  EXPECT_EQ(spawned, (std::vector<std::string>{"Ann"}));
  EXPECT_EQ(PoolNames(), (std::vector<std::string>{"Bob"}));
  EXPECT_EQ(generator->HerosCount(), 1);

  Hero* ann = nullptr;
  for (int i = 0; i < 2; ++i)
    if (Hero* h = CustomerAt(i)) ann = h;
  ASSERT_NE(ann, nullptr);
  EXPECT_EQ(ann->gameObject()->name(), "Ann");
  EXPECT_NE(ann, heroTemplates[0]);
  EXPECT_FALSE(ann->IsVip);

  // Ann walks out: her template goes back behind Bob, and the copy is destroyed.
  engine::Ref<Hero> copy = ann;
  ann->HeroMoveOut.Register(ann);
  Step();
  EXPECT_EQ(PoolNames(), (std::vector<std::string>{"Bob", "Ann"}));
  EXPECT_EQ(copy, nullptr);

  // Two in the pool again: the first (Bob) comes, never Ann who just came back.
  ASSERT_TRUE(generator->SpawHero());
  Step();
  EXPECT_EQ(spawned, (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(PoolNames(), (std::vector<std::string>{"Ann"}));
}

TEST_F(GeneratorTest, EmptyPoolSkipsTheArrivalWithAnError) {
  AddSpot();
  AddSpot();
  AddTemplate("Ann");
  MakeGenerator();
  EXPECT_TRUE(generator->SpawHero());
  EXPECT_FALSE(generator->SpawHero());
  EXPECT_TRUE(log.Contains("Not enough heroes."));
  EXPECT_EQ(generator->HerosCount(), 1);
}

// --- spots -----------------------------------------------------------------------------------

TEST_F(GeneratorTest, FullCounterSkipsArrivalsUntilACustomerStartsToLeave) {
  AddSpot();
  AddSpot();
  AddTemplate("Ann");
  AddTemplate("Bob");
  AddTemplate("Cid");
  MakeGenerator();
  ASSERT_TRUE(generator->SpawHero());
  ASSERT_TRUE(generator->SpawHero());
  EXPECT_FALSE(generator->SpawHero());
  EXPECT_FALSE(generator->SpawHero());
  EXPECT_FALSE(log.Contains("Not enough heroes."));  // skipped silently
  EXPECT_EQ(generator->_heroes.size(), 1u);

  // A customer walking out has left its spot already: the next arrival takes it.
  Hero* leaving = CustomerAt(1);
  leaving->SetState(Hero::HeroState::Exit);
  EXPECT_EQ(leaving->gameObject()->parent(), nullptr);
  ASSERT_TRUE(generator->SpawHero());
  ASSERT_NE(CustomerAt(1), nullptr);
  EXPECT_EQ(CustomerAt(1)->gameObject()->name(), "Cid");
}

TEST_F(GeneratorTest, ArrivalsComeAfterTheDelaysOfTheLevel) {
  Level().Client.MinDeley = 6.f;
  Level().Client.MaxDeley = 6.f;
  AddSpot();
  AddSpot();
  AddTemplate("Ann");
  AddTemplate("Bob");
  AddTemplate("Cid");
  MakeGenerator();
  StartDay();
  EXPECT_EQ(MessageLines("First deley  6.00"), 1);
  EXPECT_EQ(generator->_state, State::Spawn);

  StepSeconds(5.9f);
  EXPECT_TRUE(spawned.empty());
  StepSeconds(0.2f);
  EXPECT_EQ(spawned.size(), 1u);
  EXPECT_EQ(MessageLines("Next deley  6.00"), 1);
  StepSeconds(6.f);
  EXPECT_EQ(spawned.size(), 2u);
  // The third arrival finds both spots taken and is skipped; the pauses go on.
  StepSeconds(6.f);
  EXPECT_EQ(spawned.size(), 2u);
  EXPECT_EQ(MessageLines("Next deley  6.00"), 3);
}

TEST_F(GeneratorTest, NextDelayIsDrawnBetweenTheBounds) {
  Level().Client.MinDeley = 0.5f;
  Level().Client.MaxDeley = 1.5f;
  AddSpot();
  MakeGenerator();  // no templates: every arrival is skipped, only the pauses run
  StartDay();
  StepSeconds(15.f);
  int lines = 0;
  for (const auto& line : log.Texts(engine::LogLevel::Message)) {
    if (line.rfind("Next deley ", 0) != 0) continue;
    ++lines;
    const float delay = std::stof(line.substr(11));
    EXPECT_GE(delay, 0.5f) << line;
    EXPECT_LE(delay, 1.5f) << line;
  }
  EXPECT_GE(lines, 10);
  EXPECT_EQ(MessageLines("First deley  0.50"), 1);
}

// --- what arrives ----------------------------------------------------------------------------

TEST_F(GeneratorTest, SpawnTypeWalksTheWeightsInOrder) {
  using W = HeroesGenerator::Weights;
  struct Case {
    W weights;
    float r;
    NPCType expected;
  };
  const std::vector<Case> cases = {
      {{}, 0.f, NPCType::Client},
      {{}, 1.f, NPCType::Client},
      // Weights over 1: nothing is left for Client, r = 1 included.
      {{{NPCType::Bum, 0.6f}, {NPCType::VIP, 0.6f}}, 0.f, NPCType::Bum},
      {{{NPCType::Bum, 0.6f}, {NPCType::VIP, 0.6f}}, 0.59f, NPCType::Bum},
      {{{NPCType::Bum, 0.6f}, {NPCType::VIP, 0.6f}}, 0.6f, NPCType::VIP},
      {{{NPCType::Bum, 0.6f}, {NPCType::VIP, 0.6f}}, 1.f, NPCType::VIP},
      // 0.3 in all: Client takes [0.3, 1].
      {{{NPCType::Cat, 0.1f}, {NPCType::VIP, 0.2f}}, 0.05f, NPCType::Cat},
      {{{NPCType::Cat, 0.1f}, {NPCType::VIP, 0.2f}}, 0.15f, NPCType::VIP},
      {{{NPCType::Cat, 0.1f}, {NPCType::VIP, 0.2f}}, 0.31f, NPCType::Client},
      {{{NPCType::Cat, 0.1f}, {NPCType::VIP, 0.2f}}, 1.f, NPCType::Client},
      // A zero weight never wins.
      {{{NPCType::Bum, 0.f}, {NPCType::VIP, 1.f}}, 0.f, NPCType::VIP},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HeroesGenerator::SpawnType(c.weights, c.r), c.expected)
        << "r " << c.r << " first " << (c.weights.empty() ? "-" : EnumName(c.weights[0].first));
  }
}

TEST_F(GeneratorTest, SpawnTypeSharesOfTheDraw) {
  engine::Random::Seed(3);
  const HeroesGenerator::Weights over = {{NPCType::Bum, 0.7f}, {NPCType::VIP, 0.5f}};
  const HeroesGenerator::Weights under = {{NPCType::Bum, 0.1f}, {NPCType::VIP, 0.2f}};
  int clientsOver = 0, clientsUnder = 0;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) {
    clientsOver += HeroesGenerator::SpawnType(over) == NPCType::Client ? 1 : 0;
    clientsUnder += HeroesGenerator::SpawnType(under) == NPCType::Client ? 1 : 0;
  }
  EXPECT_EQ(clientsOver, 0);
  EXPECT_NEAR(static_cast<double>(clientsUnder) / draws, 0.7, 0.015);
}

TEST_F(GeneratorTest, VipSpawnerMakesVipCustomers) {
  Level().VIPSpawn.StartSpawnChanse = 1.f;
  Level().VIPSpawn.EndSpawnChanse = 1.f;
  AddSpot();
  AddSpot();
  AddTemplate("Ann");
  AddTemplate("Bob");
  MakeGenerator();
  // Without a VIP spawner in the scene every customer is an ordinary one.
  ASSERT_TRUE(generator->SpawHero());
  EXPECT_FALSE(CustomerAt(0) ? CustomerAt(0)->IsVip : CustomerAt(1)->IsVip);

  auto* vip = engine::GameObject::Create("VIP")->AddComponent<VIPSpawner>();
  vip->_type = NPCType::VIP;
  Step();
  ASSERT_TRUE(generator->SpawHero());
  ASSERT_NE(CustomerAt(0), nullptr);
  ASSERT_NE(CustomerAt(1), nullptr);
  EXPECT_NE(CustomerAt(0)->IsVip, CustomerAt(1)->IsVip);
  EXPECT_EQ(generator->HerosCount(), 2);  // a VIP counts like any customer
}

class GeneratorVisitorTest : public GeneratorTest {
 protected:
  // A level whose `present` visitor always comes when offered; the other one has no entry.
  void Configure(NPCType present) {
    ConfigLevelNPC entry;
    entry.Type = present;
    entry.MaxCount = 10;
    entry.StartSpawnChanse = 1.f;
    entry.EndSpawnChanse = 1.f;
    Level().NPCS = {entry};
    for (int i = 0; i < 3; ++i) AddSpot();
    AddTemplate("Ann");
    AddTemplate("Bob");
    AddVisitorSpawner(NPCType::Bum);
    AddVisitorSpawner(NPCType::Cat);
    MakeGenerator();
    Step();  // the spawners' first frame
  }
  int VisitorsStanding() const {
    int count = 0;
    for (auto* spot : spots)
      if (spot->childCount() > 0 && spot->GetChild(0)->GetComponent<GeneratorTestVisitor>())
        ++count;
    return count;
  }
};

TEST_F(GeneratorVisitorTest, VisitorComesOnlyWhileACustomerWaitsAndOnlyOnce) {
  for (NPCType kind : {NPCType::Bum, NPCType::Cat}) {
    SCOPED_TRACE(EnumName(kind));
    Configure(kind);
    NPCSpawner* spawner = npcSpawners[kind == NPCType::Bum ? 0 : 1];

    // Nobody waits for food: the visitor is not offered, a customer comes.
    ASSERT_TRUE(generator->SpawHero());
    EXPECT_EQ(generator->HerosCount(), 1);
    EXPECT_EQ(spawner->_count, 0);
    EXPECT_EQ(VisitorsStanding(), 0);

    // A customer waits: the visitor takes the spot.
    ASSERT_TRUE(generator->SpawHero());
    Step();
    ASSERT_EQ(VisitorsStanding(), 1);
    ASSERT_TRUE(spawner->_mob);
    EXPECT_EQ(spawner->_target.get(), spawner->_mob->parent());
    EXPECT_EQ(generator->HerosCount(), 1);
    ASSERT_EQ(visitors.size(), 1u);
    EXPECT_EQ(visitors[0], spawner->_mob->GetComponent<IMoodChanger>());

    // While it stands there it is not offered again: the next arrival is a customer.
    ASSERT_TRUE(generator->SpawHero());
    EXPECT_EQ(VisitorsStanding(), 1);
    EXPECT_EQ(generator->HerosCount(), 2);
    EXPECT_EQ(spawner->_count, 1);

    // Reset the scene for the next kind.
    engine::Destroy(generator->gameObject());
    for (auto* spot : spots) engine::Destroy(spot);
    for (auto* s : npcSpawners) engine::Destroy(s->gameObject());
    Step();
    spots.clear();
    heroTemplates.clear();
    npcSpawners.clear();
    visitors.clear();
  }
}

// A visitor whose appearances are used up is out of the draw: the arrival goes to a customer
// instead of being lost to a visitor that cannot come.
TEST_F(GeneratorVisitorTest, AVisitorWhoseAppearancesAreUsedUpLeavesTheArrivalsToCustomers) {
  Configure(NPCType::Bum);
  NPCSpawner* bum = npcSpawners[0];
  bum->_maxCount = 1;
  ASSERT_TRUE(generator->SpawHero());  // a customer: nobody waits for food yet
  ASSERT_TRUE(generator->SpawHero());  // the bum
  Step();
  ASSERT_EQ(VisitorsStanding(), 1);
  engine::Destroy(bum->_mob);
  Step();
  EXPECT_FLOAT_EQ(bum->Chancse(), 0.f);
  EXPECT_TRUE(generator->SpawHero()) << "a customer, not a bum that cannot come";
  EXPECT_EQ(generator->HerosCount(), 2);
  EXPECT_EQ(VisitorsStanding(), 0);
}

TEST_F(GeneratorVisitorTest, VisitorArrivalIsAnArrivalOfItsOwn) {
  // The pool is not touched by a visitor; when no customer waits the bum is out of the draw.
  Configure(NPCType::Bum);
  ASSERT_TRUE(generator->SpawHero());
  const auto poolAfterCustomer = generator->_heroes.size();
  ASSERT_TRUE(generator->SpawHero());
  EXPECT_EQ(VisitorsStanding(), 1);
  EXPECT_EQ(generator->_heroes.size(), poolAfterCustomer);
}

// --- customers leaving -----------------------------------------------------------------------

TEST_F(GeneratorTest, PayingOrExpelledCustomersLeaveTheCount) {
  AddSpot();
  AddSpot();
  AddTemplate("Ann");
  AddTemplate("Bob");
  MakeGenerator();
  ASSERT_TRUE(generator->SpawHero());
  ASSERT_TRUE(generator->SpawHero());
  EXPECT_EQ(generator->HerosCount(), 2);
  EXPECT_EQ(generator->HeroActive(), 2);

  CustomerAt(0)->HeroStartPay.Register(CustomerAt(0));
  Step();
  EXPECT_EQ(generator->HerosCount(), 1);
  EXPECT_EQ(MessageLines("Count hero active:1"), 1);
  CustomerAt(1)->HeroExpel.Register(CustomerAt(1));
  Step();
  EXPECT_EQ(generator->HerosCount(), 0);
  EXPECT_EQ(MessageLines("Count hero active:0"), 1);
}

TEST_F(GeneratorTest, SpotMoodChangesReachTheCustomersOfThatSpotWhileTheyAreThere) {
  AddSpot();
  AddSpot();
  AddTemplate("Ann");
  AddTemplate("Bob");
  AddTemplate("Cid");
  MakeGenerator();
  ASSERT_TRUE(generator->SpawHero());
  ASSERT_TRUE(generator->SpawHero());
  // Patience bars whose animator has the triggers "Good" and "Bad".
  ScratchAssets scratch{"generator_test"};
  scratch
      .Write("animations/GeneratorTestBar.json",
             R"({"parameters": [{"name": "Good", "type": "trigger"}, {"name": "Bad", "type": "trigger"}],
                 "states": [{"name": "Idle"}]})")
      .Use();
  const auto giveBar = [](Hero* hero) {
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<engine::Animator>();
    bar->controller = "GeneratorTestBar";
    hero->_barAnimator = bar;
    return bar;
  };
  engine::Animator* bar0 = giveBar(CustomerAt(0));
  engine::Animator* bar1 = giveBar(CustomerAt(1));
  generator->Slots[0]->StartMoodChange.Register(2.f);
  Step();
  EXPECT_TRUE(bar0->GetBool("Good"));
  EXPECT_FALSE(bar1->GetBool("Good"));
  EXPECT_FALSE(bar1->GetBool("Bad"));

  // Spot 0's customer walks out; the next one there hears the spot, the one gone does not.
  Hero* gone = CustomerAt(0);
  gone->HeroMoveOut.Register(gone);
  Step(2);
  ASSERT_EQ(spots[0]->childCount(), 0);
  ASSERT_TRUE(generator->SpawHero());
  ASSERT_NE(CustomerAt(0), nullptr);
  engine::Animator* bar2 = giveBar(CustomerAt(0));
  generator->Slots[0]->StartMoodChange.Register(0.5f);
  Step();
  EXPECT_TRUE(bar2->GetBool("Bad"));
  EXPECT_FALSE(bar0->GetBool("Bad"));
}

// --- the day clock ---------------------------------------------------------------------------

TEST_F(GeneratorTest, DayClockRunsFromStartDayAndShowsItsProgress) {
  AddSpot();
  MakeGenerator();
  InitDay();
  StepSeconds(3.f);  // the start window: the clock stands
  EXPECT_FLOAT_EQ(generator->_dayTime, 20.f);
  EXPECT_FLOAT_EQ(generator->DayProcess(), 1.f);

  IngameProcessController::StartDay.Register();
  Step();
  StepSeconds(5.f);
  EXPECT_NEAR(generator->DayProcess(), 0.75f, 0.01f);
  StepSeconds(15.1f);
  EXPECT_EQ(generator->_state, State::End);
  EXPECT_LE(generator->DayProcess(), 0.f);
  EXPECT_GT(generator->DayProcess(), -0.01f);
}

TEST_F(GeneratorTest, DayProcessIsZeroWithoutADayTime) {
  Level().DayTime = 0.f;
  AddSpot();
  MakeGenerator();
  InitDay();
  EXPECT_EQ(generator->DayProcess(), 0.f);
}

TEST_F(GeneratorTest, SecondStartDayChangesNothing) {
  Level().Client.MinDeley = 2.f;
  Level().Client.MaxDeley = 2.f;
  AddSpot();
  AddSpot();
  AddSpot();
  AddTemplate("Ann");
  AddTemplate("Bob");
  AddTemplate("Cid");
  MakeGenerator();
  StartDay();
  StepSeconds(1.f);
  const float left = generator->_dayTime;
  IngameProcessController::StartDay.Register();
  InGameTutorialController::EndTutorialTime.Register();
  Step();
  StepSeconds(1.5f);
  EXPECT_NEAR(generator->_dayTime, left - 1.5f - 1.f / 60.f, 0.02f);  // one clock, not two
  EXPECT_EQ(MessageLines("First deley  2.00"), 1);
  EXPECT_EQ(spawned.size(), 1u);  // one arrival at 2 s, not two
  EXPECT_EQ(generator->_state, State::Spawn);
}

TEST_F(GeneratorTest, BirdIsTriedOnceASecondWhileCustomersWait) {
  ConfigLevelNPC birdEntry;
  birdEntry.Type = NPCType::Bird;
  birdEntry.MaxCount = 100;
  Level().NPCS = {birdEntry};  // hold-off of 0 s: the bird may come at once
  AddSpot();
  AddTemplate("Ann");
  MakeGenerator();
  auto* bird = engine::GameObject::Create("Bird")->AddComponent<Spawner>();
  bird->_type = NPCType::Bird;
  generator->_bird = bird;
  StartDay();
  StepSeconds(3.5f);
  EXPECT_EQ(bird->_count, 0);  // nobody waits

  ASSERT_TRUE(generator->SpawHero());
  const int before = bird->_count;
  StepSeconds(3.f);
  EXPECT_GE(bird->_count - before, 2);
  EXPECT_LE(bird->_count - before, 3);

  CustomerAt(0)->HeroStartPay.Register(CustomerAt(0));  // paying: no longer waiting for food
  Step();
  const int paying = bird->_count;
  StepSeconds(3.f);
  EXPECT_EQ(bird->_count, paying);
}

// --- the end of the day ----------------------------------------------------------------------

TEST_F(GeneratorTest, DayEndsOnlyWhenTheLastCustomerHasWalkedOut) {
  Level().DayTime = 2.f;
  Level().Client.MinDeley = 1.f;
  Level().Client.MaxDeley = 5.f;
  AddSpot();
  AddSpot();
  AddTemplate("Ann");
  AddTemplate("Bob");
  MakeGenerator();
  StartDay();
  StepSeconds(1.1f);
  ASSERT_EQ(spawned.size(), 1u);
  StepSeconds(1.f);
  EXPECT_EQ(generator->_state, State::Wait);
  StepSeconds(5.f);  // the clock is out: no more arrivals, the customer still sits
  EXPECT_EQ(spawned.size(), 1u);
  EXPECT_EQ(generator->_state, State::Wait);
  EXPECT_EQ(endDays, 0);

  Hero* customer = CustomerAt(0) ? CustomerAt(0) : CustomerAt(1);
  ASSERT_NE(customer, nullptr);
  customer->SetState(Hero::HeroState::Exit);  // walks away for 3 s, its spot already free
  StepSeconds(2.5f);
  EXPECT_EQ(generator->_state, State::Wait);
  EXPECT_EQ(endDays, 0);
  StepSeconds(1.f);
  EXPECT_EQ(generator->_state, State::End);
  EXPECT_EQ(endDays, 1);
  StepSeconds(2.f);
  EXPECT_EQ(endDays, 1);  // registered once
}

TEST_F(GeneratorTest, VisitorStandingAtTheCounterDoesNotHoldTheDayUp) {
  Level().DayTime = 1.f;
  AddSpot();
  AddSpot();
  AddTemplate("Ann");
  MakeGenerator();
  auto* bum = engine::GameObject::Create("Bum", spots[1]);
  bum->AddComponent<GeneratorTestVisitor>();
  StartDay();
  StepSeconds(1.2f);
  EXPECT_EQ(generator->_state, State::End);
  EXPECT_EQ(endDays, 1);
}

TEST_F(GeneratorTest, LiveCustomersComeAndGoAndTheDayEnds) {
  Level().DayTime = 3.f;
  Level().Client.MinDeley = 0.5f;
  Level().Client.MaxDeley = 0.5f;
  Level().Client.HeroWaitTime = 2.f;  // patience runs out soon after sitting down
  Level().Client.PayWait = 1.f;
  AddSpot();
  AddSpot();
  AddTemplate("Ann", false);
  AddTemplate("Bob", false);
  MakeGenerator();
  StartDay();
  StepSeconds(30.f);
  EXPECT_GE(spawned.size(), 2u);
  EXPECT_EQ(generator->_state, State::End);
  EXPECT_EQ(endDays, 1);
  EXPECT_EQ(generator->_heroes.size(), 2u);
  EXPECT_EQ(generator->HerosCount(), 0);
  EXPECT_EQ(spots[0]->childCount() + spots[1]->childCount(), 0);
}

// --- tutorial days ---------------------------------------------------------------------------

class GeneratorTutorialTest : public GeneratorTest {
 protected:
  void SetUp() override {
    GeneratorTest::SetUp();
    IngameProcessController::DayType(DayType::Tutorial);
    Level().VIPSpawn.StartSpawnChanse = 1.f;  // a VIP spawner that would always win
    Level().VIPSpawn.EndSpawnChanse = 1.f;
  }
};

TEST_F(GeneratorTutorialTest, ScriptedCustomersTakeTheFirstFreeSpotAndTheFirstTemplate) {
  AddSpot();
  AddSpot();
  AddTemplate("Ann");
  AddTemplate("Bob");
  AddTemplate("Cid");
  engine::GameObject::Create("VIP")->AddComponent<VIPSpawner>()->_type = NPCType::VIP;
  MakeGenerator();
  InitDay();
  ASSERT_EQ(generator->_state, State::TutorialDay);

  Hero* first = generator->SpawnTutorialHero();
  Hero* second = generator->SpawnTutorialHero();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first, CustomerAt(0));
  EXPECT_EQ(second, CustomerAt(1));
  EXPECT_EQ(first->gameObject()->name(), "Ann");
  EXPECT_EQ(second->gameObject()->name(), "Bob");
  EXPECT_FALSE(first->IsVip);
  EXPECT_FALSE(second->IsVip);
  EXPECT_EQ(generator->HerosCount(), 0);
  Step();
  EXPECT_EQ(spawned, (std::vector<std::string>{"Ann", "Bob"}));

  EXPECT_EQ(generator->SpawnTutorialHero(), nullptr);
  EXPECT_TRUE(log.Contains("Not spawn tutorial hero. Not enough spots."));

  // Only HeroMoveOut is listened to: paying does not change the count.
  first->HeroStartPay.Register(first);
  Step();
  EXPECT_EQ(generator->HerosCount(), 0);
  EXPECT_FALSE(log.Contains("Count hero active"));

  first->SetState(Hero::HeroState::Exit);
  StepSeconds(3.5f);
  EXPECT_EQ(PoolNames(), (std::vector<std::string>{"Cid", "Ann"}));
  Hero* third = generator->SpawnTutorialHero();
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->gameObject()->name(), "Cid");  // the first of the pool
}

TEST_F(GeneratorTutorialTest, ScriptedCustomerWithoutTemplateIsAnError) {
  AddSpot();
  AddSpot();
  AddTemplate("Ann");
  MakeGenerator();
  InitDay();
  ASSERT_NE(generator->SpawnTutorialHero(), nullptr);
  EXPECT_EQ(generator->SpawnTutorialHero(), nullptr);
  EXPECT_TRUE(log.Contains("Not spawn tutorial hero. Not enough heroes."));
  EXPECT_FALSE(log.Contains("Not enough spots."));
}

TEST_F(GeneratorTutorialTest, NoScriptedCustomerOnAnOrdinaryDay) {
  IngameProcessController::DayType(DayType::Common);
  AddSpot();
  AddTemplate("Ann");
  MakeGenerator();
  InitDay();
  EXPECT_EQ(generator->SpawnTutorialHero(), nullptr);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
  EXPECT_EQ(generator->_heroes.size(), 1u);
}

TEST_F(GeneratorTutorialTest, LessonHoldsTheGeneratorUntilItEnds) {
  Level().Client.MinDeley = 1.f;
  Level().Client.MaxDeley = 1.f;
  AddSpot();
  AddTemplate("Ann");
  MakeGenerator();
  InitDay();
  generator->SetState(State::Start);  // locked while the lesson runs
  generator->SetState(State::End);
  StepSeconds(5.f);
  EXPECT_EQ(generator->_state, State::TutorialDay);
  EXPECT_FLOAT_EQ(generator->_dayTime, 20.f);
  EXPECT_FALSE(log.Contains("First deley"));
  EXPECT_EQ(endDays, 0);
  EXPECT_TRUE(spawned.empty());

  // The end of the lesson starts an ordinary arrival phase with the full clock.
  InGameTutorialController::EndTutorialTime.Register();
  Step();
  EXPECT_EQ(generator->_state, State::Spawn);
  EXPECT_EQ(MessageLines("First deley  1.00"), 1);
  EXPECT_NEAR(generator->_dayTime, 20.f, 0.02f);
  StepSeconds(1.1f);
  EXPECT_EQ(spawned.size(), 1u);
}

}  // namespace

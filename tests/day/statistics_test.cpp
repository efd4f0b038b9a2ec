// The day's tally: the patience scaler built from the upgrades and changed by visitors, the
// payments (money at once, effects, totals), the trash can's charge, the lost customers, the end
// of the day (the café's takings, achievements, save), and the flying coins.
//
// Customers are real ones (HeroTest): they walk in, are served and pay or leave; the tally hears
// them through the generator's OnHeroSpawn as in a café.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "data/progress/PlayerJson.h"
#include "day/GameProcessUI.h"
#include "day/generation/HeroesGenerator.h"
#include "day/hero_fixture.h"
#include "day/statistics/CoinsParticle.h"
#include "day/statistics/LevelStatistic.h"
#include "kitchen/TrashCan.h"
#include "platform/ComponentRegistry.h"
#include "platform/Prefs.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "widgets/TextEffect.h"

namespace {

// A bum or cat as the tally sees one.
class StatisticsTestVisitor : public engine::Component, public IMoodChanger {
 public:
  // The changer is a member of the visitor, so the pointer is good only while the visitor lives.
  // The tests raise its start and end signals by hand.
  MoodChanger* MoodChange() override { return &_mood; }
  MoodChanger _mood{2.f};
};

}  // namespace

// The registration stands at global scope, which is why the unnamed namespace is closed before it
// and opened again after.
ENGINE_COMPONENT(StatisticsTestVisitor) {}

namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

// Builds an achievement with a single level: reaching the target earns 10 coins.
AchievementConfig Achievement(EventAchievementType event, int target) {
  AchievementConfig config;
  config.Event = event;
  config.Type = AchievementType::NonAccumulated;
  config.Levels.push_back({target, AchievementPriceType::Coin, 10});
  return config;
}

// A particle system of `count` coins that come out at once and stay where they came out.
engine::ParticleSystem* AddCoins(engine::GameObject* go, int count) {
  auto* coins = go->AddComponent<engine::ParticleSystem>();
  coins->playOnAwake = false;
  coins->burstCount = count;
  // With no steady emission the burst alone decides the number of coins, and with no speed any
  // movement seen later comes from CoinsParticle. The lifetime of 30 seconds far outlasts the
  // flight.
  coins->emissionRate = 0.f;
  coins->startSpeed = {0.f, 0.f};
  coins->startLifetime = {30.f, 30.f};
  coins->startColor = coins->startColor2 = {1.f, 0.8f, 0.f, 1.f};
  return coins;
}

// Supplies what the tally works with: a coin counter, a bin point, effect templates and a
// generator with three stands. The tests raise the signals of customers, visitors and the
// generator by hand and take a step before reading the result.
class StatisticsTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    // The targets lie far above what the tests reach, so the counters can be read without an
    // achievement being completed.
    Cafe().Achievements = {Achievement(EventAchievementType::ClientServedGood, 100),
                           Achievement(EventAchievementType::GetTips, 1000)};
    ApplyConfig();
    // The fixture's controller was set up before these achievements were configured.
    engine::Destroy(AchievementController::Instate()->gameObject());
    // The step lets the old controller go before its successor is created.
    Step();
    engine::GameObject::Create("Achievements")->AddComponent<AchievementController>();

    counter = engine::GameObject::Create("CoinCounter");
    counter->localPosition({-4.f, 4.f, 0.f});
    bin = engine::GameObject::Create("TrashCanPoint");
    bin->localPosition({4.f, -4.f, 0.f});

    // The effects are made under the templates object so that Live() counts just the copies in
    // play; the tests expect exactly one after a payment.
    engine::GameObject* coins = engine::GameObject::Create("Coins", templates);
    AddCoins(coins, 30);
    coinsTemplate = coins->AddComponent<CoinsParticle>();
    engine::GameObject* text = engine::GameObject::Create("FloatingText", templates);
    text->AddComponent<engine::TextMesh>();
    textTemplate = text->AddComponent<TextEffect>();

    engine::GameObject* generatorObject = engine::GameObject::Create("Generator");
    // The generator stays inactive until its three stands are listed, so it starts with the full
    // set. The number of stands also sets the length of the patience scaler.
    generatorObject->SetActive(false);
    generator = generatorObject->AddComponent<HeroesGenerator>();
    for (int spot = 0; spot < 3; ++spot) {
      engine::GameObject* position = engine::GameObject::Create("Stand", generatorObject);
      position->localPosition({-3.f + 3.f * static_cast<float>(spot), -1.f, 0.f});
      generator->_standPositions.emplace_back(position);
    }
    generatorObject->SetActive(true);
  }

  // The tally, set up as a café scene has it, initialised on StartInit.
  LevelStatistic* MakeStatistics() {
    auto* made = engine::GameObject::Create("Statistics")->AddComponent<LevelStatistic>();
    made->_coinsEffect = coinsTemplate;
    made->_coinsEffectPoint = counter;
    made->_coinsEffectPointBin = bin;
    made->_textEffect = textTemplate;
    // The signal is raised after the effect fields are filled, and the step lets the tally handle
    // it before the caller goes on.
    IngameProcessController::StartInit.Register();
    Step();
    return made;
  }

  // A seated customer the tally listens to, as if the generator had brought it.
  Hero* Customer(float x = 2.f) {
    Hero* hero = Seated(x);
    // Seated() places the customer without the generator, so the spawn is announced here. The step
    // lets the tally subscribe before a test raises the customer's payment or exit.
    generator->OnHeroSpawn.Register(hero);
    Step();
    return hero;
  }

  void EndTheDay() {
    generator->EndDay.Register();
    Step();
  }

  // Returns a reference into the player's record, so a test can reset a counter as well as read
  // it. If nothing matches, the test is marked failed and the first record is returned because a
  // reference has to be.
  AchievementDate& RecordOf(EventAchievementType event) {
    for (auto& record : Record().Achievements)
      if (record._config.Event == event) return record;
    ADD_FAILURE() << "no record";
    return Record().Achievements.front();
  }

  template <class T>
  static std::vector<T*> Live() {
    return engine::FindObjectsOfType<T>();
  }

  engine::GameObject* counter = nullptr;
  engine::GameObject* bin = nullptr;
  engine::Ref<CoinsParticle> coinsTemplate;
  engine::Ref<TextEffect> textTemplate;
  engine::Ref<HeroesGenerator> generator;
};

// --- the patience scaler ---------------------------------------------------------------------

TEST_F(StatisticsTest, StartScaleIsTheBackgroundTimesThePlateFactorOnEverySpot) {
  struct Case {
    float background;  // 0: the café has no such upgrade
    float plate;
    float scale;
    const char* line;
  };
  for (const Case& c : {Case{0.f, 0.f, 1.f, "Start mood scale = 1"},
                        Case{1.2f, 0.f, 1.2f, "Start mood scale = 1.2"},
                        Case{0.f, 1.5f, 1.5f, "Start mood scale = 1.5"},
                        Case{1.2f, 1.5f, 1.8f, "Start mood scale = 1.8"}}) {
    SCOPED_TRACE(c.line);
    // The upgrades are emptied in each round, so a factor from the round before cannot carry over.
    // With both set the result is 1.2 * 1.5 = 1.8; an absent upgrade counts as 1.
    Cafe().Upgrades.clear();
    if (c.background > 0.f) SetUpgrade("BackgroundView", {{"MoodChange", c.background}});
    if (c.plate > 0.f) SetUpgrade("PlateView", {{"MoodChange", c.plate}});
    ApplyConfig();
    log.Clear();
    LevelStatistic* statistics = MakeStatistics();
    EXPECT_THAT(LevelStatistic::MoodScaler(), ElementsAre(FloatEq(c.scale), FloatEq(c.scale),
                                                           FloatEq(c.scale)));
    EXPECT_TRUE(log.Contains(c.line));
    // The old tally is destroyed so that the next round's start signal reaches the new one alone.
    engine::Destroy(statistics->gameObject());
    Step();
  }
}

TEST_F(StatisticsTest, AnUpgradeLevelWithoutMoodChangeLeavesPatienceUnscaled) {
  // This level has a cost but no MoodChange, so it counts as a factor of 1 and is logged. The
  // plate's 1.5 still applies to all three spots.
  SetUpgrade("BackgroundView", {{"Cost", 10.f}});
  SetUpgrade("PlateView", {{"MoodChange", 1.5f}});
  ApplyConfig();
  MakeStatistics();
  EXPECT_EQ(LevelStatistic::MoodScaler(), std::vector<float>(3, 1.5f));
  EXPECT_TRUE(log.Contains("BackgroundView: the level has no MoodChange"));
}

TEST_F(StatisticsTest, AVisitorScalesItsSpotOrEverySpotAndTheSpotsHearOfIt) {
  SetUpgrade("BackgroundView", {{"MoodChange", 1.2f}});
  ApplyConfig();
  MakeStatistics();
  std::vector<std::vector<float>> heard(3);
  // Each spot gets its own listener, which keeps its index by value and stores the factors it
  // hears. The list therefore has to outlive the signals raised below.
  for (int spot = 0; spot < 3; ++spot)
    generator->Slots[static_cast<std::size_t>(spot)]->StartMoodChange.Subscribe(
        Core::Handler(this, [&heard, spot](float f) { heard[static_cast<std::size_t>(spot)].push_back(f); }));
  auto* visitor = engine::GameObject::Create("Bum")->AddComponent<StatisticsTestVisitor>();
  // The visitor is announced first, because the tally must know it before its mood signals can
  // have an effect.
  generator->NPCSpawn.Register(visitor);
  Step();

  // The second argument is the spot: spot 1 goes from 1.2 to 2.4 and the others stay. The spot
  // hears the factor 2, not the resulting scale.
  visitor->_mood.OnMoodChangerStart.Register(2.f, 1);
  Step();
  EXPECT_EQ(LevelStatistic::MoodScaler(), (std::vector<float>{1.2f, 2.4f, 1.2f}));
  EXPECT_EQ(heard, (std::vector<std::vector<float>>{{}, {2.f}, {}}));

  // An end signal carries the factor that undoes the start: 2.4 * 0.5 = 1.2 on spot 1. The start
  // with spot -1 then halves all three to 0.6, so spot 1 hears 0.5 twice.
  visitor->_mood.OnMoodChangerEnd.Register(0.5f, 1);
  visitor->_mood.OnMoodChangerStart.Register(0.5f, -1);
  Step();
  EXPECT_EQ(LevelStatistic::MoodScaler(), (std::vector<float>{0.6f, 0.6f, 0.6f}));
  EXPECT_EQ(heard, (std::vector<std::vector<float>>{{0.5f}, {2.f, 0.5f, 0.5f}, {0.5f}}));

  // A spot beyond the stand positions also means every spot.
  visitor->_mood.OnMoodChangerEnd.Register(2.f, 7);
  Step();
  EXPECT_EQ(LevelStatistic::MoodScaler(), (std::vector<float>{1.2f, 1.2f, 1.2f}));
  EXPECT_EQ(heard[2], (std::vector<float>{0.5f, 2.f}));
}

// --- payments and the trash can -------------------------------------------------------------

TEST_F(StatisticsTest, APaymentIsTheDaysAndThePlayersAtOnceWithCoinsAndAFloatingText) {
  LevelStatistic* statistics = MakeStatistics();
  Hero* hero = Customer(2.f);
  const engine::Vec3 at = hero->gameObject()->position();
  ASSERT_EQ(Game::Player().Money.Coins, 100u);

  // A price of 12 and a tip of 3 are kept apart in the day's totals but reach the player together:
  // 100 + 12 + 3 = 115. The floating text shows the sum, 15.
  hero->HeroPay.Register(12, 3, hero);
  Step();
  EXPECT_EQ(statistics->Coins(), 12);
  EXPECT_EQ(statistics->Tips(), 3u);
  EXPECT_EQ(Game::Player().Money.Coins, 115u);
  EXPECT_TRUE(log.Contains("Payd 12 - 3"));

  const auto texts = Live<TextEffect>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->_text->text, "+15");
  EXPECT_NEAR(texts[0]->gameObject()->position().x, at.x, 1e-4f);
  // The tolerance leaves room for the little the text has already risen during the step.
  EXPECT_NEAR(texts[0]->gameObject()->position().y, at.y, 0.02f);
  StepSeconds(1.f);  // it rises by 1 over 2 s
  EXPECT_NEAR(texts[0]->gameObject()->position().y, at.y + 0.5f, 0.02f);

  const auto coins = Live<CoinsParticle>();
  ASSERT_EQ(coins.size(), 1u);
  // The coins of a payment start at the customer and head for the counter; for a trash charge they
  // go from the counter to the bin.
  EXPECT_EQ(coins[0]->gameObject()->position(), at);
  EXPECT_EQ(coins[0]->Point, counter->position());
  EXPECT_TRUE(coins[0]->IsPay);

  // A second payment adds up.
  hero->HeroPay.Register(5, 0, hero);
  Step();
  EXPECT_EQ(statistics->Coins(), 17);
  EXPECT_EQ(statistics->Tips(), 3u);
  EXPECT_EQ(Game::Player().Money.Coins, 120u);
}

TEST_F(StatisticsTest, TheTrashCanShowsItsChargeButLeavesTheDaysTakings) {
  LevelStatistic* statistics = MakeStatistics();
  // The can takes its charge from the player itself, so the money is set to 98 beforehand. The
  // tally only shows the 2 coins; were it to subtract them as well, 96 would be left.
  Game::Player().Money.Coins = 98;  // as charged by the can
  TrashCan::UseTrashCan.Register(2);
  Step();
  EXPECT_EQ(statistics->Coins(), 0);
  EXPECT_EQ(statistics->Tips(), 0u);
  EXPECT_EQ(Game::Player().Money.Coins, 98u);

  const auto texts = Live<TextEffect>();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->_text->text, "-2");
  StepSeconds(1.f);  // it sinks by 1 over 2 s
  EXPECT_NEAR(texts[0]->gameObject()->position().y, counter->position().y - 0.5f, 0.02f);

  const auto coins = Live<CoinsParticle>();
  ASSERT_EQ(coins.size(), 1u);
  EXPECT_EQ(coins[0]->gameObject()->position(), counter->position());
  EXPECT_EQ(coins[0]->Point, bin->position());
  EXPECT_FALSE(coins[0]->IsPay);
}

TEST_F(StatisticsTest, WithoutTemplatesThePaymentStillCounts) {
  LevelStatistic* statistics = MakeStatistics();
  // Without templates no effects can be made, yet the money has to be booked: 100 + 7 + 1 = 108.
  // The can's charge of 2 changes nothing here either.
  statistics->_coinsEffect = nullptr;
  statistics->_textEffect = nullptr;
  Hero* hero = Customer();
  hero->HeroPay.Register(7, 1, hero);
  TrashCan::UseTrashCan.Register(2);
  Step();
  EXPECT_EQ(statistics->Coins(), 7);
  EXPECT_EQ(Game::Player().Money.Coins, 108u);
  EXPECT_TRUE(Live<TextEffect>().empty());
  EXPECT_TRUE(Live<CoinsParticle>().empty());
}

// --- customers who leave ---------------------------------------------------------------------

TEST_F(StatisticsTest, AServedCustomerNotTappedInItsPayTimeIsLost) {
  LevelStatistic* statistics = MakeStatistics();
  Hero* hero = Customer();
  ServeAll(hero);
  ASSERT_EQ(hero->_state, Hero::HeroState::Pay);
  // The mood is still high when the dishes have been served, so the 0 recorded below comes from
  // the missed payment and not from lost patience.
  EXPECT_GT(hero->Mood(), 0.9f);
  // Half a second past the time to pay, so the customer has left unpaid.
  StepSeconds(Level().Client.PayWait + 0.5f);
  EXPECT_EQ(statistics->_heroesMoods, std::vector<float>{0.f});
  EXPECT_EQ(statistics->ClientsCount(), 1);
  EXPECT_EQ(statistics->ClientsLeft(), 1);
  EXPECT_EQ(statistics->Coins(), 0);
}

TEST_F(StatisticsTest, ATappedCustomerPaysAndLeavesContent) {
  LevelStatistic* statistics = MakeStatistics();
  Hero* hero = Customer();
  ServeAll(hero);
  Tap(hero);
  // The expected totals are taken from the payment the fixture recorded, so the test does not
  // depend on how price and tip are worked out.
  ASSERT_EQ(payments.size(), 1u);
  EXPECT_EQ(statistics->Coins(), static_cast<int>(payments[0].price));
  EXPECT_EQ(statistics->Tips(), payments[0].tip);
  EXPECT_EQ(statistics->ClientsCount(), 1);
  EXPECT_EQ(statistics->ClientsLeft(), 0);
}

// --- the end of the day ----------------------------------------------------------------------

TEST_F(StatisticsTest, DayEndAddsTheTakingsToTheCafeMeasuresTipsAndSaves) {
  // The café already holds 40, so the end of the day must add to it: 40 + 12 + 3 = 55. The tips
  // achievement gets the 3 alone.
  Record().Coints = 40;
  LevelStatistic* statistics = MakeStatistics();
  Hero* hero = Customer();
  hero->HeroPay.Register(12, 3, hero);
  hero->HeroExit.Register(0.9f);
  Step();
  // Creating the tally already saves the player. Deleting that save means the text read below can
  // only come from the end of the day.
  engine::Prefs::DeleteKey(Game::PlayerDataKey);

  EndTheDay();
  EXPECT_EQ(Record().Coints, 55);
  EXPECT_EQ(RecordOf(EventAchievementType::GetTips)._counter, 3);
  EXPECT_TRUE(log.Contains("Day end: Type Day = Common"));
  PlayerData saved;
  std::string error;
  ASSERT_TRUE(PlayerDataFromText(engine::Prefs::GetString(Game::PlayerDataKey, ""), saved, error))
      << error;
  EXPECT_EQ(saved.Restaurants[0].Coints, 55);
  EXPECT_EQ(statistics->Coins(), 12) << "the day's totals stay for the results window";
}

TEST_F(StatisticsTest, ClientServedGoodNeedsEveryCustomerToLeaveAtThreeQuartersOrMore) {
  // The moods customers leave with, and whether the day counts. One exit at 0.74 spoils it,
  // exactly 0.75 is enough, and a day on which nobody leaves counts too.
  struct Case {
    std::vector<float> moods;
    int counted;
  };
  for (const Case& c : {Case{{1.f, 0.74f}, 0}, Case{{0.75f, 1.f}, 1}, Case{{}, 1},
                        Case{{0.f}, 0}}) {
    SCOPED_TRACE(::testing::PrintToString(c.moods));
    // The record outlasts each round, so the counter is set back before the next day is played.
    RecordOf(EventAchievementType::ClientServedGood)._counter = 0;
    LevelStatistic* statistics = MakeStatistics();
    Hero* hero = Customer();
    for (float mood : c.moods) hero->HeroExit.Register(mood);
    Step();
    EndTheDay();
    Step();  // the achievement's own channel
    EXPECT_EQ(RecordOf(EventAchievementType::ClientServedGood)._counter, c.counted);
    engine::Destroy(statistics->gameObject());
    engine::Destroy(hero->gameObject());
    Step();
  }
}

TEST_F(StatisticsTest, ATutorialDayEndIsNamedSo) {
  MakeStatistics();
  // The day type is set before the day ends, because the tally's closing message names it.
  IngameProcessController::DayType(DayType::Tutorial);
  EndTheDay();
  EXPECT_TRUE(log.Contains("Day end: Type Day = Tutorial"));
}

TEST_F(StatisticsTest, CreationSavesAndDestructionStopsListening) {
  // Any earlier save is removed first, so finding the key afterwards shows that creating the tally
  // wrote it.
  engine::Prefs::DeleteKey(Game::PlayerDataKey);
  LevelStatistic* statistics = MakeStatistics();
  EXPECT_TRUE(engine::Prefs::HasKey(Game::PlayerDataKey));
  Hero* hero = Customer();

  engine::Destroy(statistics->gameObject());
  Step();
  // The log is cleared after the tally is gone, since its start message from MakeStatistics()
  // would otherwise be found below.
  log.Clear();
  // Each source the tally listened to is raised once: customer, can, start and generator. The
  // money staying at 100 and the silent log show that none of them reaches it.
  hero->HeroPay.Register(12, 3, hero);
  TrashCan::UseTrashCan.Register(2);
  IngameProcessController::StartInit.Register();
  generator->EndDay.Register();
  Step();
  EXPECT_EQ(Game::Player().Money.Coins, 100u);
  EXPECT_FALSE(log.Contains("Payd"));
  EXPECT_FALSE(log.Contains("Start mood scale"));
  EXPECT_FALSE(log.Contains("Day end"));
  EXPECT_TRUE(Live<TextEffect>().empty());
}

TEST_F(StatisticsTest, ASecondStartInitDoesNotDoubleTheCustomersHandlers) {
  LevelStatistic* statistics = MakeStatistics();
  // The start signal comes a second time before the customer appears. If that subscribed the tally
  // twice, the single exit below would be counted as two customers.
  IngameProcessController::StartInit.Register();
  Step();
  Hero* hero = Customer();
  hero->HeroExit.Register(1.f);
  Step();
  EXPECT_EQ(statistics->ClientsCount(), 1);
}

// --- the flying coins ------------------------------------------------------------------------

class CoinsParticleTest : public KitchenTest {
 protected:
  // Builds a day screen whose coin text the tests can read, so they can see when an arriving
  // effect refreshes the counter.
  void SetUp() override {
    KitchenTest::SetUp();
    engine::GameObject* screen = engine::GameObject::Create("DayScreen");
    coinsText = engine::GameObject::Create("Coins", screen)->AddComponent<engine::Text>();
    screen->AddComponent<GameProcessUI>()->_coinsText = coinsText;
  }

  // A flight from (1, 1) to (5, 3): the coins' target relative to the effect is (4, 2).
  CoinsParticle* Launch(bool pay) {
    engine::GameObject* go = engine::GameObject::Create("Coins");
    // The effect stays inactive until its target and kind are set, because it must start with both
    // known.
    go->SetActive(false);
    go->localPosition({1.f, 1.f, 0.f});
    // The burst makes 30 coins, more than either kind of effect shows, so the cut to 20 or 4 can
    // be seen.
    system = AddCoins(go, 30);
    auto* coins = go->AddComponent<CoinsParticle>();
    coins->Point = {5.f, 3.f, 0.f};
    coins->IsPay = pay;
    go->SetActive(true);
    return coins;
  }

  engine::Ref<engine::Text> coinsText;
  // Refers to the particle system of the latest launch. It reads as false once that object is
  // destroyed, which the tests use to see the effect go.
  engine::Ref<engine::ParticleSystem> system;
};

TEST_F(CoinsParticleTest, APaymentShowsTwentyCoinsAChargeFour) {
  for (bool pay : {true, false}) {
    Launch(pay);
    Step(2);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), pay ? 20 : 4);
  }
}

TEST_F(CoinsParticleTest, CoinsHoldASecondThenFlyFadingAndArriveTogether) {
  engine::Ref<CoinsParticle> coins = Launch(true);
  StepSeconds(0.9f);
  for (const engine::Particle& coin : system->GetParticles())
    EXPECT_EQ(coin.position, (engine::Vec3{})) << "no coin moves during the first second";

  // 0.9 + 0.6 = 1.5 seconds since the launch: the first second is the hold, so half a second of
  // flight has passed.
  StepSeconds(0.6f);  // about half of the flight
  const engine::Vec3 target{4.f, 2.f, 0.f};
  int flying = 0;
  for (const engine::Particle& coin : system->GetParticles()) {
    // The path starts at the effect's origin, so the way covered is x over the target's x: a coin
    // at x = 1 has gone a quarter and must be at y = 0.5.
    const float share = coin.position.x / target.x;
    EXPECT_NEAR(coin.position.y, target.y * share, 1e-4f) << "on the line to the counter";
    // Coins do not all set off together; those still at the start have no share of the way to
    // check.
    if (share == 0.f) continue;
    ++flying;
    // Share of the way plus the alpha left make one: the coin fades as it arrives.
    EXPECT_NEAR(share + coin.color.a, 1.f, 0.01f);
    EXPECT_LE(share, 0.6f) << "half the timer left: no coin is past 1 - 0.4 / 1";
    // Red and blue are both 1, although the coins were given a blue of 0, so the flight sets the
    // colour as well as the alpha.
    EXPECT_EQ(coin.color.r, 1.f);
    EXPECT_EQ(coin.color.b, 1.f);
  }
  // Without this the checks in the loop would pass unseen if no coin had set off.
  EXPECT_GT(flying, 0);
  EXPECT_EQ(system->particleCount(), 20) << "no coin dies on the way";
  EXPECT_TRUE(coins);
}

TEST_F(CoinsParticleTest, WhenTheCoinsHaveArrivedTheCounterIsRefreshedAndTheEffectIsGone) {
  engine::Ref<CoinsParticle> coins = Launch(true);
  Step();  // the day screen has shown the coins of the start
  // The money changes after the screen has drawn its text, so 137 can appear only once the counter
  // is refreshed.
  Game::Player().Money.Coins = 137;
  // Still short of 2 seconds, so the effect lives and the text is old. The further 0.2 seconds
  // pass that point, and by then both must have changed.
  StepSeconds(1.85f);
  ASSERT_TRUE(coins);
  EXPECT_NE(coinsText->text, "137");
  StepSeconds(0.2f);
  EXPECT_FALSE(coins);
  EXPECT_FALSE(system);
  EXPECT_EQ(coinsText->text, "137");
}

TEST_F(CoinsParticleTest, WithoutAParticleSystemTheEffectWarnsAndGoes) {
  // The object has no particle system, so there is nothing to fly. The effect must remove itself
  // and name the object's path in the log.
  engine::Ref<CoinsParticle> coins =
      engine::GameObject::Create("Bare")->AddComponent<CoinsParticle>();
  Step();
  EXPECT_FALSE(coins);
  EXPECT_TRUE(log.Contains("CoinsParticle: no particle system on /Bare"));
}

}  // namespace

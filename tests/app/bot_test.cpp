// The balance bot plays café 0's real scene with the pointer: the days it wins, the days a weak
// player loses, the lines it prints, and its command-line options.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "app/bot/BotRun.h"
#include "app/bot/DayReport.h"
#include "app/bot/FirstUse.h"
#include "app/bot/HandTiming.h"
#include "app/lib/CommandLine.h"
#include "app/lib/Startup.h"
#include "data/Game.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "support/HeadlessFixture.h"

namespace {

class BotTest : public HeadlessTest {
 protected:
  // A fresh game at café 0's `level`, played by the bot for `days` days at `skill`.
  std::vector<bot::DayReport> Play(int level, int days, float skill, std::uint32_t seed = 1,
                                   bot::UpgradeStrategy upgrades = bot::UpgradeStrategy::Greedy) {
    engine::Reset();
    engine::Resources::SetRoot(CAFE_ASSETS_DIR);
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    engine::Random::Seed(seed);
    app::AddStartupHooks();
    engine::Engine::Boot(app::kStartScene);
    Game::Player().Restaurants.at(0).Level = level;
    std::vector<bot::DayReport> reports;
    bot::BotOptions options;
    options.days = days;
    options.skill = skill;
    options.restaurant = 0;
    options.upgrades = upgrades;
    const bot::BotResult result =
        bot::PlayDays(options, [&](const bot::DayReport& day) { reports.push_back(day); });
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.daysPlayed, days);
    return reports;
  }

  // Adds up the whole run: days that lost 0, 2 and 1 customers give 3.
  static int Lost(const std::vector<bot::DayReport>& days) {
    int lost = 0;
    for (const auto& day : days) lost += day.lost;
    return lost;
  }
  static int Served(const std::vector<bot::DayReport>& days) {
    int served = 0;
    for (const auto& day : days) served += day.served;
    return served;
  }
};

TEST_F(BotTest, AtFullSkillWinsTheFirstOrdinaryDaysWithoutLosingACustomer) {
  const auto days = Play(1, 2, 1.f);
  // Fatal on purpose: the checks below index days[0] and days[1].
  ASSERT_EQ(days.size(), 2u);
  for (std::size_t i = 0; i < days.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(days[i].restaurant, 0);
    EXPECT_EQ(days[i].lost, 0);
    EXPECT_GT(days[i].served, 3);
    EXPECT_GT(days[i].coins, 0);
    // A report holds the level after its day. Starting from level 1, the two wins report 2 and 3,
    // and 3 is also the level left in the player's data.
    EXPECT_EQ(days[i].level, 2 + static_cast<int>(i)) << "a day won raises the level";
    EXPECT_EQ(days[i].pow, 0);
  }
  EXPECT_EQ(days[1].day, days[0].day + 1);
  EXPECT_EQ(Game::Player().Restaurants.at(0).Level, 3);
}

TEST_F(BotTest, ANewPlayerFollowsTheHandThroughTheFirstDayAndEveryLesson) {
  // Created before Play so that it captures the messages of the whole run.
  engine::LogCapture log;
  // The lesson day leaves the level at 0; the dessert arrives at level 9, on the eleventh day.
  const auto days = Play(0, 11, 1.f);
  ASSERT_EQ(days.size(), 11u);
  // Exactly one of each message shows that the lesson ran and did not start again on a later day.
  EXPECT_EQ(log.Count("!TutoralDay!"), 1);
  EXPECT_EQ(log.Count("!TutorialType.ExtraFilling!"), 1);
  EXPECT_EQ(log.Count("!TutorialType.Mixer!"), 1);
  EXPECT_EQ(log.Count("!TutorialType.Dessert!"), 1);
  EXPECT_FALSE(log.Contains("TutorialDay:")) << "no lesson was skipped";
  EXPECT_EQ(Lost(days), 0);
  EXPECT_EQ(days[0].served, 1) << "the first day is the lesson's one customer";
  const auto& cafe = Game::Player().Restaurants.at(0);
  EXPECT_TRUE(cafe.TutorialDay);
  // Eleven days give ten level rises, because the first day leaves the level at 0.
  EXPECT_EQ(cafe.Level, 10);
  const auto& taught = Game::Player().Tutorial;
  EXPECT_TRUE(taught.TutorialFoodTypeExist(FoodType::ExtraFilling));
  // The mixer lesson is recorded by its ingredient, unlike the two lessons checked by food type.
  EXPECT_TRUE(taught.TutorialFoodExist(Ingredient::Cup));
  EXPECT_TRUE(taught.TutorialFoodTypeExist(FoodType::Dessert));
}

// The late levels: five-part burgers, the mixer, the visitors. A practised player still loses no
// customer (a griddle unit still points at the meat it cooked after the meat has gone on to a
// plate; a bot that took that for meat on the griddle waited for it forever).
TEST_F(BotTest, AtFullSkillLosesNoCustomerOnTheLateLevels) {
  for (const int level : {23, 30}) {
    SCOPED_TRACE(level);
    const auto days = Play(level, 6, 1.f);
    EXPECT_EQ(Lost(days), 0);
    EXPECT_EQ(days.back().level, level + 6);
  }
}

// A crowded day (customers close together, two-dish orders, the cheese new): a first-time
// player's slow hand and its mistakes cost customers a practised player keeps.
TEST_F(BotTest, ANoviceLosesCustomersOnACrowdedDayWhereAnExpertLosesNone) {
  const auto expert = Play(8, 2, 1.f);
  const auto novice = Play(8, 2, 0.f);
  EXPECT_EQ(Lost(expert), 0);
  EXPECT_GT(Lost(novice), 0);
  EXPECT_LT(Served(novice), Served(expert));
  EXPECT_LT(novice.back().level, expert.back().level);
}

// The first ordinary days: a first-time player, who still has to find the crates and the
// machines, loses a customer on some of them (over ten seeds) but wins most; a practised one
// loses none.
TEST_F(BotTest, ANoviceLearningTheKitchenLosesACustomerOnSomeFirstDaysButWinsMost) {
  int noviceLost = 0, noviceWon = 0, days = 0;
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    int level = 1;
    for (const auto& day : Play(level, 3, 0.f, seed)) {
      noviceLost += day.lost;
      noviceWon += day.level > level;
      level = day.level;
      ++days;
    }
    EXPECT_EQ(Lost(Play(1, 3, 1.f, seed)), 0);
  }
  EXPECT_GT(noviceLost, 0);
  EXPECT_GE(noviceWon * 10, days * 7) << noviceWon << " of " << days << " days won";
}

// From the middle levels the special visitors come: a careful player deals with each one (feeds
// the bum and the cat, taps the bird and the spider away); a careless one lets some of them be.
TEST_F(BotTest, AtFullSkillDealsWithEveryVisitorAndCarelesslyNot) {
  const auto total = [](const std::vector<bot::DayReport>& days) {
    bot::VisitorTally sum;
    for (const auto& day : days)
      for (std::size_t kind = 0; kind < sum.kinds.size(); ++kind) {
        sum.kinds[kind].seen += day.visitors.kinds[kind].seen;
        sum.kinds[kind].dealt += day.visitors.kinds[kind].dealt;
      }
    return sum;
  };
  const auto share = [](const bot::VisitorTally& tally) {
    int seen = 0, dealt = 0;
    for (const auto& kind : tally.kinds) {
      seen += kind.seen;
      dealt += kind.dealt;
    }
    EXPECT_GT(seen, 0);
    return seen > 0 ? static_cast<float>(dealt) / static_cast<float>(seen) : 0.f;
  };
  // With a person's hand speed even the expert is now and then too late for a spider or a bird.
  const bot::VisitorTally careful = total(Play(40, 3, 1.f));
  for (std::size_t kind = 0; kind < careful.kinds.size(); ++kind) {
    SCOPED_TRACE(kind);
    EXPECT_GT(careful.kinds[kind].seen, 0);
    EXPECT_GE(careful.kinds[kind].dealt * 3, careful.kinds[kind].seen) << "most of them dealt with";
  }
  const float carefulShare = share(careful);
  EXPECT_GE(carefulShare, 0.8f);
  EXPECT_LT(share(total(Play(40, 3, 0.2f))), carefulShare);
}

// Half skill is used here, between the two extremes played by the other tests. Comparing the JSON
// lines compares all eight fields at once.
TEST_F(BotTest, TheSameSeedPlaysTheSameDays) {
  const auto first = Play(1, 1, 0.5f, 7);
  const auto second = Play(1, 1, 0.5f, 7);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(bot::ToJsonLine(first[0]), bot::ToJsonLine(second[0]));
}

TEST_F(BotTest, EachDayIsOneJsonLineWithItsFields) {
  const auto days = Play(1, 1, 1.f);
  ASSERT_EQ(days.size(), 1u);
  const std::string line = bot::ToJsonLine(days[0]);
  EXPECT_EQ(line.find('\n'), std::string::npos);
  const auto parsed = nlohmann::ordered_json::parse(line);
  std::vector<std::string> keys;
  for (const auto& [key, value] : parsed.items()) keys.push_back(key);
  // A fresh player's first menu visit offers the daily gift, which the bot collects; after the
  // day its coins buy the cheapest upgrade on offer.
  EXPECT_THAT(keys, ::testing::ElementsAre("restaurant", "day", "level", "coins", "tips", "served",
                                           "lost", "pow", "visitors", "gift", "upgrades"));
  EXPECT_EQ(parsed["gift"], (nlohmann::ordered_json{{"coins", 50}, {"crystals", 0}}));
  EXPECT_EQ(parsed["upgrades"],
            nlohmann::ordered_json::parse(R"([{"item": "Bun", "level": 1, "coins": 100, "crystals": 0}])"));
  EXPECT_EQ(parsed["day"], days[0].day);
  EXPECT_EQ(parsed["level"], days[0].level);
  EXPECT_EQ(parsed["coins"], days[0].coins);
  EXPECT_EQ(parsed["tips"], days[0].tips);
  EXPECT_EQ(parsed["served"], days[0].served);
  EXPECT_EQ(parsed["lost"], days[0].lost);
  EXPECT_EQ(parsed["pow"], days[0].pow);
  EXPECT_EQ(parsed["visitors"], days[0].visitors.ToJson());
}

TEST_F(BotTest, BetweenDaysTheGreedyBotBuysUpgradesAndBothCollectRewards) {
  const auto greedy = Play(1, 8, 1.f);
  const RestaurantData greedyCafe = Game::Player().Restaurants.at(0);
  const auto none = Play(1, 8, 1.f, 1, bot::UpgradeStrategy::None);
  const RestaurantData plainCafe = Game::Player().Restaurants.at(0);

  int bought = 0;
  for (const auto& day : greedy)
    for (const auto& upgrade : day.upgrades) {
      ++bought;
      EXPECT_GE(greedyCafe.Levels.Get(upgrade.item, -1), upgrade.level) << upgrade.item;
      EXPECT_GT(upgrade.price.Coins, 0u);
    }
  EXPECT_GE(bought, 2);
  for (const auto& [key, level] : plainCafe.Levels) EXPECT_EQ(level, 0) << key;
  for (const auto& day : none) EXPECT_TRUE(day.upgrades.empty());

  const auto collected = [](const std::vector<bot::DayReport>& days) {
    uint32_t crystals = 0;
    for (const auto& day : days) crystals += day.rewards.Crystals;
    return crystals;
  };
  EXPECT_GT(collected(greedy), 0u) << "three good days in a row pay a crystal";
  EXPECT_GT(collected(none), 0u) << "the bot that buys nothing collects its rewards as well";
  for (const AchievementDate& record : greedyCafe.Achievements) EXPECT_EQ(record._countDo, 0) << "nothing left waiting";
}

TEST(BotReport, WhatTheBotDidAfterTheDayFollowsTheDay) {
  bot::DayReport report;
  report.day = 4;
  report.upgrades = {{"Bun", 2, {250, 0}}, {"Griddle", 1, {150, 1}}};
  report.rewards = {100, 2};
  report.banners = 1;
  EXPECT_EQ(bot::ToJsonLine(report),
            R"({"restaurant":0,"day":4,"level":0,"coins":0,"tips":0,"served":0,"lost":0,"pow":0,)"
            R"("visitors":{"bum":{"seen":0,"dealt":0},"cat":{"seen":0,"dealt":0},"bird":{"seen":0,"dealt":0},)"
            R"("spider":{"seen":0,"dealt":0}},)"
            R"("upgrades":[{"item":"Bun","level":2,"coins":250,"crystals":0},{"item":"Griddle","level":1,"coins":150,"crystals":1}],)"
            R"("rewards":{"coins":100,"crystals":2,"banners":1}})");
}

TEST_F(BotTest, ACafeTheGameLacksIsRefusedBeforeAnyDay) {
  engine::Resources::SetRoot(CAFE_ASSETS_DIR);
  app::AddStartupHooks();
  engine::Engine::Boot(app::kStartScene);
  bot::BotOptions options;
  options.restaurant = 7;
  int days = 0;
  const bot::BotResult result = bot::PlayDays(options, [&](const bot::DayReport&) { ++days; });
  EXPECT_EQ(result.error, "bot: there is no restaurant 7 (the game has 5)");
  EXPECT_EQ(result.daysPlayed, 0);
  EXPECT_EQ(days, 0);
  EXPECT_EQ(Game::IndexLastRestaurant(), 0) << "the saved choice of café is kept";
}

// --- the hand's timing --------------------------------------------------------------------------

// A gesture: the reaction, the hand onto the thing (from `distance` away) and the carry to a drop
// as far again; targets 80 px wide.
int GestureFrames(const bot::HandTiming& hand, float distance) {
  return hand.ReactionFrames() + 2 * hand.MoveFrames(distance, 80.f);
}

TEST(HandTiming, ANoviceIsSlowerThanAnExpertAndBothSlowDownWithTheDistance) {
  const bot::HandTiming novice(0.f), middle(0.5f), expert(1.f);
  EXPECT_EQ(expert.ReactionFrames(), 4);
  EXPECT_EQ(novice.ReactionFrames(), 54) << "0.9 s";
  struct Case {
    float distance;      // pixels
    float expertMove;    // seconds: 0.1 + 0.15 * log2(distance / 80 + 1)
  };
  const Case cases[] = {{0.f, 0.1f}, {80.f, 0.25f}, {240.f, 0.4f}, {560.f, 0.55f}, {1200.f, 0.1f + 0.15f * 4.f}};
  int previousNovice = 0, previousExpert = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    EXPECT_NEAR(expert.MoveSeconds(c.distance, 80.f), c.expertMove, 1e-5);
    EXPECT_NEAR(novice.MoveSeconds(c.distance, 80.f), 2.f * c.expertMove, 1e-5);
    const int noviceFrames = GestureFrames(novice, c.distance);
    const int expertFrames = GestureFrames(expert, c.distance);
    EXPECT_GT(noviceFrames, GestureFrames(middle, c.distance));
    EXPECT_GT(GestureFrames(middle, c.distance), expertFrames);
    EXPECT_GT(noviceFrames, previousNovice) << "farther takes longer";
    EXPECT_GT(expertFrames, previousExpert) << "farther takes longer";
    previousNovice = noviceFrames;
    previousExpert = expertFrames;
  }
}

TEST(HandTiming, ASmallTargetTakesLongerThanAWideOneAndNoMoveIsInstant) {
  const bot::HandTiming hand(1.f);
  EXPECT_GT(hand.MoveSeconds(400.f, 20.f), hand.MoveSeconds(400.f, 200.f));
  EXPECT_FLOAT_EQ(hand.MoveSeconds(400.f, 0.f), hand.MoveSeconds(400.f, bot::HandTiming::kSmallestWidth))
      << "a target without a width is the smallest";
  EXPECT_EQ(hand.MoveFrames(0.f, 80.f), 6) << "a tap where the hand is still takes a's 0.1 s";
}

// The search before using a thing: by skill, the seconds of its uses 1 to 8 in a run.
TEST(FirstUse, TheSearchFallsWithUseAndAPractisedPlayerNeedsNone) {
  struct Case {
    float skill;
    float seconds[8];  // 3 s / sqrt(n) at skill 0, none from the seventh use on
  };
  const Case cases[] = {
      {0.f, {3.f, 2.12132f, 1.73205f, 1.5f, 1.34164f, 1.22474f, 0.f, 0.f}},
      {0.5f, {1.5f, 1.06066f, 0.86603f, 0.75f, 0.67082f, 0.61237f, 0.f, 0.f}},
      {1.f, {0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    const bot::FirstUse first(c.skill);
    for (int use = 1; use <= 8; ++use) {
      SCOPED_TRACE(use);
      EXPECT_NEAR(first.SearchSeconds(use), c.seconds[use - 1], 1e-4);
    }
  }
}

TEST(FirstUse, EachKindIsLearntOnItsOwn) {
  using bot::FirstUse;
  const FirstUse::Kind bun = FirstUse::Crate(Ingredient::Bun);
  const FirstUse::Kind griddle{FirstUse::Station::Griddle};
  FirstUse novice(0.f);
  EXPECT_EQ(novice.Use(bun), 180) << "3 s";
  EXPECT_EQ(novice.Use(bun), 127);
  EXPECT_EQ(novice.Use(FirstUse::Crate(Ingredient::Tomato)), 180) << "a new crate is searched for";
  EXPECT_EQ(novice.Use(griddle), 180);
  const int frames[] = {104, 90, 80, 73, 0, 0};  // the bun's uses 3 to 8
  for (int expected : frames) EXPECT_EQ(novice.Use(bun), expected);
  EXPECT_EQ(novice.Use(griddle), 127) << "the bun's practice does not teach the griddle";
  FirstUse expert(1.f);
  EXPECT_EQ(expert.Use(griddle), 0);
  EXPECT_EQ(expert.Use(bun), 0);
}

TEST(BotReport, NegativeExponentAndLargeTipsKeepTheirValues) {
  bot::DayReport report;
  report.restaurant = 3;
  report.day = 12;
  report.level = 9;
  report.coins = 1234;
  report.tips = 4000000000u;
  report.served = 8;
  report.lost = 2;
  report.pow = -3;
  report.visitors[bot::VisitorKind::Cat] = {2, 1};
  report.visitors[bot::VisitorKind::Spider] = {3, 0};
  EXPECT_EQ(bot::ToJsonLine(report),
            R"({"restaurant":3,"day":12,"level":9,"coins":1234,"tips":4000000000,"served":8,"lost":2,"pow":-3,)"
            R"("visitors":{"bum":{"seen":0,"dealt":0},"cat":{"seen":2,"dealt":1},)"
            R"("bird":{"seen":0,"dealt":0},"spider":{"seen":3,"dealt":0}}})");
}

// --- the command line ----------------------------------------------------------------------------

TEST(BotCommandLine, ReadsTheBotsOptions) {
  app::Options options;
  std::string error;
  ASSERT_TRUE(app::ParseCommandLine({"--headless", "--bot", "--days", "100", "--restaurant", "2",
                                     "--skill", "0.25"},
                                    options, error))
      << error;
  EXPECT_TRUE(options.bot);
  EXPECT_EQ(options.botDays, 100);
  EXPECT_EQ(options.botRestaurant, 2);
  EXPECT_FLOAT_EQ(options.botSkill, 0.25f);
  EXPECT_EQ(options.botUpgrades, "greedy") << "the default";
  ASSERT_TRUE(app::ParseCommandLine({"--headless", "--bot", "--upgrades", "none"}, options, error)) << error;
  EXPECT_EQ(options.botUpgrades, "none");
  EXPECT_EQ(bot::StrategyNamed(options.botUpgrades), bot::UpgradeStrategy::None);
}

struct BadBotLine {
  std::vector<std::string> args;
  const char* message;
};

TEST(BotCommandLine, RefusesBadOptionsWithAMessage) {
  const BadBotLine cases[] = {
      {{"--bot", "--days", "2"}, "--bot plays headless: add --headless"},
      {{"--headless", "--bot", "--days", "0"}, "--days needs a whole number >= 1, not \"0\""},
      {{"--headless", "--bot", "--restaurant", "-1"}, "--restaurant needs a whole number >= 0, not \"-1\""},
      {{"--headless", "--bot", "--skill", "1.5"}, "--skill needs a number from 0 to 1, not \"1.5\""},
      {{"--headless", "--bot", "--skill", "nan"}, "--skill needs a number from 0 to 1, not \"nan\""},
      {{"--headless", "--bot", "--frames", "10"}, "--frames cannot go with --bot"},
      {{"--headless", "--bot", "--days"}, "--days needs a value"},
      {{"--headless", "--bot", "--upgrades", "cheapest"}, "--upgrades needs none or greedy, not \"cheapest\""},
  };
  for (const BadBotLine& c : cases) {
    app::Options options;
    std::string error;
    EXPECT_FALSE(app::ParseCommandLine(c.args, options, error)) << c.message;
    EXPECT_EQ(error, c.message);
  }
}

}  // namespace

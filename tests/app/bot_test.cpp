// The balance bot plays café 0's real scene with the pointer: the days it wins, the days a weak
// player loses, the lines it prints, and its command-line options.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "app/bot/BotRun.h"
#include "app/bot/DayReport.h"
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
  ASSERT_EQ(days.size(), 2u);
  for (std::size_t i = 0; i < days.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(days[i].restaurant, 0);
    EXPECT_EQ(days[i].lost, 0);
    EXPECT_GT(days[i].served, 3);
    EXPECT_GT(days[i].coins, 0);
    EXPECT_EQ(days[i].level, 2 + static_cast<int>(i)) << "a day won raises the level";
    EXPECT_EQ(days[i].pow, 0);
  }
  EXPECT_EQ(days[1].day, days[0].day + 1);
  EXPECT_EQ(Game::Player().Restaurants.at(0).Level, 3);
}

TEST_F(BotTest, ANewPlayerFollowsTheHandThroughTheFirstDayAndEveryLesson) {
  engine::LogCapture log;
  // The lesson day leaves the level at 0; the dessert arrives at level 9, on the eleventh day.
  const auto days = Play(0, 11, 1.f);
  ASSERT_EQ(days.size(), 11u);
  EXPECT_EQ(log.Count("!TutoralDay!"), 1);
  EXPECT_EQ(log.Count("!TutorialType.ExtraFilling!"), 1);
  EXPECT_EQ(log.Count("!TutorialType.Mixer!"), 1);
  EXPECT_EQ(log.Count("!TutorialType.Dessert!"), 1);
  EXPECT_FALSE(log.Contains("TutorialDay:")) << "no lesson was skipped";
  EXPECT_EQ(Lost(days), 0);
  EXPECT_EQ(days[0].served, 1) << "the first day is the lesson's one customer";
  const auto& cafe = Game::Player().Restaurants.at(0);
  EXPECT_TRUE(cafe.TutorialDay);
  EXPECT_EQ(cafe.Level, 10);
  const auto& taught = Game::Player().Tutorial;
  EXPECT_TRUE(taught.TutorialFoodTypeExist(FoodType::ExtraFilling));
  EXPECT_TRUE(taught.TutorialFoodExist(Ingredient::Cup));
  EXPECT_TRUE(taught.TutorialFoodTypeExist(FoodType::Dessert));
}

TEST_F(BotTest, AWeakPlayerServesFewerAndLosesMore) {
  const auto strong = Play(1, 4, 1.f);
  const auto weak = Play(1, 4, 0.f);
  EXPECT_EQ(Lost(strong), 0);
  EXPECT_GT(Lost(weak), Lost(strong));
  EXPECT_LT(Served(weak), Served(strong));
  EXPECT_LT(weak.back().level, strong.back().level);
}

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
                                           "lost", "pow", "gift", "upgrades"));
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
  EXPECT_EQ(collected(greedy), collected(none));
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
  EXPECT_EQ(bot::ToJsonLine(report),
            R"({"restaurant":3,"day":12,"level":9,"coins":1234,"tips":4000000000,"served":8,"lost":2,"pow":-3})");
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

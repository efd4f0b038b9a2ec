// The state dump in the real café: the day's type and phase, the achievement events the café's
// controller delivers (through a restart of the game as well) and the sounds of the scene.
#include <gmock/gmock.h>

#include "app/scenario/LogHistory.h"
#include "app/scenario/StateDump.h"
#include "day/IngameProcessController.h"
#include "data/achievements/AchievementController.h"
#include "support/RealCafeFixture.h"

namespace {

using Json = nlohmann::ordered_json;

class CafeDumpTest : public RealCafeTest {
 protected:
  app::scenario::LogHistory history;
  app::scenario::StateDump dump{history, "", [] { return Json::object(); }};
};

TEST_F(CafeDumpTest, HoldsTheDayAndTheAchievementEventsDelivered) {
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run == 0 ? "a new player" : "after a restart, the day after the first");
    if (run > 0) {
      engine::Reset();
      SetUp();
      prepare = [](RestaurantData& cafe) {
        cafe.Level = 1;
        cafe.DayNumber = 1;
        cafe.TutorialDay = true;
      };
    }
    Boot(kWide);
    Step();
    // A new player's first day is the lesson (type 1), the next an ordinary one; both wait in
    // their start window (phase 0).
    EXPECT_EQ(dump.Take()["day"].dump(), run == 0 ? R"({"type":1,"phase":0})" : R"({"type":0,"phase":0})");

    AchievementController* controller = AchievementController::Instate();
    ASSERT_NE(controller, nullptr);
    ASSERT_FALSE(controller->Events.empty());
    const EventAchievementType type = controller->Events.begin()->first;
    controller->Register(type);
    controller->Register(type);
    Step();
    const Json expected = {{"event", static_cast<int>(type)}, {"name", std::string(EnumName(type))}};
    EXPECT_EQ(dump.Take()["achievements"], Json::array({expected, expected}));
    EXPECT_EQ(dump.Take()["achievements"], Json::array());
  }
}

TEST_F(CafeDumpTest, HoldsTheSoundsTheSceneStarted) {
  Boot(kWide);
  StepSeconds(1.f);
  const Json sounds = dump.Take()["sounds"];
  ASSERT_FALSE(sounds.empty());
  for (const Json& sound : sounds) {
    EXPECT_TRUE(sound["clip"].is_string() && !sound["clip"].get<std::string>().empty()) << sound;
    EXPECT_TRUE(sound["object"].is_string() && !sound["object"].get<std::string>().empty()) << sound;
  }
}

}  // namespace

// The state dump: time, scene, progress, preferences, the log since the previous dump and every
// object by PATH with its components' fields.
#include <gmock/gmock.h>

#include <fstream>

#include "platform/FileText.h"
#include "platform/AnalyticsService.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "scenario_fixture.h"

namespace {

using Json = nlohmann::ordered_json;

// Each test runs a short JSON scenario on the fixture's scene with Run, then compares the JSON
// that dump->Take() returns. Most comparisons use the dumped text, so the order of keys counts as
// much as their values. Time, preferences and objects describe the moment of the call, while log,
// sounds and analytics hold what came since the previous Take, so an extra Take inside a test
// would change what the next one sees. The last test goes through a dump step and reads the file
// it writes.
TEST_F(ScenarioTest, TheDumpHoldsTheWholeState) {
  ASSERT_FALSE(Run(R"({"clock": "2026-12-23T09:00:00", "prefs": {"Coins": 7, "Name": "Ann"}, "steps": [{"frames": 2}]})"));
  // Two probes on one object, only the first labelled, so the keys checked at the end show which
  // is which.
  engine::GameObject::Find("Board")->AddComponent<ScenarioProbe>()->label = "second";
  engine::GameObject::Find("Board")->AddComponent<ScenarioProbe>();
  const Json state = dump->Take();

  std::vector<std::string> keys;
  for (const auto& [key, value] : state.items()) keys.push_back(key);
  EXPECT_THAT(keys, ::testing::ElementsAre("frame", "time", "unscaledTime", "timeScale", "clock", "scene", "player",
                                           "prefs", "day", "log", "sounds", "achievements", "analytics", "objects"));
  EXPECT_EQ(state["frame"], 2);
  // Two frames of 1/60 s make 2/60, about 0.0333; both clocks agree because timeScale is 1.
  EXPECT_FLOAT_EQ(state["time"].get<float>(), 2.f / 60.f);
  EXPECT_FLOAT_EQ(state["unscaledTime"].get<float>(), 2.f / 60.f);
  EXPECT_EQ(state["timeScale"], 1.0);
  EXPECT_EQ(state["clock"], "2026-12-23T09:00:00");
  EXPECT_EQ(state["player"].dump(), R"({"Money":{"Coins":7}})");
  EXPECT_EQ(state["prefs"].dump(), R"({"Coins":7,"Name":"Ann"})");

  std::vector<std::string> paths;
  for (const auto& [path, object] : state["objects"].items()) paths.push_back(path);
  // A parent comes before its children. Only the two children sharing a name get an index, and the
  // inactive and off-screen ones are listed too.
  EXPECT_THAT(paths, ::testing::ElementsAre("Main Camera", "Button", "Board", "Board/Slot:0", "Board/Slot:1",
                                            "Board/Hidden", "Board/Far", "Menu", "Menu/Play"));
  // The speed is the float sum of two 1/60 frame times, so changing the number of frames above
  // changes this text.
  EXPECT_EQ(state["objects"]["Button"].dump(),
            R"({"active":true,"position":[2.0,1.0,0.0],"scale":[2.0,2.0,1.0],)"
            R"("components":{"BoxCollider2D":{"enabled":true,"size":[1.0,1.0],)"
            R"("offset":[0.5,0.0]},"ScenarioProbe":{"enabled":true,"count":3,"speed":0.033333335,"label":""}}})");
  EXPECT_EQ(state["objects"]["Board/Slot:1"]["position"].dump(), "[1.0,-2.0,0.0]");
  EXPECT_EQ(state["objects"]["Board/Hidden"]["active"], false);
  const Json& board = state["objects"]["Board"]["components"];
  EXPECT_EQ(board["ScenarioProbe"]["label"], "second");
  EXPECT_EQ(board["ScenarioProbe:1"]["label"], "") << "a type held twice is told apart";
}

TEST_F(ScenarioTest, EachDumpHasTheLogLinesSinceTheLastOne) {
  ASSERT_FALSE(Run(R"({"steps": []})"));
  engine::Log::Message("one");
  engine::Log::Error("two");
  EXPECT_EQ(dump->Take()["log"].dump(), R"([{"level":"message","text":"one"},{"level":"error","text":"two"}])");
  engine::Log::Warning("three");
  // The first Take handed over "one" and "two", so only the warning is left; after that the log is
  // an empty list, not a missing key.
  EXPECT_EQ(dump->Take()["log"].dump(), R"([{"level":"warning","text":"three"}])");
  EXPECT_EQ(dump->Take()["log"].dump(), "[]");
}

TEST_F(ScenarioTest, EachDumpHasTheSoundsAndAnalyticsEventsSinceTheLastOne) {
  ASSERT_FALSE(Run(R"({"steps": []})"));
  auto ding = std::make_shared<engine::AudioClip>();
  ding->name = "ding";
  ding->length = 0.5f;
  // Child 1 is the second "Slot", hence the path Board/Slot:1 below.
  auto* source = engine::GameObject::Find("Board")->GetChild(1)->AddComponent<engine::AudioSource>();
  source->clip = ding;
  // Play reports the source's loop flag, while PlayOneShot reports loop false on the same looping
  // source.
  source->loop = true;
  source->Play();
  source->PlayOneShot(ding);
  engine::AnalyticsService::Send("Level complete", {{"Level0", 3}});
  engine::AnalyticsService::Send("LevCompl_0_3");

  const Json first = dump->Take();
  EXPECT_EQ(first["sounds"].dump(),
            R"([{"clip":"ding","object":"Board/Slot:1","loop":true,"oneShot":false},)"
            R"({"clip":"ding","object":"Board/Slot:1","loop":false,"oneShot":true}])");
  EXPECT_EQ(first["analytics"].dump(),
            R"([{"name":"Level complete","values":{"Level0":3}},{"name":"LevCompl_0_3","values":{}}])");
  // Sending an event also writes a log line, with the values in brackets after the name.
  EXPECT_TRUE(log.Contains("Analytics: Level complete (Level0 = 3)"));

  source->PlayOneShot(ding);
  const Json second = dump->Take();
  EXPECT_EQ(second["sounds"].size(), 1u);
  EXPECT_EQ(second["analytics"].dump(), "[]");
}

TEST_F(ScenarioTest, TheDumpStepWritesItsFile) {
  const auto file = dir_ / "state.json";
  // One more frame follows the dump, so the frame number 1 in the file shows it was written at its
  // own step and not at the end of the run.
  ASSERT_FALSE(Run(R"({"steps": [{"frames": 1}, {"dump": ")" + file.string() + R"("}, {"frames": 1}]})"));
  const auto text = engine::ReadFileText(file);
  ASSERT_TRUE(text);
  const Json written = Json::parse(*text);
  EXPECT_EQ(written["frame"], 1);
  EXPECT_TRUE(written["objects"].contains("Menu/Play"));

  engine::Reset();
  // The parent folder does not exist and the step does not create it: the run fails with the
  // step's index, its kind and the file.
  const auto nowhere = dir_ / "no such folder" / "state.json";
  const auto failure = Run(R"({"steps": [{"dump": ")" + nowhere.string() + R"("}]})");
  ASSERT_TRUE(failure);
  EXPECT_EQ(app::scenario::FailureLine(*failure), "scenario: step 0 (dump): cannot write the dump " + nowhere.string());
}

}  // namespace

/*
 * Builds the test scene and drives scenarios through it. Run parses a text, sets up the history,
 * the dump and the runner in that order, starts the game process, whose start function builds the
 * scene, and plays the steps. The objects stay in the fixture afterwards, so a test can inspect
 * the probes, take further dumps or read the counters. Reusing the engine for a second Run in one
 * test calls for a reset in between, because BuildScene adds its objects without clearing earlier
 * ones.
 */
#include "scenario_fixture.h"

#include "app/scenario/ScenarioReader.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// Registering the fields makes them reachable by name for conditions and dumps, and their order
// here is the order in the dump. `frames` and `events` are left out, so they can be read from C++
// only.
ENGINE_COMPONENT(ScenarioProbe) {
  type.Field("count", &ScenarioProbe::count)
      .Field("speed", &ScenarioProbe::speed)
      .Field("label", &ScenarioProbe::label);
}

void ScenarioProbe::Update() {
  speed += engine::Time::unscaledDeltaTime();
  frames.push_back({engine::Input::pointerPosition(), engine::Input::pointerPressed(),
                    engine::Input::touchCount(), engine::Time::unscaledDeltaTime()});
}

void ScenarioTest::SetUp() {
  HeadlessTest::SetUp();
  // The folder carries the test's name, so tests with different names do not share files. It is
  // emptied first in case an earlier run ended before TearDown.
  dir_ = std::filesystem::path(::testing::TempDir()) /
         (std::string("scenario_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
}

void ScenarioTest::TearDown() {
  // Reverse order of creation: the runner was given the dump and the history, and the dump was
  // given the history, so users go before what they use.
  runner.reset();
  dump.reset();
  history.reset();
  HeadlessTest::TearDown();
  std::filesystem::remove_all(dir_);
}

void ScenarioTest::BuildScene() {
  auto* camera = engine::GameObject::Create("Main Camera");
  camera->tag("MainCamera");
  camera->localPosition({0.f, 0.f, -10.f});
  camera->AddComponent<engine::Camera>();

  auto* button = engine::GameObject::Create("Button");
  button->localPosition({2.f, 1.f, 0.f});
  button->localScale({2.f, 2.f, 1.f});
  // The size is left at its default of 1x1; the object's scale of 2 doubles both the size and the
  // offset in the world.
  auto* box = button->AddComponent<engine::BoxCollider2D>();
  box->offset = {0.5f, 0.f};
  button->AddComponent<ScenarioProbe>()->count = 3;

  auto* board = engine::GameObject::Create("Board");
  engine::GameObject::Create("Slot", board)->localPosition({-1.f, 0.f, 0.f});
  engine::GameObject::Create("Slot", board)->localPosition({1.f, -2.f, 0.f});
  engine::GameObject::Create("Hidden", board)->SetActive(false);
  engine::GameObject::Create("Far", board)->localPosition({100.f, 0.f, 0.f});

  auto* menu = engine::GameObject::Create("Menu");
  menu->AddComponent<engine::Canvas>();
  auto* play = engine::GameObject::Create("Play", menu);
  play->AddComponent<engine::RectTransform>()->sizeDelta = {200.f, 100.f};
  play->AddComponent<engine::Image>();
  play->AddComponent<ScenarioProbe>();
}

std::optional<app::scenario::Failure> ScenarioTest::Run(const std::string& text) {
  std::string error;
  // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to return
  // one.
  EXPECT_TRUE(app::scenario::ReadScenarioText(text, scenario, error)) << error;
  history.emplace();
  app::scenario::GameProcess process{
      [this] {
        // Counted in the callback itself, so a start made by the runner during the steps is
        // counted as well.
        ++starts;
        BuildScene();
      },
      [this] {
        ++quits;
        return engine::Prefs::Save();
      },
      [] { return nlohmann::ordered_json{{"Money", {{"Coins", engine::Prefs::GetInt("Coins")}}}}; }};
  dump.emplace(*history, prefsFile(), process.player);
  runner.emplace(scenario, process, *dump, *history);
  app::scenario::RunSettings settings;
  settings.prefsFile = prefsFile();
  // A scenario without a seed gets 1, which keeps such runs repeatable.
  settings.seed = scenario.seed.value_or(1);
  runner->Start(settings);
  return runner->RunSteps();
}

ScenarioProbe* ScenarioTest::Probe(const char* path) {
  engine::GameObject* object = engine::GameObject::Find(path);
  // Null stands for a missing object as well as for an object without a probe.
  return object ? object->GetComponent<ScenarioProbe>() : nullptr;
}

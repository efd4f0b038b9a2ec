#pragma once
// A small scene built in code for the scenario runner's tests, a probe component that notes what
// reaches it, and the runner set up as the program sets it up (store in a file of the test's
// own, a game process that builds the scene).
//
// The scene, on a 1280x720 screen with the camera at the origin (orthographic size 5, so one
// world unit is 72 pixels and world (0, 0) is pixel (640, 360)):
//   Main Camera
//   Button      at (2, 1), scale 2, a 1x1 collider offset by (0.5, 0): its centre is world (3, 1),
//               pixel (856, 288); a ScenarioProbe (count 3)
//   Board       children "Slot", "Slot", "Hidden" (inactive), "Far" (at x 100: off the screen)
//   Menu        a canvas; its child Play is a 200x100 image at the centre, with a ScenarioProbe
// A probe's `speed` adds up the unscaled frame times it has seen.
#include <optional>
#include <string>
#include <vector>

#include "app/scenario/ScenarioRunner.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "support/HeadlessFixture.h"

class ScenarioProbe : public engine::Component {
 public:
  int count = 0;
  float speed = 0.f;
  std::string label;

  struct Frame {
    engine::Vec2 pointer;
    bool pressed = false;
    int touches = 0;
    float dt = 0.f;
  };
  // Seen by Update, one a frame.
  std::vector<Frame> frames;
  // "down", "click", "focus 0", "pause 1", in order.
  std::vector<std::string> events;

 protected:
  void Update() override;
  void OnPointerDown() override { events.push_back("down"); }
  void OnPointerClick() override { events.push_back("click"); }
  void OnApplicationFocus(bool hasFocus) override { events.push_back("focus " + std::to_string(hasFocus)); }
  void OnApplicationPause(bool paused) override { events.push_back("pause " + std::to_string(paused)); }
};

class ScenarioTest : public HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void BuildScene();
  // Reads `text` (it must read) and runs it on the scene; the failure, if any.
  std::optional<app::scenario::Failure> Run(const std::string& text);
  static ScenarioProbe* Probe(const char* path);

  std::string prefsFile() const { return (dir_ / "prefs.json").string(); }

  app::scenario::Scenario scenario;
  int starts = 0;     // how often the game process started
  int quits = 0;
  std::optional<app::scenario::LogHistory> history;
  std::optional<app::scenario::StateDump> dump;
  std::optional<app::scenario::ScenarioRunner> runner;
  std::filesystem::path dir_;
};

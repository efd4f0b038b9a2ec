/*
 * Prepares a headless runtime for scene-switching tests and reads back what a switch did. SetUp
 * resets the runtime first, then points it at the fixture assets, installs the café configuration
 * and starts the event pump and the audio service. Tests then step frames and judge the result by
 * the curtain's triggers, the playing sources and the filtered log.
 */
#include "scenes/scenes_fixture.h"

#include <filesystem>

#include "audio/AudioController.h"
#include "core/events/NotifierEvents.h"
#include "data/Game.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/audio/AudioSource.h"

void ScenesTest::SetUp() {
  HeadlessTest::SetUp();
  // Beside this file, so the window tests (a program of their own) find them as well.
  engine::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path() / "fixtures");
  ConfigGame config;
  // The order gives the index: StartToRestaurant(2) means "Cafe2", the third key.
  for (const char* key : {"Restaurant", "Cafe1", "Cafe2"}) {
    RestaurantConfig restaurant;
    restaurant.RestaurantSceneKey = key;
    config.Restaurants.push_back(restaurant);
  }
  Game::SetConfigForTests(config);
  // One progress entry per configured café keeps indices 0 to 2 valid in both lists.
  Game::Player().Restaurants.resize(config.Restaurants.size());
  Core::NotifierEvents::Init();
  AudioController::Init();
}

engine::AudioClipPtr ScenesTest::MakeClip(const std::string& name) {
  return std::make_shared<engine::AudioClip>(engine::AudioClip{name, {}, 1.f});
}

bool ScenesTest::Sounding(const engine::AudioClipPtr& clip) {
  for (engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>())
    if (source->clip == clip && source->isPlaying()) return true;
  return false;
}

engine::Animator* ScenesTest::MakeAnimator(const std::string& name,
                                           const std::string& controller) {
  auto* animator = engine::GameObject::Create(name)->AddComponent<engine::Animator>();
  animator->controller = controller;
  return animator;
}

std::vector<std::string> ScenesTest::SetTriggers(engine::Animator& curtain) {
  std::vector<std::string> set;
  // The result follows this list, whatever order the triggers were set in.
  for (const char* trigger : {"Open", "FastOpen", "Close", "FastClose"})
    if (curtain.GetBool(trigger)) set.push_back(trigger);
  return set;
}

std::vector<std::string> ScenesTest::SwitchLines() const {
  std::vector<std::string> lines;
  for (const engine::LogLine& line : log.Lines())
    if (line.text.starts_with("SceneSwitcher: ") || line.text.starts_with("~"))
      lines.push_back(line.text);
  return lines;
}

bool ScenesTest::StepUntilActive(const std::string& scene, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    // Checked before each step, so an already active scene costs no frame; maxFrames 2 checks
    // after 0, 1 and 2 frames.
    if (engine::SceneManager::ActiveSceneName() == scene) return true;
    Step();
  }
  return engine::SceneManager::ActiveSceneName() == scene;
}

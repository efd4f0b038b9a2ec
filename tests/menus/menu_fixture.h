#pragma once
// The menu scene "Main" as authored, loaded over a configuration the test shapes: the real
// Game.json by default (five cafés, café 0 released), changed before Load().
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioController.h"
#include "core/events/NotifierEvents.h"
#include "data/Game.h"
#include "data/config/ConfigGame.h"
#include "day/bonus/Bonus.h"
#include "menus/selection/MainUI.h"
#include "menus/selection/ScrollMenu.h"
#include "menus/selection/ScrollingMenu.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Prefs.h"
#include "platform/SceneManager.h"
#include "support/HeadlessFixture.h"

class MenuTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    engine::Resources::SetRoot(CAFE_ASSETS_DIR);
    ASSERT_TRUE(LoadConfigGame(config));
  }

  // The configuration as the test left it, a fresh record repaired against it, then the menu.
  void Load(int combo = 1) {
    Game::SetConfigForTests(config);
    Game::Player() = PlayerData{};
    Game::RepairAgainstConfig(Game::Player(), config);
    Game::Player().Combo = combo;
    Shape(Game::Player());
    Core::NotifierEvents::Init();
    AudioController::Init();
    engine::SceneManager::LoadScene("Main");
    Step(2);
    StepUntilStill();
  }
  // Changes the fresh record before the menu loads.
  virtual void Shape(PlayerData&) {}

  // Until the carousel has snapped and the panel has heard of it (at the pump's next step).
  void StepUntilStill() {
    for (int i = 0; i < 600 && Carousel()->needCalculate; ++i) Step();
    Step(2);
  }
  void SelectCafe(int index) {
    Carousel()->scrollToIndex(index);
    StepUntilStill();
  }
  ScrollingMenu* Carousel() { return engine::FindObjectOfType<ScrollingMenu>(); }
  MainUI* Menu() { return engine::FindObjectOfType<MainUI>(); }
  ScrollMenu* Panel() { return engine::FindObjectOfType<ScrollMenu>(); }
  Bonus* Gift() { return engine::FindObjectOfType<Bonus>(true); }
  bool Active(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr && object->activeInHierarchy();
  }

  ConfigGame config;
};

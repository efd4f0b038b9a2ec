#pragma once
// Café 0 configured in code, the player's record repaired against it as start-up does, the event
// pump, and the menu's windows made from their real prefab and scene templates.
//
//   Configure({Item("Griddle", 0, {{150, 0}, {400, 1}})});   // three levels, prices of 1 and 2
//   Money(150, 0);
//   UpgradeWindowController& window = MakeUpgradeWindow();
//   window.Show();
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioController.h"
#include "core/events/NotifierEvents.h"
#include "data/Game.h"
#include "menus/upgrades/UpgradeWindowController.h"
#include "platform/GameObject.h"
#include "platform/ObjectCopy.h"
#include "platform/Prefabs.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "support/HeadlessFixture.h"

class MenusTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    engine::Resources::SetRoot(CAFE_ASSETS_DIR);
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    config.LastAvailableRestaurant = 1;
    RestaurantConfig cafe;
    cafe.RestaurantNameKey = "Restaurant_0_Name";
    cafe.RestaurantSceneKey = "Restaurant";
    cafe.Levels.resize(5);
    config.Restaurants = {cafe};
    Apply();
    Core::NotifierEvents::Init();
    AudioController::Init();
  }

  // An item with one level more than `prices` (the price of going from each level to the next).
  static UpgradeConfig Item(const std::string& key, int access, std::vector<std::pair<float, float>> prices) {
    UpgradeConfig item(key, "Upgrade_" + key + "_Name", access);
    for (std::size_t i = 0; i <= prices.size(); ++i) {
      UpgradeLevelConfig level;
      const auto price = i < prices.size() ? prices[i] : std::pair<float, float>{0.f, 0.f};
      level.PriceNext.Set("Coins", price.first);
      level.PriceNext.Set("Crystals", price.second);
      level.Sprites.Set("UpgradeView", engine::Resources::LoadSprite("upgrade_griddle_" + std::to_string(i + 1)));
      level.Marks.Set("Count", i % 2 == 0);
      item.Levels.push_back(level);
    }
    return item;
  }

  void Configure(std::vector<UpgradeConfig> items) {
    config.Restaurants[0].Upgrades = std::move(items);
    Apply();
  }
  void Apply() {
    Game::SetConfigForTests(config);
    auto& player = Game::Player();
    if (player.Restaurants.empty()) player.Restaurants.emplace_back();
    Game::RepairAgainstConfig(player, Game::Config());
  }

  static RestaurantData& Record() { return Game::Player().Restaurants[0]; }
  static void Money(uint32_t coins, uint32_t crystals) { Game::Player().Money = {coins, crystals}; }
  static int LevelOf(const std::string& key) { return Record().Levels.Get(key, -100); }

  // The interface's root: a canvas as the game's windows have.
  engine::GameObject* Canvas() {
    if (canvas_ == nullptr) {
      canvas_ = engine::GameObject::Create("Windows");
      canvas_->AddComponent<engine::Canvas>();
      canvas_->AddComponent<engine::CanvasScaler>()->referenceResolution = {1280, 720};
    }
    return canvas_;
  }
  // The upgrade window as the scenes place it (its prefab), not shown yet.
  UpgradeWindowController& MakeUpgradeWindow() {
    engine::GameObject* window = engine::Instantiate(engine::Prefabs::Get("UpgradeWindow"), Canvas());
    return *window->GetComponent<UpgradeWindowController>();
  }
  // The index of the cell that shows `key`, -1 when none does.
  static int CellOf(const UpgradeWindowController& window, const std::string& key) {
    for (int i = 0; i < window.CellCount(); ++i)
      if (window.CellKey(i) == key) return i;
    return -1;
  }
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

  ConfigGame config;

 private:
  engine::GameObject* canvas_ = nullptr;
};

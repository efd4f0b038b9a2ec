#pragma once
// A café to test the kitchen in: café 0 configured in code, a player record for it, the event
// pump, a main camera at the origin (1280x720 screen, 5 world units to the top edge) and a scripted pointer.
//
//   class GriddleTest : public KitchenTest {};
//   TEST_F(GriddleTest, ...) {
//     SetUpgrade("Griddle", {{"CountUnits", 2}, {"TimeCooking", 3}, {"TimeBurn", 4}});
//     ApplyConfig();                      // after changing config / player
//     PressAt({0, 0}); Step(); MoveTo({2, 1}); Step(3); Release(); Step(2);
//   }
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/events/NotifierEvents.h"
#include "data/Game.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Vec.h"
#include "support/HeadlessFixture.h"

class KitchenTest : public HeadlessTest {
 protected:
  void SetUp() override;

  // The configuration being built; ApplyConfig hands it to Game (and repairs the player record
  // against it, as start-up does).
  ConfigGame config;
  void ApplyConfig();

  RestaurantConfig& Cafe() { return config.Restaurants[0]; }
  RestaurantData& Record() { return Game::Player().Restaurants[0]; }

  // Adds (or replaces) café 0's item `key` with one level holding these Values.
  void SetUpgrade(const std::string& key,
                  std::initializer_list<std::pair<const char*, float>> values);
  // Sets the day on which café 0 offers `food` (adds the entry when missing).
  void SetAccessDay(Ingredient food, unsigned day);
  void SetLevel(int level) { Record().Level = level; }

  // The pointer, in world coordinates of the fixture's camera.
  void PressAt(engine::Vec2 world, int touches = 1);
  void MoveTo(engine::Vec2 world, int touches = 1);
  void Release();
  // A whole drag: press over `from`, move to `to` over `frames` frames, release, then
  // `settle` frames so the drop's outcome reaches the owners.
  void DragFromTo(engine::Vec2 from, engine::Vec2 to, int frames = 3, int settle = 2);

  engine::GameObject* camera = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Definitions (inline: the kitchen's and the day's test programs both use the fixture).
namespace kitchen_fixture_detail {

inline engine::Vec2 ToScreen(engine::Vec2 world) {
  const engine::Vec3 screen =
      engine::Camera::main()->WorldToScreenPoint(engine::Vec3{world.x, world.y, 0.f});
  return {screen.x, screen.y};
}

}  // namespace kitchen_fixture_detail

inline void KitchenTest::SetUp() {
  HeadlessTest::SetUp();
  // The game's own sorting layers and sprites, whatever folder the test runs in.
  engine::Resources::SetRoot(CAFE_ASSETS_DIR);
  engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  config = ConfigGame{};
  config.LastAvailableRestaurant = 1;
  RestaurantConfig cafe;
  cafe.RestaurantNameKey = "Restaurant_0_Name";
  cafe.RestaurantSceneKey = "Restaurant";
  cafe.Levels.resize(3);
  for (auto& level : cafe.Levels) level.BinCost = 2;
  config.Restaurants = {cafe};
  SetAccessDay(Ingredient::Bun, 0);
  SetAccessDay(Ingredient::Sausage, 0);
  ApplyConfig();
  Game::Player().Money = {100, 5};

  Core::NotifierEvents::Init();
  camera = engine::GameObject::Create("Main Camera");
  camera->tag("MainCamera");
  camera->localPosition({0.f, 0.f, -10.f});
  camera->AddComponent<engine::Camera>();
}

inline void KitchenTest::ApplyConfig() {
  Game::SetConfigForTests(config);
  auto& player = Game::Player();
  if (player.Restaurants.empty()) player.Restaurants.emplace_back();
  Game::RepairAgainstConfig(player, Game::Config());
}

inline void KitchenTest::SetUpgrade(const std::string& key,
                             std::initializer_list<std::pair<const char*, float>> values) {
  UpgradeLevelConfig level;
  for (const auto& [name, value] : values) level.Values.Set(name, value);
  UpgradeConfig item(key, key + "_Name", 0);
  item.Levels = {level};
  auto& upgrades = Cafe().Upgrades;
  const auto found = std::find_if(upgrades.begin(), upgrades.end(),
                                  [&](const UpgradeConfig& u) { return u.UpgradeItem() == key; });
  if (found != upgrades.end()) *found = item;
  else upgrades.push_back(item);
}

inline void KitchenTest::SetAccessDay(Ingredient food, unsigned day) {
  auto& days = Cafe().FoodAccessDays;
  const auto found = std::find_if(days.begin(), days.end(),
                                  [&](const FoodAccessDay& d) { return d.Food == food; });
  if (found != days.end()) found->Day = day;
  else days.push_back({food, day});
}

inline void KitchenTest::PressAt(engine::Vec2 world, int touches) {
  engine::Input::SetPointer(kitchen_fixture_detail::ToScreen(world), true, touches);
}

inline void KitchenTest::MoveTo(engine::Vec2 world, int touches) {
  engine::Input::SetPointer(kitchen_fixture_detail::ToScreen(world), true, touches);
}

inline void KitchenTest::Release() {
  engine::Input::SetPointer(engine::Input::pointerPosition(), false, 0);
}

inline void KitchenTest::DragFromTo(engine::Vec2 from, engine::Vec2 to, int frames, int settle) {
  PressAt(from);
  Step();
  for (int i = 1; i <= frames; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(frames);
    MoveTo({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    Step();
  }
  Release();
  Step(settle);
}

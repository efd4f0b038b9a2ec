/*
 * Builds a one-café game for each test and turns world positions into pointer input. SetUp fills
 * config, passes it on through ApplyConfig, then starts the event pump and creates the camera that
 * ToScreen looks up, so pointer calls work only after it. SetUpgrade and SetAccessDay change just
 * the local config until ApplyConfig runs again. Pointer calls only set the input state; a Step
 * has to follow before the game reacts.
 */
#include "kitchen/kitchen_fixture.h"

#include <algorithm>

#include "core/events/NotifierEvents.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Screen.h"

namespace {

engine::Vec2 ToScreen(engine::Vec2 world) {
  const engine::Vec3 screen =
      engine::Camera::main()->WorldToScreenPoint(engine::Vec3{world.x, world.y, 0.f});
  return {screen.x, screen.y};
}

}  // namespace

void KitchenTest::SetUp() {
  HeadlessTest::SetUp();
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

void KitchenTest::ApplyConfig() {
  Game::SetConfigForTests(config);
  auto& player = Game::Player();
  // Record() and SetLevel index entry 0, so one must exist before the repair.
  if (player.Restaurants.empty()) player.Restaurants.emplace_back();
  Game::RepairAgainstConfig(player, Game::Config());
}

void KitchenTest::SetUpgrade(const std::string& key,
                             std::initializer_list<std::pair<const char*, float>> values) {
  UpgradeLevelConfig level;
  for (const auto& [name, value] : values) level.Values.Set(name, value);
  UpgradeConfig item(key, key + "_Name", 0);
  // Replaces the levels outright: values, sprites or further levels set on this item earlier are
  // gone.
  item.Levels = {level};
  auto& upgrades = Cafe().Upgrades;
  const auto found = std::find_if(upgrades.begin(), upgrades.end(),
                                  [&](const UpgradeConfig& u) { return u.UpgradeItem() == key; });
  if (found != upgrades.end()) *found = item;
  else upgrades.push_back(item);
}

void KitchenTest::SetAccessDay(Ingredient food, unsigned day) {
  auto& days = Cafe().FoodAccessDays;
  const auto found = std::find_if(days.begin(), days.end(),
                                  [&](const FoodAccessDay& d) { return d.Food == food; });
  if (found != days.end()) found->Day = day;
  else days.push_back({food, day});
}

void KitchenTest::PressAt(engine::Vec2 world, int touches) {
  engine::Input::SetPointer(ToScreen(world), true, touches);
}

void KitchenTest::MoveTo(engine::Vec2 world, int touches) {
  engine::Input::SetPointer(ToScreen(world), true, touches);
}

void KitchenTest::Release() {
  // Lets go where the pointer last was, so the preceding MoveTo decides the drop point.
  engine::Input::SetPointer(engine::Input::pointerPosition(), false, 0);
}

void KitchenTest::DragFromTo(engine::Vec2 from, engine::Vec2 to, int frames, int settle) {
  PressAt(from);
  Step();
  for (int i = 1; i <= frames; ++i) {
    // Counts from 1 so the last step lands on the target: 3 frames give 1/3, 2/3, 1. With 0 frames
    // the release happens at `from`.
    const float f = static_cast<float>(i) / static_cast<float>(frames);
    MoveTo({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    Step();
  }
  Release();
  Step(settle);
}

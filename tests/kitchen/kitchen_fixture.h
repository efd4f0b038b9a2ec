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
#include <initializer_list>
#include <string>
#include <utility>

#include "data/Game.h"
#include "platform/GameObject.h"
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

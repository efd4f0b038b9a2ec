#pragma once
// Café 0 as the game ships it, for tests that play its real scenes: the game's assets, the
// start-up hooks in the game's order, and a pointer that presses, carries and taps in world
// coordinates of the main camera.
//
//   prepare = [](RestaurantData& cafe) { cafe.Level = 3; };   // before the scene loads
//   Enter(kWide);                                             // boots the café's scene
//   Drag(PressPoint(*Object("/Kitchen/Storages/Bun")), DropPoint(*plate));
//
// PrepareCafe runs first, before `prepare`: a fixture sets the café's standing there (the lessons
// taught, the day number) and a test changes it further through `prepare`.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "audio/AudioController.h"
#include "core/events/NotifierEvents.h"
#include "data/Game.h"
#include "kitchen/drag/PlaceForDraggable.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/headless/Headless.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessFixture.h"

struct CafeVariant {
  const char* scene;
  int width;  // the narrowest screen the variant is shown on
  int height;
};
inline constexpr CafeVariant kWide{"RestaurantS", 1280, 720};   // 16:9 and wider
inline constexpr CafeVariant kNarrow{"Restaurant", 1024, 768};  // 4:3 up to 16:9

inline void PrintTo(const CafeVariant& variant, std::ostream* os) { *os << variant.scene; }

class RealCafeTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    engine::Resources::SetRoot(CAFE_ASSETS_DIR);
    engine::Engine::AddBeforeSceneLoadHook([] { Game::Init(); });
    engine::Engine::AddBeforeSceneLoadHook([this] {
      RestaurantData& cafe = Game::Player().Restaurants.at(0);
      PrepareCafe(cafe);
      if (prepare) prepare(cafe);
    });
    engine::Engine::AddBeforeSceneLoadHook([] { Core::NotifierEvents::Init(); });
    engine::Engine::AddAfterSceneLoadHook([] { AudioController::Init(); });
  }

  virtual void PrepareCafe(RestaurantData&) {}

  // Boots the game in the variant's scene on its narrowest screen, and runs one frame.
  void Boot(const CafeVariant& variant) {
    engine::Screen::SetSize(variant.width, variant.height);
    engine::Engine::Boot(variant.scene);
    Step();
  }

  // Whatever the test changes in café 0's progress before the scene loads.
  std::function<void(RestaurantData&)> prepare;

  static engine::GameObject* Object(const std::string& path) {
    engine::GameObject* found = engine::GameObject::Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found;
  }
  template <class T>
  static T* Get(const std::string& path) {
    engine::GameObject* found = Object(path);
    return found ? found->GetComponent<T>() : nullptr;
  }

  // --- the pointer ---------------------------------------------------------------------------

  static engine::Vec2 ScreenPoint(engine::Vec2 world) {
    const engine::Vec3 at = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0.f});
    return {at.x, at.y};
  }
  // The middle of the collider the player presses.
  static engine::Vec2 PressPoint(const engine::GameObject& object) {
    const auto* box = object.GetComponent<engine::BoxCollider2D>();
    const engine::Vec3 scale = object.lossyScale();
    const engine::Vec2 offset = box ? box->offset : engine::Vec2{0.f, 0.f};
    return {object.position().x + offset.x * scale.x, object.position().y + offset.y * scale.y};
  }
  // The middle of the zone a drop lands in.
  static engine::Vec2 DropPoint(const PlaceForDraggable& place) { return place._place.center(); }

  void Press(engine::Vec2 world) {
    const engine::Vec2 at = ScreenPoint(world);
    engine::headless::Pointer::Press(at.x, at.y);
    Step();
  }
  // Carries the pressed pointer from `from` to `to` in four frames.
  void MoveTo(engine::Vec2 from, engine::Vec2 to) {
    for (int i = 1; i <= 4; ++i) {
      const float f = static_cast<float>(i) / 4.f;
      const engine::Vec2 at = ScreenPoint({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
      engine::headless::Pointer::Move(at.x, at.y);
      Step();
    }
  }
  // Releases, and lets the drop's outcome reach the owners.
  void Drop() {
    engine::headless::Pointer::Release();
    Step(3);
  }
  void Drag(engine::Vec2 from, engine::Vec2 to) {
    Press(from);
    MoveTo(from, to);
    Drop();
  }
  void TapScreen(engine::Vec2 at) {
    engine::headless::Pointer::Press(at.x, at.y);
    Step();
    engine::headless::Pointer::Release();
    Step();
  }
  void Tap(const engine::GameObject& object) { TapScreen(ScreenPoint(PressPoint(object))); }
  // A tap on the middle of an interface widget.
  void TapWidget(const engine::GameObject& widget) {
    const auto* rect = widget.GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << widget.path();
    const engine::ScreenRect r = rect->screenRect();
    TapScreen({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
  }
};

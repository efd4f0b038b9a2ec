// FollowWidget: a world point kept under an interface widget while the screen changes shape.
#include <gmock/gmock.h>

#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/FollowWidget.h"
#include "ui_fixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Puts a world object and a canvas widget through stepped frames and checks that the camera
// projects the object onto the centre of the widget's rect. The widget is placed by anchors and
// canvas scale, the object through the camera, so both must agree after each change of screen
// size. A component with no widget must leave its object alone.
class FollowWidgetTest : public ui::UiTest {};

TEST_F(FollowWidgetTest, TheObjectStaysUnderTheWidgetOnEveryScreen) {
  auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  camera->gameObject()->position({1.f, -2.f, -10.f});
  camera->orthographicSize = 3.6f;
  engine::Canvas* canvas = MakeCanvas();
  canvas->gameObject()->AddComponent<engine::CanvasScaler>()->screenMatchMode =
      engine::CanvasScaler::ScreenMatchMode::Expand;
  engine::RectTransform* coins = Widget("Coins", canvas->gameObject(), {48, 48}, {40, -40});
  // The offset now counts from the top-left corner: at 1024 x 768 the scale is 0.8, so the
  // widget's centre is at pixel (32, 32).
  coins->anchorMin = coins->anchorMax = {0.f, 1.f};
  engine::GameObject* point = engine::GameObject::Create("Coins Point");
  point->position({0.f, 0.f, 2.f});
  point->AddComponent<engine::FollowWidget>()->widget = coins;

  struct Shape {
    int width, height;
  };
  for (const Shape shape : {Shape{1280, 720}, Shape{1024, 768}, Shape{2560, 1080}}) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    engine::Screen::SetSize(shape.width, shape.height);
    // The object moves during a frame, so the new size needs one before comparing.
    Step();
    const engine::ScreenRect rect = coins->screenRect();
    const Vec3 seen = camera->WorldToScreenPoint(point->position());
    EXPECT_NEAR(seen.x, rect.x + rect.width * 0.5f, 1e-2f);
    EXPECT_NEAR(seen.y, rect.y + rect.height * 0.5f, 1e-2f);
    // The object keeps its own depth.
    EXPECT_EQ(point->position().z, 2.f);
  }
}

TEST_F(FollowWidgetTest, WithoutAWidgetTheObjectStaysPut) {
  engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  engine::GameObject* point = engine::GameObject::Create("Point");
  point->position({3.f, 4.f, 0.f});
  point->AddComponent<engine::FollowWidget>();
  Step(2);
  EXPECT_EQ(point->position(), (Vec3{3.f, 4.f, 0.f}));
}

}  // namespace

// CameraFit: the safe area is on screen, edge to edge on one axis, at every window shape, with
// the spare room where the alignment puts it, and again after the screen changes size.
#include <gmock/gmock.h>

#include "platform/Camera.h"
#include "platform/CameraFit.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "support/HeadlessFixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class CameraFitTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    engine::Screen::SetSize(1280, 720);
    eye = engine::GameObject::Create("Main Camera");
    eye->position({0.f, 0.f, -10.f});
    camera = eye->AddComponent<engine::Camera>();
  }
  engine::CameraFit* Fit(Vec2 centre, Vec2 size, Vec2 alignment) {
    auto* fit = eye->AddComponent<engine::CameraFit>();
    fit->safeCenter = centre;
    fit->safeSize = size;
    fit->alignment = alignment;
    fit->Fit();
    return fit;
  }
  // The safe area's corners in viewport units (0..1 across the screen).
  Vec2 ViewportOf(Vec2 world) const {
    const Vec3 at = camera->WorldToViewportPoint({world.x, world.y, 0.f});
    return {at.x, at.y};
  }

  engine::GameObject* eye = nullptr;
  engine::Camera* camera = nullptr;
};

struct Shape {
  int width, height;
};

TEST_F(CameraFitTest, TheSafeAreaFitsEveryShapeEdgeToEdgeOnOneAxis) {
  const Vec2 centre{0.f, 0.125f}, size{13.6f, 7.65f};
  Fit(centre, size, {0.5f, 0.f});
  const Shape shapes[] = {{1280, 720}, {1024, 768}, {1000, 960}, {800, 480}, {1600, 600}, {2560, 1080}, {320, 180}};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    engine::Screen::SetSize(shape.width, shape.height);
    Step();
    const Vec2 low = ViewportOf(centre - size * 0.5f);
    const Vec2 high = ViewportOf(centre + size * 0.5f);
    EXPECT_GE(low.x, -1e-4f);
    EXPECT_LE(high.x, 1.f + 1e-4f);
    EXPECT_NEAR(low.y, 0.f, 1e-4f) << "the bottom edge stays on the screen's";
    EXPECT_LE(high.y, 1.f + 1e-4f);
    const bool wideEnough = std::abs(low.x) < 1e-4f && std::abs(high.x - 1.f) < 1e-4f;
    const bool tallEnough = std::abs(high.y - 1.f) < 1e-4f;
    EXPECT_TRUE(wideEnough || tallEnough) << "no smaller view would do";
    EXPECT_NEAR(low.x + high.x, 1.f, 1e-4f) << "spare width on both sides alike";
    EXPECT_EQ(eye->position().z, -10.f);
  }
}

TEST_F(CameraFitTest, SpareRoomGoesWhereTheAlignmentSays) {
  struct Case {
    Vec2 alignment;
    Shape shape;
    Vec2 low, high;  // the safe area's corners in viewport units
  };
  // A 16 x 9 area on a 4:3 screen has spare height: 16 / (4/3) = 12 units shown, 3 to spare; on a
  // 2:1 screen, spare width: 18 shown, 2 to spare.
  const Case cases[] = {
      {{0.5f, 0.f}, {1024, 768}, {0.f, 0.f}, {1.f, 0.75f}},
      {{0.5f, 1.f}, {1024, 768}, {0.f, 0.25f}, {1.f, 1.f}},
      {{0.5f, 0.5f}, {1024, 768}, {0.f, 0.125f}, {1.f, 0.875f}},
      {{0.f, 0.5f}, {1440, 720}, {0.f, 0.f}, {16.f / 18.f, 1.f}},
      {{1.f, 0.5f}, {1440, 720}, {2.f / 18.f, 0.f}, {1.f, 1.f}},
      {{5.f, -3.f}, {1440, 720}, {2.f / 18.f, 0.f}, {1.f, 1.f}},  // taken within 0..1
  };
  engine::CameraFit* fit = Fit({3.f, -2.f}, {16.f, 9.f}, {0.5f, 0.5f});
  for (const Case& c : cases) {
    fit->alignment = c.alignment;
    engine::Screen::SetSize(c.shape.width, c.shape.height);
    fit->Fit();
    const Vec2 low = ViewportOf({-5.f, -6.5f}), high = ViewportOf({11.f, 2.5f});
    EXPECT_NEAR(low.x, c.low.x, 1e-4f) << c.alignment.x << ", " << c.alignment.y;
    EXPECT_NEAR(low.y, c.low.y, 1e-4f) << c.alignment.x << ", " << c.alignment.y;
    EXPECT_NEAR(high.x, c.high.x, 1e-4f) << c.alignment.x << ", " << c.alignment.y;
    EXPECT_NEAR(high.y, c.high.y, 1e-4f) << c.alignment.x << ", " << c.alignment.y;
  }
}

TEST_F(CameraFitTest, AResizedScreenIsFittedInTheNextFrame) {
  Fit({0.f, 0.f}, {16.f, 9.f}, {0.5f, 0.5f});
  Step();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 4.5f);
  engine::Screen::SetSize(1024, 768);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 4.5f) << "not before the frame";
  Step();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 6.f);
  engine::Screen::SetSize(1, 1);  // as small as a screen gets
  Step();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 8.f);
}

// A minimised window may report a size of nothing: the screen, and so the layout, stay as they were.
TEST_F(CameraFitTest, AScreenOfNoSizeIsRefusedAndTheLayoutKept) {
  Fit({0.f, 0.f}, {16.f, 9.f}, {0.5f, 0.5f});
  engine::Screen::SetSize(1024, 768);
  Step();
  const struct {
    int width, height;
  } nothing[] = {{0, 0}, {0, 720}, {1280, 0}, {-4, 100}};
  for (const auto& size : nothing) {
    EXPECT_FALSE(engine::Screen::SetSize(size.width, size.height)) << size.width << "x" << size.height;
    Step();
    EXPECT_EQ(engine::Screen::width(), 1024);
    EXPECT_EQ(engine::Screen::height(), 768);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.f);
  }
  EXPECT_TRUE(engine::Screen::SetSize(1280, 720)) << "restored";
  Step();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 4.5f);
}

TEST_F(CameraFitTest, WithoutASafeAreaTheCameraIsLeftAlone) {
  camera->orthographicSize = 3.f;
  Fit({1.f, 1.f}, {0.f, 9.f}, {0.5f, 0.5f});
  Step();
  EXPECT_EQ(camera->orthographicSize, 3.f);
  EXPECT_EQ(eye->position(), (Vec3{0.f, 0.f, -10.f}));
}

}  // namespace

// The main camera's conversions and pointer delivery through colliders.
#include <gmock/gmock.h>

#include "engine_probe.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PointerEvents.h"
#include "platform/Screen.h"
#include "platform/headless/Headless.h"
#include "support/HeadlessFixture.h"

using engine::BoxCollider2D;
using engine::Camera;
using engine::GameObject;
using engine::Vec3;
using engine::headless::Pointer;
using probe::Probe;
using probe::Take;
using ::testing::ElementsAre;

namespace {

// Compares within a thousandth, because the conversions go through float arithmetic and need not
// hit the expected values exactly.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class PointerTest : public HeadlessTest {
 protected:
  // A 1000 x 500 screen seeing x in [-10, 10] and y in [-5, 5] around `centre`.
  Camera* MakeCamera(Vec3 centre = {0, 0, -10}) {
    engine::Screen::SetSize(1000, 500);
    GameObject* go = GameObject::Create("Main Camera");
    go->tag("MainCamera");
    go->localPosition(centre);
    return go->AddComponent<Camera>();
  }
  // With MakeCamera's default view, one world unit is 50 pixels. A default target at the origin
  // therefore covers pixels 450 to 550 across and 200 to 300 down, and one at x 5 is centred on
  // pixel 750.
  static GameObject* Target(const char* name, Vec3 position, engine::Vec2 size = {2, 2}) {
    GameObject* go = GameObject::Create(name);
    go->localPosition(position);
    go->AddComponent<BoxCollider2D>()->size = size;
    go->AddComponent<Probe>();
    return go;
  }
  // The pointer lines of the journal since the last call.
  static std::vector<std::string> PointerLines() {
    std::vector<std::string> out;
    // Take() empties the journal, so the lines filtered out here, such as Awake or Update, are
    // gone for the rest of the test as well.
    for (auto& line : Take())
      if (line.find(".Pointer") != std::string::npos) out.push_back(line);
    return out;
  }
  // Press and release each get a Step of their own, so the down and the click are delivered in two
  // separate frames.
  void Tap(float x, float y) {
    Pointer::Press(x, y);
    Step();
    Pointer::Release();
    Step();
  }
};

// One point in three forms. For screen and viewport, z is the distance in front of the camera; for
// world it is a position, so depth 10 from z -10 gives 0.
struct ConversionCase {
  Vec3 screen, viewport, world;
};

TEST_F(PointerTest, CameraConvertsBetweenScreenViewportAndWorld) {
  // Centred on (2, 1), the view spans x from -8 to 12 and y from -4 to 6. An off-centre camera
  // reveals a conversion that forgets the camera's position.
  Camera* camera = MakeCamera({2, 1, -10});
  EXPECT_FLOAT_EQ(camera->aspect(), 2.f);
  // Screen y runs down while viewport and world y run up. In the last row, 125 of 500 is a quarter
  // from the top, so viewport y is 0.75 and world y is -4 + 0.75 * 10 = 3.5.
  const ConversionCase cases[] = {
      {{0, 0, 10}, {0, 1, 10}, {-8, 6, 0}},       // top-left
      {{1000, 500, 10}, {1, 0, 10}, {12, -4, 0}},  // bottom-right
      {{500, 250, 0}, {0.5f, 0.5f, 0}, {2, 1, -10}},
      {{750, 125, 10}, {0.75f, 0.75f, 10}, {7, 3.5f, 0}},
  };
  for (const auto& c : cases) {
    ExpectNear(camera->ScreenToViewportPoint(c.screen), c.viewport);
    ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world);
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
    ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
    ExpectNear(camera->ViewportToScreenPoint(c.viewport), c.screen);
  }
}

TEST_F(PointerTest, MainCameraIsTheTaggedOneElseTheFirstEnabled) {
  Camera* plain = GameObject::Create("Plain")->AddComponent<Camera>();
  Camera* tagged = MakeCamera();
  // The plain camera is older and enabled too, so only the tag can decide in favour of the other
  // one.
  EXPECT_EQ(Camera::main(), tagged);
  tagged->Enabled(false);
  EXPECT_EQ(Camera::main(), plain);
  plain->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(PointerTest, PointerGoesDownOnTheNearestColliderAndTapsItOnRelease) {
  MakeCamera();
  Target("Back", {0, 0, 0});
  // Nearer to the camera at z -10 than Back at 0, and created neither first nor last, so creation
  // order cannot explain the result.
  Target("Front", {0, 0, -1});
  Target("Far", {5, 0, 0});
  Pointer::Press(500, 250);
  Step();
  EXPECT_TRUE(engine::Input::pointerDown());
  EXPECT_EQ(engine::Input::touchCount(), 1);
  EXPECT_THAT(PointerLines(), ElementsAre("Front.PointerDown"));
  Step();
  // The down flag holds for the frame of the press only; in the next frame it is off although the
  // pointer is still held.
  EXPECT_FALSE(engine::Input::pointerDown());
  Pointer::Release();
  Step();
  EXPECT_TRUE(engine::Input::pointerUp());
  EXPECT_FALSE(engine::Input::pointerPressed());
  EXPECT_THAT(PointerLines(), ElementsAre("Front.PointerClick"));
}

TEST_F(PointerTest, ReleaseOverAnotherObjectIsNoTap) {
  MakeCamera();
  Target("Here", {0, 0, 0});
  Target("There", {5, 0, 0});
  Pointer::Press(500, 250);
  Step();
  // Pixel 750 is world x 5, the middle of There, so the release happens over a target that never
  // got the press.
  Pointer::Move(750, 250);
  Step();
  EXPECT_EQ(engine::Input::pointerPosition(), (engine::Vec2{750, 250}));
  Pointer::Release();
  Step();
  EXPECT_THAT(PointerLines(), ElementsAre("Here.PointerDown"));
}

TEST_F(PointerTest, DisabledCollidersInactiveObjectsAndMissesGetNothing) {
  MakeCamera();
  GameObject* off = Target("Off", {0, 0, -2});
  // Off at z -2 and Hidden at z -1 both lie in front of Open. The press must pass through them
  // instead of being swallowed by the nearest shape.
  off->GetComponent<BoxCollider2D>()->Enabled(false);
  Target("Hidden", {0, 0, -1})->SetActive(false);
  Target("Open", {0, 0, 0});
  Tap(500, 250);
  Tap(100, 100);  // nothing there
  EXPECT_THAT(PointerLines(), ElementsAre("Open.PointerDown", "Open.PointerClick"));
}

TEST_F(PointerTest, EqualDepthGoesToTheLatestCreatedAndSortingRankComesFirst) {
  MakeCamera();
  GameObject* first = Target("First", {0, 0, 0});
  Target("Second", {0, 0, 0});
  Tap(500, 250);
  // First gets rank 1 and everything else 0, so the rank overrides the rule that the latest
  // created wins, which gave Second the earlier tap.
  engine::PointerEvents::SetSortingRank(
      [first](const GameObject& go) { return &go == first ? 1 : 0; });
  Tap(500, 250);
  // The ranking function is set globally and captures a pointer to an object of this test, so it
  // is taken away again here.
  engine::PointerEvents::SetSortingRank(nullptr);
  EXPECT_THAT(PointerLines(), ElementsAre("Second.PointerDown", "Second.PointerClick",
                                          "First.PointerDown", "First.PointerClick"));
}

TEST_F(PointerTest, CollidersFollowTheirObjectsScaleAndRotation) {
  MakeCamera();
  GameObject* wide = Target("Wide", {0, 0, 0}, {1, 0.5f});
  wide->localScale({4, 1, 1});  // 4 x 0.5 world units
  wide->localRotation(90);      // now 0.5 wide and 4 tall
  auto* box = wide->GetComponent<BoxCollider2D>();
  // After the quarter turn the box reaches 0.25 to each side and 2 up and down, so this point is
  // just inside. Without the rotation, the next one would be inside instead.
  EXPECT_TRUE(box->OverlapPoint({0.2f, 1.9f}));
  EXPECT_FALSE(box->OverlapPoint({1.f, 0.f}));
  // The offset is scaled before it is rotated: 0.5 * 4 = 2 units, turned to point up. The box then
  // spans y from 0 to 4, so 3.9 is inside and -1.9 no longer is.
  box->offset = {0.5f, 0.f};  // local: along the object's rotated x, i.e. world up
  EXPECT_TRUE(box->OverlapPoint({0.f, 3.9f}));
  EXPECT_FALSE(box->OverlapPoint({0.f, -1.9f}));
}

}  // namespace

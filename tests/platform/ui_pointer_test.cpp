// The pointer on canvases: the topmost raycast target takes it, and widgets keep it from the
// world's colliders.
#include <gmock/gmock.h>

#include "engine_probe.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetPointer.h"
#include "ui_fixture.h"

using engine::GameObject;
using engine::Vec2;
using engine::WidgetPointer;
using probe::Probe;
using ::testing::ElementsAre;

namespace ui {
namespace {

constexpr Vec2 kCentre{640, 360};

class WidgetPointerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas()->gameObject();
  }
  // A world object under the whole screen that notes what the pointer does to it.
  static GameObject* Floor() {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag("MainCamera");
    eye->localPosition({0, 0, -10});
    eye->AddComponent<engine::Camera>();
    GameObject* floor = GameObject::Create("Floor");
    floor->AddComponent<engine::BoxCollider2D>()->size = {100, 100};
    floor->AddComponent<Probe>();
    return floor;
  }
  static std::vector<std::string> PointerLines() {
    std::vector<std::string> out;
    for (auto& line : probe::Take())
      if (line.find(".Pointer") != std::string::npos) out.push_back(line);
    return out;
  }
  GameObject* canvas = nullptr;
};

TEST_F(WidgetPointerTest, TheTopmostRaycastTargetIsUnderThePointer) {
  GameObject* back = Picture("Back", canvas, {400, 400})->gameObject();
  GameObject* front = Picture("Front", canvas, {100, 100})->gameObject();
  EXPECT_EQ(WidgetPointer::Raycast(kCentre), front) << "the later sibling";
  EXPECT_EQ(WidgetPointer::Raycast({500, 360}), back);
  EXPECT_EQ(WidgetPointer::Raycast({10, 10}), nullptr);

  front->GetComponent<engine::Image>()->raycastTarget = false;
  EXPECT_EQ(WidgetPointer::Raycast(kCentre), back) << "not a raycast target";
  front->GetComponent<engine::Image>()->raycastTarget = true;

  // A canvas with a higher sorting order is on top whatever the hierarchy says; then a disabled
  // canvas takes nothing, and neither does an inactive widget.
  engine::Canvas* lower = MakeCanvas("Lower", -1);
  Picture("Under", lower->gameObject(), {400, 400});
  engine::Canvas* upper = MakeCanvas("Upper", 5);
  GameObject* over = Picture("Over", upper->gameObject(), {400, 400})->gameObject();
  upper->gameObject()->SetAsFirstSibling();
  EXPECT_EQ(WidgetPointer::Raycast(kCentre), over);
  upper->Enabled(false);
  EXPECT_EQ(WidgetPointer::Raycast(kCentre), front);
  front->SetActive(false);
  back->GetComponent<engine::Image>()->Enabled(false);
  EXPECT_EQ(WidgetPointer::Raycast(kCentre)->name(), "Under");
}

TEST_F(WidgetPointerTest, AWidgetKeepsThePointerFromTheCollidersBeneathIt) {
  Floor();
  GameObject* panel = Picture("Panel", canvas, {200, 200})->gameObject();
  panel->AddComponent<Probe>();
  Tap(kCentre);
  EXPECT_THAT(PointerLines(), ElementsAre("Panel.PointerDown", "Panel.PointerClick"));
  Tap({100, 100});
  EXPECT_THAT(PointerLines(), ElementsAre("Floor.PointerDown", "Floor.PointerClick"));

  // Down on the floor, up over the panel: no tap for the floor.
  Press({100, 100});
  MoveTo(kCentre);
  Release();
  EXPECT_THAT(PointerLines(), ElementsAre("Floor.PointerDown"));
  // Down on the panel, up over the floor: the floor gets nothing, and no tap for the panel.
  Press(kCentre);
  MoveTo({100, 100});
  Release();
  EXPECT_THAT(PointerLines(), ElementsAre("Panel.PointerDown"));

  // A picture that is not a raycast target lets the pointer through.
  panel->GetComponent<engine::Image>()->raycastTarget = false;
  Tap(kCentre);
  EXPECT_THAT(PointerLines(), ElementsAre("Floor.PointerDown", "Floor.PointerClick"));
}

TEST_F(WidgetPointerTest, PressesGoToTheNearestPressHandlerAbove) {
  auto* button = Picture("Button", canvas, {200, 100})->gameObject()->AddComponent<engine::Button>();
  button->gameObject()->AddComponent<Probe>();
  GameObject* icon = Picture("Icon", button->gameObject(), {40, 40})->gameObject();
  icon->AddComponent<Probe>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Tap(kCentre);  // on the icon
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(PointerLines(), ElementsAre("Button.PointerDown", "Button.PointerClick"));

  // Down on the icon and up on the button's edge: the same press object, so a tap.
  Press(kCentre);
  MoveTo({545, 360});
  Release();
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetPointerTest, AWidgetDestroyedWhileHeldEndsThePressQuietly) {
  Floor();
  auto* toggle = Picture("Switch", canvas, {200, 100})->gameObject()->AddComponent<engine::Toggle>();
  int changes = 0;
  toggle->onValueChanged.AddListener([&](bool) { ++changes; });
  Press(kCentre);
  engine::Destroy(toggle->gameObject());
  Step();
  Release();
  EXPECT_EQ(changes, 0);
  EXPECT_THAT(PointerLines(), ::testing::IsEmpty()) << "the floor was covered when it went down";
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
  Tap(kCentre);
  EXPECT_THAT(PointerLines(), ElementsAre("Floor.PointerDown", "Floor.PointerClick"));
}

}  // namespace
}  // namespace ui

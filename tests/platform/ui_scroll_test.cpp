// The scroll view: normalized positions, drags, clamping, inertia, and buttons inside it.
#include <gmock/gmock.h>

#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "ui_fixture.h"

using engine::GameObject;
using engine::RectTransform;
using engine::ScrollRect;
using engine::Vec2;

namespace ui {
namespace {

class ScrollTest : public UiTest {
 protected:
  // A 400 x 200 viewport at the screen's centre (x 440 .. 840) over a 1200 x 200 content whose
  // left edge starts at the viewport's left edge.
  void SetUp() override {
    UiTest::SetUp();
    GameObject* canvas = MakeCanvas()->gameObject();
    engine::Image* view = Picture("View", canvas, {400, 200});
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->vertical = false;
    content = Widget("Content", view->gameObject(), {1200, 200});
    content->anchorMin = content->anchorMax = content->pivot = {0, 0.5f};
    scroll->content = content;
    scroll->onValueChanged.AddListener([this](Vec2 position) { heard.push_back(position.x); });
  }
  float ContentLeft() const { return content->screenRect().x; }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<float> heard;
};

TEST_F(ScrollTest, NormalizedPositionPutsTheContentBetweenItsEdges) {
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.f);
  scroll->horizontalNormalizedPosition(1.f);
  EXPECT_FLOAT_EQ(content->screenRect().x + content->screenRect().width, 840.f);
  scroll->horizontalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(ContentLeft(), 240.f);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0.25f);
  scroll->horizontalNormalizedPosition(3.f);  // clamped
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.f);
  EXPECT_THAT(heard, ::testing::ElementsAre(1.f, 0.25f, 1.f));

  // Along an axis the content does not overfill, the position is 0 and cannot be set.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
  scroll->verticalNormalizedPosition(1.f);
  EXPECT_EQ(content->anchoredPosition.y, 0.f);
}

TEST_F(ScrollTest, DragMovesTheContentAfterTheThresholdAndStopsAtItsEdges) {
  scroll->inertia = false;
  Press({700, 300});
  MoveTo({695, 300});
  EXPECT_FLOAT_EQ(ContentLeft(), 440.f) << "below the drag threshold";
  MoveTo({690, 300});  // the drag begins here
  MoveTo({390, 340});  // 300 to the left; vertical is off
  EXPECT_TRUE(scroll->isDragging());
  EXPECT_FLOAT_EQ(ContentLeft(), 140.f);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.375f);
  MoveTo({-900, 300});  // far beyond the end: the right edges meet
  EXPECT_FLOAT_EQ(ContentLeft(), 840.f - 1200.f);
  Release();
  EXPECT_FALSE(scroll->isDragging());
  Step(10);
  EXPECT_FLOAT_EQ(ContentLeft(), -360.f) << "no inertia";

  scroll->horizontalNormalizedPosition(0.5f);  // left edge at 40
  Drag({450, 300}, {1280, 300}, 20);           // back past the start
  EXPECT_FLOAT_EQ(ContentLeft(), 440.f);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.f);
}

TEST_F(ScrollTest, InertiaGlidesOnAndSlowsDownUntilItStopsWithinTheEdges) {
  Press({800, 300});
  for (int x = 780; x >= 640; x -= 20) MoveTo({static_cast<float>(x), 300});
  Release();
  ASSERT_LT(scroll->velocity().x, -100.f) << "the drag's speed, leftwards";
  const float released = ContentLeft();
  Step();
  const float afterOne = ContentLeft();
  EXPECT_LT(afterOne, released);
  StepSeconds(0.5f);
  const float later = ContentLeft();
  EXPECT_LT(later, afterOne);
  EXPECT_GT(released - afterOne, (afterOne - later) / 30.f) << "it slows down";
  StepSeconds(5.f);
  EXPECT_EQ(scroll->velocity().x, 0.f);
  const float rest = ContentLeft();
  Step(5);
  EXPECT_EQ(ContentLeft(), rest);
  EXPECT_GE(rest, -360.f);

  // A fast fling stops at the edge.
  scroll->horizontalNormalizedPosition(0.9f);
  scroll->velocity({-5000, 0});
  StepSeconds(1.f);
  EXPECT_FLOAT_EQ(ContentLeft(), -360.f);
  EXPECT_EQ(scroll->velocity().x, 0.f);
}

TEST_F(ScrollTest, ButtonsInTheContentTakeTapsAndLoseThemToADrag) {
  engine::Image* card = Picture("Card", content->gameObject(), {200, 200});
  card->GetComponent<RectTransform>()->anchorMin = card->GetComponent<RectTransform>()->anchorMax = {0, 0.5f};
  card->GetComponent<RectTransform>()->anchoredPosition = {150, 0};  // x 490 .. 690 on the screen
  auto* button = card->gameObject()->AddComponent<engine::Button>();
  scroll->inertia = false;
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  Tap({600, 360});
  EXPECT_EQ(clicks, 1);

  Press({600, 360});
  EXPECT_TRUE(button->isPressed());
  MoveTo({580, 360});
  EXPECT_TRUE(scroll->isDragging());
  EXPECT_FALSE(button->isPressed()) << "the drag took the press over";
  MoveTo({560, 360});
  Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(ContentLeft(), 420.f);
}

TEST_F(ScrollTest, SmallContentStaysPutAndUnrestrictedContentGoesAnywhere) {
  content->sizeDelta = {300, 200};
  Drag({700, 300}, {400, 300});
  EXPECT_FLOAT_EQ(ContentLeft(), 440.f);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.f);

  scroll->movementType = engine::ScrollMovement::Unrestricted;
  scroll->inertia = false;
  Drag({700, 300}, {400, 300});
  // The drag begins at the first move (75 pixels) and follows the pointer from there.
  EXPECT_FLOAT_EQ(ContentLeft(), 440.f - 225.f);
}

}  // namespace
}  // namespace ui

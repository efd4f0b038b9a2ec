// Buttons, toggles and sliders under the scripted pointer.
#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui_fixture.h"

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Slider;
using engine::Toggle;
using engine::Vec2;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

namespace ui {
namespace {

// The screen's centre, where the fixtures place their widgets. kAway lies outside them: a 200 x 80
// button covers only x 540 .. 740 and y 320 .. 400.
constexpr Vec2 kCentre{640, 360};
constexpr Vec2 kAway{100, 100};

class WidgetsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas()->gameObject();
  }
  // A 200 x 80 button at the screen's centre.
  Button* MakeButton(const std::string& name = "Play") {
    // The picture's name is also what CommandOf looks up, so tests that read the tint ask for
    // "Play".
    engine::Image* image = Picture(name, canvas, {200, 80});
    return image->gameObject()->AddComponent<Button>();
  }
  GameObject* canvas = nullptr;
};

TEST_F(WidgetsTest, ButtonClicksOnATapOverItWhileInteractable) {
  Button* button = MakeButton();
  std::vector<std::string> heard;
  button->onClick.AddListener([&] { heard.push_back("first"); });
  // AddListener returns an id, which later removes this one listener and leaves "first" in place.
  const int second = button->onClick.AddListener([&] { heard.push_back("second"); });
  Tap(kCentre);
  EXPECT_THAT(heard, ElementsAre("first", "second"));

  heard.clear();
  button->onClick.RemoveListener(second);
  Press(kCentre);
  EXPECT_TRUE(heard.empty()) << "a press alone is no click";
  MoveTo(kAway);
  Release();
  EXPECT_TRUE(heard.empty()) << "released elsewhere";
  Tap(kAway);
  EXPECT_TRUE(heard.empty()) << "a tap beside it";

  button->interactable = false;
  Tap(kCentre);
  // Interactable is restored before the component is disabled, so the second tap tests the
  // disabled state alone.
  button->interactable = true;
  button->Enabled(false);
  Tap(kCentre);
  EXPECT_TRUE(heard.empty()) << "not interactable, then disabled";

  button->Enabled(true);
  button->onClick.RemoveAllListeners();
  EXPECT_EQ(button->onClick.listenerCount(), 0);
  // Had RemoveAllListeners left "first" behind, the next tap would be heard as "first" and
  // "again".
  button->onClick.AddListener([&] { heard.push_back("again"); });
  Tap(kCentre);
  EXPECT_THAT(heard, ElementsAre("again"));
}

TEST_F(WidgetsTest, ListenerFailureIsOneErrorLineAndTheOthersStillRun) {
  auto* toggle = Picture("Switch", canvas, {200, 80})->gameObject()->AddComponent<Toggle>();
  int calls = 0;
  // The throwing listener is registered first, so the count of 1 below shows that the notification
  // went on past the exception.
  toggle->onValueChanged.AddListener([](bool) { throw std::runtime_error("no coins"); });
  toggle->onValueChanged.AddListener([&](bool) { ++calls; });
  Tap(kCentre);
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(log.Texts(engine::LogLevel::Error),
              ElementsAre("Exception in a listener of onValueChanged: no coins"));
}

TEST_F(WidgetsTest, ListenersAddedDuringAClickHearTheNextOne) {
  Button* button = MakeButton();
  int late = 0;
  // Each click adds one more inner listener. The first tap only adds one; the second runs that one
  // and adds another, which stays silent, so late is 1 and not 2.
  button->onClick.AddListener([&] { button->onClick.AddListener([&] { ++late; }); });
  Tap(kCentre);
  EXPECT_EQ(late, 0);
  Tap(kCentre);
  EXPECT_EQ(late, 1);
}

TEST_F(WidgetsTest, ALabelOnTheButtonPassesItsTapToTheButton) {
  Button* button = MakeButton();
  // The label is centred on the button and covers the tapped point, so the tap lands on the
  // label's rect as well as the button's.
  engine::RectTransform* label = Widget("Label", button->gameObject(), {180, 60});
  label->gameObject()->AddComponent<engine::Text>()->text = "Play";
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ButtonTintShowsPressedAndDisabledStates) {
  Button* button = MakeButton();
  // An uneven colour shows that the tint multiplies the image's own colour instead of replacing
  // it: pressed, 1 becomes 0.78 and 0.5 becomes 0.39.
  button->GetComponent<engine::Image>()->color = {1, 0.5f, 1, 1};
  Step();
  EXPECT_EQ(CommandOf("Play").color, (Color{1, 0.5f, 1, 1}));
  Press(kCentre);
  EXPECT_TRUE(button->isPressed());
  const Color pressed = CommandOf("Play").color;
  EXPECT_NEAR(pressed.r, 0.78f, 1e-4f);
  EXPECT_NEAR(pressed.g, 0.39f, 1e-4f);
  Release();
  EXPECT_FALSE(button->isPressed());
  // The exact original colour comes back, so the tint is kept apart from the image's colour and
  // does not build up over presses.
  EXPECT_EQ(CommandOf("Play").color, (Color{1, 0.5f, 1, 1}));

  // The tint goes to the target graphic when one is set.
  engine::Image* glow = Picture("Glow", button->gameObject(), {10, 10});
  button->targetGraphic = glow;
  button->interactable = false;
  Step();
  // The glow's own colour is white, so the product is the disabled colour itself.
  EXPECT_EQ(CommandOf("Glow").color, button->disabledColor);
  button->Enabled(false);
  Step();
  EXPECT_EQ(CommandOf("Glow").color, Color::White()) << "a disabled selectable lets go of its tint";
}

TEST_F(WidgetsTest, ToggleFlipsOnTapAndTellsEveryChange) {
  engine::Image* box = Picture("Box", canvas, {60, 60});
  auto* toggle = box->gameObject()->AddComponent<Toggle>();
  engine::Image* mark = Picture("Mark", box->gameObject(), {40, 40});
  toggle->graphic = mark;
  // Switched off before the listener is added, so this change is not among those heard.
  toggle->isOn(false);
  EXPECT_FALSE(mark->Enabled());
  std::vector<bool> heard;
  toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });

  Tap(kCentre);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(mark->Enabled());
  // The parent is drawn before its child, so the mark lies over the box.
  EXPECT_THAT(DrawnNames(), ElementsAre("Box", "Mark"));
  Tap(kCentre);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_THAT(DrawnNames(), ElementsAre("Box"));

  toggle->isOn(false);  // no change: silent
  // Setting without notice still updates the mark. Only the two taps end up in heard: this call is
  // silent, and the last tap meets a toggle that is not interactable.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(mark->Enabled());
  toggle->interactable = false;
  Tap(kCentre);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_THAT(heard, ElementsAre(true, false));
}

class SliderTest : public WidgetsTest {
 protected:
  // A 400 x 20 slider at the screen's centre (x 440 .. 840) with a fill area and a fill, and a
  // handle area and a 20 x 20 handle.
  Slider* MakeSlider() {
    // Both areas stretch over the whole track, with anchors from 0 to 1 and no extra size, so the
    // anchors of the fill and the handle are fractions of the track. The handle's height of 0 is
    // likewise an addition to its stretched height, which makes it 20.
    Slider* slider = Picture("Track", canvas, {400, 20})->gameObject()->AddComponent<Slider>();
    engine::RectTransform* fillArea = Widget("Fill Area", slider->gameObject(), {0, 0});
    fillArea->anchorMin = {0, 0};
    fillArea->anchorMax = {1, 1};
    slider->fillRect = Picture("Fill", fillArea->gameObject(), {0, 0})->GetComponent<engine::RectTransform>();
    engine::RectTransform* handleArea = Widget("Handle Area", slider->gameObject(), {0, 0});
    handleArea->anchorMin = {0, 0};
    handleArea->anchorMax = {1, 1};
    slider->handleRect = Picture("Handle", handleArea->gameObject(), {20, 0})->GetComponent<engine::RectTransform>();
    slider->onValueChanged.AddListener([this](float value) { heard.push_back(value); });
    return slider;
  }
  std::vector<float> heard;
};

// One row: the bounds and rounding to apply, the value to set, then the value and the normalized
// value expected back.
struct ClampCase {
  float min, max;
  bool whole;
  float set, value, normalized;
};

TEST_F(SliderTest, ValueStaysWithinItsBoundsAndTellsOnlyChanges) {
  Slider* slider = MakeSlider();
  // With whole numbers 12.6 rounds to 13, which is 0.3 of the way from 10 to 20. Equal bounds
  // leave no range to divide by, and the normalized value is then 0.
  const ClampCase cases[] = {
      {0, 1, false, 0.25f, 0.25f, 0.25f}, {0, 1, false, 2.f, 1.f, 1.f},
      {0, 1, false, -1.f, 0.f, 0.f},      {10, 20, false, 12.5f, 12.5f, 0.25f},
      {10, 20, true, 12.6f, 13.f, 0.3f},  {0, 5, true, 7.f, 5.f, 1.f},
      {5, 5, false, 9.f, 5.f, 0.f},       {20, 10, false, 15.f, 15.f, 0.5f},  // reversed bounds
  };
  for (const ClampCase& c : cases) {
    SCOPED_TRACE(c.set);
    slider->minValue = c.min;
    slider->maxValue = c.max;
    slider->wholeNumbers = c.whole;
    // Starts each row from its own minimum, so no value is carried over from the row before.
    slider->SetValueWithoutNotify(c.min);
    slider->value(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.value);
    EXPECT_NEAR(slider->normalizedValue(), c.normalized, 1e-5f);
  }
  heard.clear();
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = false;
  slider->value(4);
  // The second 4 is no change and stays silent. The normalized 0.5 of 0 .. 10 is heard as 5, and
  // the 8 is set without notice.
  slider->value(4);
  slider->normalizedValue(0.5f);
  slider->SetValueWithoutNotify(8);
  EXPECT_THAT(heard, ElementsAre(4.f, 5.f));
  // Narrower bounds take effect at once on reading.
  slider->maxValue = 6;
  // The 8 set above now reads as 6, with no setter called in between.
  EXPECT_FLOAT_EQ(slider->value(), 6.f);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  Slider* slider = MakeSlider();
  slider->value(0.25f);
  // The setter moves the anchors itself, before any frame has run.
  EXPECT_EQ(slider->fillRect->anchorMax, (Vec2{0.25f, 1}));
  Step();
  // A quarter of 400 is 100, so the fill ends at x 540 and the 20 wide handle is centred there,
  // starting at 530.
  ExpectRect(slider->fillRect->screenRect(), {440, 350, 100, 20});
  ExpectRect(slider->handleRect->screenRect(), {530, 350, 20, 20});
  slider->direction = engine::SliderDirection::RightToLeft;
  Step();  // the rendering phase anchors them anew
  // Measured from the right edge at 840, the fill now starts at 740, and the handle's centre is
  // there too.
  ExpectRect(slider->fillRect->screenRect(), {740, 350, 100, 20});
  ExpectRect(slider->handleRect->screenRect(), {730, 350, 20, 20});
}

TEST_F(SliderTest, PressingAndDraggingSetTheValue) {
  Slider* slider = MakeSlider();
  slider->maxValue = 100;
  Press({540, 360});  // a quarter of the way
  EXPECT_FLOAT_EQ(slider->value(), 25.f);
  MoveTo({545, 360});  // drags follow from the first move, below the drag threshold
  // 545 is 105 pixels along the 400 pixel track: 0.2625 of the way.
  EXPECT_FLOAT_EQ(slider->value(), 26.25f);
  MoveTo({1000, 400});  // beyond the end
  EXPECT_FLOAT_EQ(slider->value(), 100.f);
  MoveTo({340, 360});
  Release();
  EXPECT_FLOAT_EQ(slider->value(), 0.f);
  EXPECT_THAT(heard, Pointwise(FloatNear(1e-4f), {25.f, 26.25f, 100.f, 0.f}));

  // Pressing on the handle keeps it under the finger.
  slider->value(50);  // the handle spans x 630 .. 650
  heard.clear();
  // The press is 5 pixels right of the handle's centre at 640, and the drag keeps that offset. At
  // 685 the centre is therefore 680, or 240 / 400 of the track, which gives 60. Without the offset
  // it would be 61.25.
  Press({645, 360});
  EXPECT_FLOAT_EQ(slider->value(), 50.f);
  MoveTo({685, 360});
  Release();
  EXPECT_FLOAT_EQ(slider->value(), 60.f);

  slider->interactable = false;
  Drag({440, 360}, {840, 360});
  EXPECT_FLOAT_EQ(slider->value(), 60.f) << "a progress bar";
}

TEST_F(SliderTest, VerticalSliderReadsThePointerUpwards) {
  Slider* slider = MakeSlider();
  slider->GetComponent<engine::RectTransform>()->sizeDelta = {20, 400};  // y 160 .. 560
  slider->handleRect->sizeDelta = {0, 20};
  slider->direction = engine::SliderDirection::BottomToTop;
  // Screen y grows downwards, so the value is measured from the bottom edge at 560: 100 of 400
  // pixels. Read from the top edge at 160, the same point is 300 of 400, hence 0.75 further down.
  Press({640, 460});
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  Release();
  slider->direction = engine::SliderDirection::TopToBottom;
  // At 0.25 from the bottom the handle was centred on y 460, right under the coming press, which
  // would have grabbed it and kept the value. At 0.5 it spans y 350 .. 370.
  slider->value(0.5f);  // the handle away from the press
  Press({640, 460});
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  Release();
}

}  // namespace
}  // namespace ui

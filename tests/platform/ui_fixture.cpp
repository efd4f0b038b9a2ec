/*
 * Switches draw command collection on around each test, builds canvases and widgets, and scripts
 * the pointer. Every pointer helper ends in a Step, so a press, a move and a release are seen in
 * separate frames. The lookup helpers read the sorted queue left by the last of those frames.
 */
#include "ui_fixture.h"

#include "platform/headless/Headless.h"

namespace ui {

using engine::GameObject;
using engine::Vec2;

void UiTest::SetUp() {
  HeadlessTest::SetUp();
  engine::RenderQueue::Collect(true);
}

void UiTest::TearDown() {
  engine::RenderQueue::Collect(false);
  HeadlessTest::TearDown();
}

engine::Canvas* UiTest::MakeCanvas(const std::string& name, int sortingOrder) {
  auto* canvas = GameObject::Create(name)->AddComponent<engine::Canvas>();
  canvas->sortingOrder = sortingOrder;
  return canvas;
}

engine::RectTransform* UiTest::Widget(const std::string& name, GameObject* parent, Vec2 size,
                                      Vec2 position) {
  auto* rect = GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
  rect->sizeDelta = size;
  rect->anchoredPosition = position;
  return rect;
}

engine::Image* UiTest::Picture(const std::string& name, GameObject* parent, Vec2 size,
                               Vec2 position) {
  auto* image = Widget(name, parent, size, position)->gameObject()->AddComponent<engine::Image>();
  // The sprite takes the object's name so that the lookups below can find it, and its 64 x 32
  // pixels give tests a known 2:1 shape.
  image->sprite = MakeSprite(name, 64, 32);
  return image;
}

engine::SpritePtr UiTest::MakeSprite(const std::string& name, int width, int height) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->width = width;
  sprite->height = height;
  return sprite;
}

void UiTest::Press(Vec2 at) {
  engine::headless::Pointer::Press(at.x, at.y);
  Step();
}

void UiTest::MoveTo(Vec2 at) {
  engine::headless::Pointer::Move(at.x, at.y);
  Step();
}

void UiTest::Release() {
  engine::headless::Pointer::Release();
  Step();
}

void UiTest::Tap(Vec2 at) {
  Press(at);
  Release();
}

void UiTest::Drag(Vec2 from, Vec2 to, int steps) {
  Press(from);
  // The last move lands on the end point, as i / steps is then 1: from x 0 to 100 in 4 steps gives
  // 25, 50, 75, 100. With zero steps the release happens at the start.
  for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
  Release();
}

std::vector<std::string> UiTest::DrawnNames() {
  std::vector<std::string> names;
  for (const engine::DrawCommand& command : engine::RenderQueue::Sorted()) {
    if (command.space != engine::DrawSpace::Screen) continue;
    names.push_back(command.sprite        ? command.sprite->name
                    : !command.runs.empty() ? command.runs.front().text
                                            : "rect");
  }
  return names;
}

// Returns a copy of the backmost match when several commands share the name. A miss marks the test
// as failed but does not stop it, so the caller goes on with a default command.
engine::DrawCommand UiTest::CommandOf(const std::string& name) {
  for (const engine::DrawCommand& command : engine::RenderQueue::Sorted())
    if ((command.sprite && command.sprite->name == name) ||
        (!command.runs.empty() && command.runs.front().text == name))
      return command;
  ADD_FAILURE() << "nothing drew " << name;
  return {};
}

void ExpectRect(const engine::ScreenRect& actual, const engine::ScreenRect& expected,
                float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace ui

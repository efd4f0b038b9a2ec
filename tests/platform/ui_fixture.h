#pragma once
// Test helpers for the interface widgets: canvases and widgets made in code, the pointer scripted
// frame by frame, and what the last frame drew.
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/RenderQueue.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessFixture.h"

namespace ui {

// On the default 1280 x 720 screen; the frames' draw commands are collected.
class UiTest : public HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A root canvas without a scaler: one canvas unit per pixel, (0, 0) at the screen's centre.
  static engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
  // An object with a RectTransform of `size`, its pivot `position` from the parent's centre.
  static engine::RectTransform* Widget(const std::string& name, engine::GameObject* parent,
                                       engine::Vec2 size, engine::Vec2 position = {});
  // The same with an Image drawing a sprite of the object's name.
  static engine::Image* Picture(const std::string& name, engine::GameObject* parent,
                                engine::Vec2 size, engine::Vec2 position = {});
  static engine::SpritePtr MakeSprite(const std::string& name, int width, int height);

  // Each pointer change in a frame of its own.
  void Press(engine::Vec2 at);
  void MoveTo(engine::Vec2 at);
  void Release();
  void Tap(engine::Vec2 at);
  // Press at `from`, move in `steps` even moves to `to`, release there.
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 4);

  // The sprite names (or texts, or "rect") of the last frame's screen commands, back to front.
  static std::vector<std::string> DrawnNames();
  // The last frame's command for that sprite name or first run text; fails when none.
  static engine::DrawCommand CommandOf(const std::string& name);
};

void ExpectRect(const engine::ScreenRect& actual, const engine::ScreenRect& expected,
                float tolerance = 1e-3f);

}  // namespace ui

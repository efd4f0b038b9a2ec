#pragma once
// Test helpers for world drawing: sprites made in code, renderers on new objects, and what the
// last frame drew, back to front.
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/RenderQueue.h"
#include "platform/SpriteRenderer.h"
#include "support/HeadlessFixture.h"

namespace render {

// Uses the game's authored sorting layers; the frames' draw commands are collected.
class RenderTest : public HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static engine::SpritePtr MakeSprite(std::string name, int width, int height,
                                      engine::Vec2 pivot = {0.5f, 0.5f}, float ppu = 100.f);
  // A new object named `name` drawing a sprite of the same name (100 x 100 pixels).
  static engine::SpriteRenderer* Draws(const std::string& name, const std::string& layer,
                                       int order, engine::GameObject* parent = nullptr,
                                       float z = 0.f);
  // The sprite names (or texts) of the last frame's commands, back to front.
  static std::vector<std::string> DrawnNames();
  // The last frame's command drawing that sprite name; fails the test when there is none.
  static engine::DrawCommand CommandOf(const std::string& name);
};

}  // namespace render

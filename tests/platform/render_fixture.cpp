/*
 * Puts sprites and renderers into a scene in code and reads back what the render queue holds.
 * Draws builds an object around a sprite from MakeSprite; once a test has stepped a frame,
 * DrawnNames and CommandOf look through the sorted commands. Collecting is switched on in SetUp
 * and off in TearDown, so the queue is the state these helpers share.
 */
#include "render_fixture.h"

#include "platform/Resources.h"

namespace render {

void RenderTest::SetUp() {
  // The base fixture is set up first and torn down last, so the root and collecting are changed
  // only in between.
  HeadlessTest::SetUp();
  engine::Resources::SetRoot(CAFE_ASSETS_DIR);
  engine::RenderQueue::Collect(true);
}

void RenderTest::TearDown() {
  engine::RenderQueue::Collect(false);
  HeadlessTest::TearDown();
}

engine::SpritePtr RenderTest::MakeSprite(std::string name, int width, int height,
                                         engine::Vec2 pivot, float ppu) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = std::move(name);
  sprite->width = width;
  sprite->height = height;
  sprite->pivotX = pivot.x;
  sprite->pivotY = pivot.y;
  sprite->pixelsPerUnit = ppu;
  return sprite;
}

engine::SpriteRenderer* RenderTest::Draws(const std::string& name, const std::string& layer,
                                          int order, engine::GameObject* parent, float z) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->localPosition({0.f, 0.f, z});
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = MakeSprite(name, 100, 100);
  renderer->sortingLayerName = layer;
  renderer->sortingOrder = order;
  return renderer;
}

// A command without a sprite is named by its first text run, or "?" when it has no runs.
std::vector<std::string> RenderTest::DrawnNames() {
  std::vector<std::string> names;
  for (const engine::DrawCommand& command : engine::RenderQueue::Sorted())
    names.push_back(command.sprite ? command.sprite->name
                                   : command.runs.empty() ? "?" : command.runs.front().text);
  return names;
}

engine::DrawCommand RenderTest::CommandOf(const std::string& name) {
  for (const engine::DrawCommand& command : engine::RenderQueue::Sorted())
    if (command.sprite && command.sprite->name == name) return command;
  // ADD_FAILURE marks the test as failed but doesn't stop it, so an empty command is returned and
  // the caller's checks still run.
  ADD_FAILURE() << "nothing drew " << name;
  return {};
}

}  // namespace render

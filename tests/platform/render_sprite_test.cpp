// What a sprite renderer and a text mesh submit each frame, and the world rectangle a sprite
// covers.
#include <gmock/gmock.h>

#include "platform/Engine.h"
#include "platform/SortingLayers.h"
#include "platform/TextMesh.h"
#include "render_fixture.h"

using engine::DrawCommand;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Tests put a renderer or a text mesh on an object, run a frame and look at the commands the queue
// collected. The sprite's pixel size, the pixels per unit and the object's world transform
// together decide a command's size, pivot and flips, and the renderer's Bounds must agree with
// them. Commands are made anew each frame, so a change to a component shows after the next Step.
class SpriteTest : public render::RenderTest {};

// Allows a small difference, since scaling and turning by sines and cosines seldom give exact
// floats.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

struct GeometryCase {
  const char* name;
  // A fraction of the sprite's size counted from the bottom-left corner; this point lies on the
  // object's position.
  Vec2 pivot;
  // Pixels per world unit: 200 x 100 pixels at 100 make 2 x 1 units, at 50 they make 4 x 2.
  float ppu;
  Vec3 parentScale;
  Vec3 scale;
  float rotation;
  bool flipX, flipY;
  // expected
  Vec2 size;
  // Mirroring an axis turns its pivot p into 1 - p, so 0.25 becomes 0.75. A flip and a negative
  // scale on the same axis cancel, and the pivot stays.
  Vec2 drawnPivot;
  bool drawnFlipX, drawnFlipY;
  // The centre of the upright rectangle around the drawn sprite. With the pivot in the corner it
  // is offset by (1, 0.5); a quarter turn makes that (-0.5, 1), so from (1, 2) it lands on (0.5,
  // 3), and the bounds become 1 x 2 while the command's size stays 2 x 1.
  Vec2 boundsCenter;
  Vec2 boundsSize;
};

// A 200 x 100 pixel sprite on an object at (1, 2).
TEST_F(SpriteTest, SizePivotFlipsAndBoundsFollowTheSpriteAndTheTransform) {
  const GeometryCase cases[] = {
      {"plain", {.5f, .5f}, 100, {1, 1, 1}, {1, 1, 1}, 0, false, false,
       {2, 1}, {.5f, .5f}, false, false, {1, 2}, {2, 1}},
      {"pivot bottom-left", {0, 0}, 100, {1, 1, 1}, {1, 1, 1}, 0, false, false,
       {2, 1}, {0, 0}, false, false, {2, 2.5f}, {2, 1}},
      {"fewer pixels per unit", {.5f, .5f}, 50, {1, 1, 1}, {1, 1, 1}, 0, false, false,
       {4, 2}, {.5f, .5f}, false, false, {1, 2}, {4, 2}},
      {"lossy scale", {.5f, .5f}, 100, {0.5f, 2, 1}, {3, 1, 1}, 0, false, false,
       {3, 2}, {.5f, .5f}, false, false, {1, 2}, {3, 2}},
      {"turned a quarter about its corner", {0, 0}, 100, {1, 1, 1}, {1, 1, 1}, 90, false, false,
       {2, 1}, {0, 0}, false, false, {0.5f, 3}, {1, 2}},
      {"flipped about its pivot", {.25f, 1}, 100, {1, 1, 1}, {1, 1, 1}, 0, true, true,
       {2, 1}, {.75f, 0}, true, true, {0.5f, 2.5f}, {2, 1}},
      {"negative scale mirrors", {.25f, .5f}, 100, {1, 1, 1}, {-1, 1, 1}, 0, false, false,
       {2, 1}, {.75f, .5f}, true, false, {0.5f, 2}, {2, 1}},
      {"negative scale and flip cancel", {.25f, .5f}, 100, {1, 1, 1}, {-1, 1, 1}, 0, true, false,
       {2, 1}, {.25f, .5f}, false, false, {1.5f, 2}, {2, 1}},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the world, so that CommandOf finds this case's "thing" and not one from an earlier
    // case.
    engine::Reset();
    GameObject* parent = GameObject::Create("Parent");
    parent->localScale(c.parentScale);
    GameObject* object = GameObject::Create("Thing", parent);
    // This is the world position, set after the parent was scaled. A local (1, 2) under the scale
    // {0.5, 2} would end up at (0.5, 4).
    object->position({1, 2, 0});
    object->localScale(c.scale);
    object->localRotation(c.rotation);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = MakeSprite("thing", 200, 100, c.pivot, c.ppu);
    renderer->flipX = c.flipX;
    renderer->flipY = c.flipY;
    Step();
    const DrawCommand command = CommandOf("thing");
    // Holds in every case: flips, scale and rotation work around the pivot and leave the anchor
    // where the object is.
    ExpectNear(command.position, {1, 2}, "position");
    ExpectNear(command.size, c.size, "size");
    ExpectNear(command.pivot, c.drawnPivot, "pivot");
    EXPECT_EQ(command.flipX, c.drawnFlipX);
    EXPECT_EQ(command.flipY, c.drawnFlipY);
    EXPECT_FLOAT_EQ(command.rotation, c.rotation);
    ExpectNear(renderer->Bounds().center, c.boundsCenter, "bounds centre");
    ExpectNear(renderer->Bounds().size, c.boundsSize, "bounds size");
  }
}

TEST_F(SpriteTest, BoundsWithoutASpriteAreAPointAtTheObject) {
  GameObject* object = GameObject::Create("Empty");
  object->position({3, -1, 0});
  // Without a sprite the centre is still the object's position and not the world's origin.
  const engine::WorldRect bounds = object->AddComponent<SpriteRenderer>()->Bounds();
  ExpectNear(bounds.center, {3, -1}, "centre");
  ExpectNear(bounds.size, {0, 0}, "size");
}

TEST_F(SpriteTest, SubmitsOneCommandEveryFrameWhileEnabledOnAnActiveObject) {
  GameObject* parent = GameObject::Create("Parent");
  SpriteRenderer* renderer = Draws("cup", "Food", 3, parent, 2.f);
  renderer->color = {1, 0.5f, 0, 0.25f};
  // Looks at the sprite pointer first, since a command may have none. Each match adds 1.
  auto commandsOfCup = [] {
    int count = 0;
    for (const DrawCommand& command : engine::RenderQueue::Submitted())
      count += command.sprite && command.sprite->name == "cup";
    return count;
  };

  // One command in each of three frames shows that the queue starts over every frame; if it piled
  // up, the counts would be 1, 2, 3.
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    EXPECT_EQ(commandsOfCup(), 1) << "frame " << frame;
  }
  const DrawCommand command = CommandOf("cup");
  EXPECT_EQ(command.kind, engine::DrawKind::Sprite);
  EXPECT_EQ(command.space, engine::DrawSpace::World);
  EXPECT_EQ(command.layer, engine::SortingLayers::IndexOf("Food"));
  EXPECT_EQ(command.order, 3);
  EXPECT_FLOAT_EQ(command.depth, 2.f);
  EXPECT_EQ(command.color, (engine::Color{1, 0.5f, 0, 0.25f}));

  renderer->Enabled(false);
  Step();
  EXPECT_EQ(commandsOfCup(), 0) << "disabled";
  // Each cause is undone before the next is tried, so every zero count has a single reason.
  renderer->Enabled(true);
  parent->SetActive(false);
  Step();
  EXPECT_EQ(commandsOfCup(), 0) << "inactive parent";
  parent->SetActive(true);
  renderer->sprite = nullptr;
  Step();
  EXPECT_EQ(commandsOfCup(), 0) << "no sprite";
  // The count by name would overlook a command without a sprite, so the whole queue is checked
  // too.
  EXPECT_THAT(engine::RenderQueue::Submitted(), IsEmpty());
}

// A fading text changes its colour every frame; a command kept from an earlier frame keeps the
// colour it was drawn with.
TEST_F(SpriteTest, ATextMeshFadingFrameAfterFrameDrawsEachFramesColour) {
  auto* text = GameObject::Create("Label")->AddComponent<engine::TextMesh>();
  text->text = "+25";
  // Holds copies, since the queue's own entries are replaced by later frames.
  std::vector<DrawCommand> kept;
  for (int frame = 0; frame < 4; ++frame) {
    // The alphas run 1, 0.75, 0.5, 0.25. The command of frame 1 is kept, and must still say 0.75
    // after the text has faded to 0.25.
    text->color = {1, 1, 1, 1.f - 0.25f * static_cast<float>(frame)};
    Step();
    ASSERT_EQ(engine::RenderQueue::Submitted().size(), 1u);
    const DrawCommand& drawn = engine::RenderQueue::Submitted().front();
    ASSERT_EQ(drawn.runs.size(), 1u);
    EXPECT_EQ(drawn.runs[0].text, "+25");
    EXPECT_FLOAT_EQ(drawn.runs[0].color.a, text->color.a) << "frame " << frame;
    if (frame == 1) kept.push_back(drawn);
  }
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_FLOAT_EQ(kept[0].runs[0].color.a, 0.75f) << "a kept command is not rewritten";
}

TEST_F(SpriteTest, ATextMeshSubmitsItsTextAnchoredAtItsObject) {
  GameObject* parent = GameObject::Create("Sign");
  parent->localScale({2, 2, 1});
  GameObject* object = GameObject::Create("Label", parent);
  object->localPosition({1, 1, -1});
  auto* text = object->AddComponent<engine::TextMesh>();
  text->text = "Open!";
  text->fontSize = 0.5f;
  text->color = {0, 0, 1, 1};
  text->alignment = engine::TextAlign::Right;
  text->sortingLayerName = "UI";
  text->sortingOrder = 2;
  Step();
  ASSERT_EQ(engine::RenderQueue::Submitted().size(), 1u);
  const DrawCommand command = engine::RenderQueue::Submitted().front();
  EXPECT_EQ(command.kind, engine::DrawKind::Text);
  ASSERT_EQ(command.runs.size(), 1u);
  EXPECT_EQ(command.runs[0].text, "Open!");
  EXPECT_EQ(command.runs[0].color, (engine::Color{0, 0, 1, 1}));
  EXPECT_FLOAT_EQ(command.fontSize, 1.f) << "a line is fontSize world units, scaled";
  ExpectNear(command.position, {2, 2}, "anchor");
  ExpectNear(command.size, {0, 1}, "a box of no width: the alignment decides");
  EXPECT_EQ(command.align, engine::TextAlign::Right);
  EXPECT_EQ(command.layer, engine::SortingLayers::IndexOf("UI"));
  EXPECT_EQ(command.order, 2);

  // An empty text submits no command at all, just as a renderer without a sprite does not.
  text->text.clear();
  Step();
  EXPECT_THAT(engine::RenderQueue::Submitted(), IsEmpty());
}

}  // namespace

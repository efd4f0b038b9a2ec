// What canvases draw: screen commands in hierarchy order per canvas sorting order, above the
// world, with their geometry in pixels.
#include <gmock/gmock.h>

#include "platform/SpriteRenderer.h"
#include "platform/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"
#include "ui_fixture.h"

using engine::DrawCommand;
using engine::GameObject;
using engine::Vec2;
using ::testing::ElementsAre;

namespace ui {
namespace {

// Builds small canvases in code, steps a frame and compares the collected screen commands with the
// expected order and pixel geometry. The fixture gives a picture's sprite the object's own name,
// so a list of sprite names reads as a list of objects from back to front. Changes to the
// hierarchy or a component are looked at after another Step, since the commands belong to the last
// frame.
class DrawTest : public UiTest {};

TEST_F(DrawTest, LaterSiblingsAndChildrenDrawOnTopWithinACanvas) {
  GameObject* canvas = MakeCanvas()->gameObject();
  GameObject* panel = Picture("Panel", canvas, {400, 400})->gameObject();
  Picture("Icon", panel, {50, 50});
  Picture("Title", panel, {50, 50});
  Picture("Footer", canvas, {50, 50});
  // Three ways to stay out of the drawing follow: an inactive object, a disabled Image and a
  // colour with zero alpha.
  GameObject* hidden = Picture("Hidden", canvas, {50, 50})->gameObject();
  hidden->SetActive(false);
  Picture("Off", canvas, {50, 50})->Enabled(false);
  Picture("Clear", canvas, {50, 50})->color = {1, 1, 1, 0};
  Step();
  EXPECT_THAT(DrawnNames(), ElementsAre("Panel", "Icon", "Title", "Footer"));

  panel->SetAsLastSibling();
  Step();
  EXPECT_THAT(DrawnNames(), ElementsAre("Footer", "Panel", "Icon", "Title"));
  for (const DrawCommand& command : engine::RenderQueue::Sorted()) {
    EXPECT_EQ(command.space, engine::DrawSpace::Screen);
    EXPECT_EQ(command.layer, 0);
  }
}

TEST_F(DrawTest, CanvasesDrawBySortingOrderAboveTheWorld) {
  GameObject* world = GameObject::Create("World");
  auto* renderer = world->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = MakeSprite("world", 10, 10);
  // Far above the canvas orders 0, 10 and 20, so a sort that compared orders before spaces would
  // put the world sprite last.
  renderer->sortingOrder = 1000;

  engine::Canvas* popup = MakeCanvas("Popup", 10);
  Picture("Window", popup->gameObject(), {10, 10});
  engine::Canvas* hud = MakeCanvas("Hud", 0);
  Picture("Coins", hud->gameObject(), {10, 10});
  // Same order as Hud, so the tie falls to the hierarchy: Coins come before Badge until this root
  // is moved to the front below.
  engine::Canvas* hud2 = MakeCanvas("Hud 2", 0);
  GameObject* badge = Picture("Badge", hud2->gameObject(), {10, 10})->gameObject();
  // A nested canvas draws its subtree at its own sorting order.
  engine::Canvas* tooltip = Widget("Tooltip", hud->gameObject(), {10, 10})->gameObject()->AddComponent<engine::Canvas>();
  tooltip->sortingOrder = 20;
  Picture("Tip", tooltip->gameObject(), {10, 10});
  Picture("Below tip", badge, {10, 10});
  Step();
  EXPECT_THAT(engine::RenderQueue::Sorted().front().space, engine::DrawSpace::World);
  EXPECT_THAT(DrawnNames(), ElementsAre("Coins", "Badge", "Below tip", "Window", "Tip"));
  EXPECT_EQ(CommandOf("Tip").layer, 20);

  tooltip->Enabled(false);
  hud2->gameObject()->SetAsFirstSibling();
  Step();
  EXPECT_THAT(DrawnNames(), ElementsAre("Badge", "Below tip", "Coins", "Window"));
}

TEST_F(DrawTest, CommandsCarryTheRectInPixels) {
  engine::Screen::SetSize(2560, 1440);
  engine::Canvas* canvas = MakeCanvas();
  canvas->gameObject()->AddComponent<engine::CanvasScaler>();  // factor 2
  // From the centre (1280, 720) at factor 2, with y turned downward: 1280 - 2 * 200 = 880 and 720
  // - 2 * 100 = 520.
  engine::Image* icon = Picture("Icon", canvas->gameObject(), {100, 50}, {-200, 100});
  icon->GetComponent<engine::RectTransform>()->pivot = {0, 1};
  icon->color = {1, 0, 0, 0.5f};
  engine::Image* fill = Picture("Fill", canvas->gameObject(), {10, 10});
  fill->sprite = nullptr;
  engine::Image* photo = Picture("Photo", canvas->gameObject(), {300, 300});  // 64 x 32 sprite
  photo->preserveAspect = true;
  GameObject* mirrored = Picture("Mirrored", canvas->gameObject(), {10, 20})->gameObject();
  // Mirroring turns the x pivot into 1 - 0.25 = 0.75, and measuring from the top does the same to
  // y. The size stays positive, with flipX carrying the sign.
  mirrored->GetComponent<engine::RectTransform>()->pivot = {0.25f, 0.25f};
  mirrored->localScale({-1, 1, 1});
  Step();

  DrawCommand drawn = CommandOf("Icon");
  EXPECT_EQ(drawn.kind, engine::DrawKind::Sprite);
  EXPECT_EQ(drawn.position, (Vec2{880, 520}));
  EXPECT_EQ(drawn.size, (Vec2{200, 100}));
  EXPECT_EQ(drawn.pivot, (Vec2{0, 0}));  // top-left, measured from the top
  EXPECT_EQ(drawn.color, (engine::Color{1, 0, 0, 0.5f}));

  // Without a sprite there is no name for CommandOf to find, so this command is fetched by its
  // place after Icon.
  ASSERT_EQ(DrawnNames()[1], "rect");
  drawn = engine::RenderQueue::Sorted()[1];
  EXPECT_EQ(drawn.kind, engine::DrawKind::Rect);
  EXPECT_EQ(drawn.size, (Vec2{20, 20}));

  drawn = CommandOf("Photo");
  EXPECT_EQ(drawn.size, (Vec2{600, 300})) << "the sprite's 2:1 in a square";
  EXPECT_EQ(drawn.position, (Vec2{1280, 720}));

  drawn = CommandOf("Mirrored");
  EXPECT_TRUE(drawn.flipX);
  EXPECT_EQ(drawn.pivot, (Vec2{0.75f, 0.75f}));
  EXPECT_EQ(drawn.size, (Vec2{20, 40}));
}

}  // namespace
}  // namespace ui

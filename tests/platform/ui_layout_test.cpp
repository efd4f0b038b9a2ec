// Rect layout: anchors, pivots and sizes in the parent's rect; scales and offsets down the tree;
// the canvas scaler at several window sizes.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "ui_fixture.h"

using engine::GameObject;
using engine::RectTransform;
using engine::ScreenRect;
using engine::Vec2;

namespace ui {
namespace {

// Builds small widget trees and compares their computed rects with figures worked out by hand, in
// pixels with y down, while anchors and offsets are given in canvas units with y up. Rects are
// read straight after fields or the screen size change, with no frame stepped in between, so
// layout must be current whenever it is asked for. The scaler is first checked alone as a function
// of screen size, then on a canvas, where its factor multiplies every offset and size below it.
class LayoutTest : public UiTest {};

struct AnchorCase {
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  ScreenRect expected;  // on the 1280 x 720 canvas, pixels, y down
};

TEST_F(LayoutTest, AnchorsPivotAndSizeDeltaPlaceTheRectInItsParent) {
  GameObject* canvas = MakeCanvas()->gameObject();
  // The anchors span a part of the parent, sizeDelta is added to that span, and the pivot is the
  // point that anchoredPosition moves. Bottom band: the span is 1280 x 180, less 100 across gives
  // 1180 x 180; its bottom edge is 30 up, so the top is at 720 - 30 - 180 = 510.
  const AnchorCase cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {540, 310, 200, 100}},
      {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 650, 100, 50}},
      {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1170, 10, 100, 50}},
      {"stretched both ways", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {10, 20, 1260, 680}},
      {"stretched across, 50 up", {0, .5f}, {1, .5f}, {.5f, .5f}, {0, 50}, {0, 100},
       {0, 260, 1280, 100}},
      {"pivot top-left at the centre", {.5f, .5f}, {.5f, .5f}, {0, 1}, {0, 0}, {100, 100},
       {640, 360, 100, 100}},
      {"bottom band, pivot below", {0, 0}, {1, 0.25f}, {.5f, 0}, {0, 30}, {-100, 0},
       {50, 510, 1180, 180}},
  };
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform* rect = Widget(c.what, canvas, c.sizeDelta, c.anchoredPosition);
    // Widget() has set only size and position; changing the anchors afterwards keeps those numbers
    // but gives them a new meaning.
    rect->anchorMin = c.anchorMin;
    rect->anchorMax = c.anchorMax;
    rect->pivot = c.pivot;
    ExpectRect(rect->screenRect(), c.expected);
    EXPECT_NEAR(rect->size().x, c.expected.width, 1e-3f);
    EXPECT_NEAR(rect->size().y, c.expected.height, 1e-3f);
  }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentsRectScaleAndOffset) {
  GameObject* canvas = MakeCanvas()->gameObject();
  RectTransform* panel = Widget("Panel", canvas, {400, 200}, {100, 0});
  panel->gameObject()->localScale({2, 0.5f, 1});
  // A child anchored to the panel's top-right corner, 10 units inside it.
  RectTransform* badge = Widget("Badge", panel->gameObject(), {20, 20}, {-10, -10});
  // The panel's scale also applies to the badge's inset and size: the right edge is at 1140 - 10 *
  // 2 = 1120, the top at 310 + 10 * 0.5 = 315, and 20 x 20 units become 40 x 10 pixels.
  badge->anchorMin = badge->anchorMax = badge->pivot = {1, 1};
  // The panel spans x 740 - 400 .. 740 + 400 and y 360 - 50 .. 360 + 50.
  ExpectRect(panel->screenRect(), {340, 310, 800, 100});
  ExpectRect(badge->screenRect(), {1080, 315, 40, 10});

  // An object without a RectTransform takes its parent's rect, moved by its local position.
  GameObject* follower = GameObject::Create("Follower", panel->gameObject());
  follower->localPosition({10, 20, 0});
  // The offset is scaled by the panel too, and up is a smaller pixel y: 340 + 10 * 2 = 360 and 310
  // - 20 * 0.5 = 300.
  ExpectRect(engine::PlacementOf(*follower).OnScreen(), {360, 300, 800, 100});
  RectTransform* inner = Widget("Inner", follower, {50, 50});
  // The centre of the follower's rect: 360 + 800 / 2 and 300 + 100 / 2.
  EXPECT_NEAR(inner->screenPosition().x, 760.f, 1e-3f);
  EXPECT_NEAR(inner->screenPosition().y, 350.f, 1e-3f);

  // The local position is an offset on top of the anchored position (what animators tween).
  badge->gameObject()->localPosition({-5, 0, 0});
  // Five units left at scale 2 move it 10 pixels, from 1080 to 1070.
  ExpectRect(badge->screenRect(), {1070, 315, 40, 10});

  // Screen points go back into local space.
  const engine::UiPlacement placed = panel->placement();
  const Vec2 local = placed.ToLocal({540, 335});
  // Local space starts at the panel's centre, (740, 360) on the screen, with y up: (540 - 740) / 2
  // = -100 and (360 - 335) / 0.5 = 50.
  EXPECT_NEAR(local.x, -100.f, 1e-3f);
  EXPECT_NEAR(local.y, 50.f, 1e-3f);
}

TEST_F(LayoutTest, SizeChangesKeepTheAnchorsAndNativeSizeIsTheSpritesPixels) {
  GameObject* canvas = MakeCanvas()->gameObject();
  RectTransform* bar = Widget("Bar", canvas, {-40, 30});
  bar->anchorMin = {0, 0.5f};
  bar->anchorMax = {1, 0.5f};
  bar->SetSizeWithCurrentAnchors({600, 50});
  // The anchors already span the canvas's 1280 units across, so a width of 600 needs 600 - 1280 =
  // -680. Vertically they coincide and the delta is the height itself.
  EXPECT_EQ(bar->sizeDelta, (Vec2{-680, 50}));
  EXPECT_NEAR(bar->size().x, 600.f, 1e-3f);

  engine::Image* icon = Picture("Icon", canvas, {10, 10});
  icon->SetNativeSize();
  EXPECT_EQ(icon->GetComponent<RectTransform>()->size(), (Vec2{64, 32}));
  icon->sprite = nullptr;
  icon->SetNativeSize();  // nothing to measure: unchanged
  EXPECT_EQ(icon->GetComponent<RectTransform>()->size(), (Vec2{64, 32}));
}

// A screen size, the width-to-height blend and the scale expected from them. The expanding test
// leaves match at 0 in its table and never passes it on.
struct ScalerCase {
  int width, height;
  float match;
  float factor;
};

TEST_F(LayoutTest, ScalerBlendsWidthAndHeightRatiosInLogSpace) {
  engine::CanvasScaler scaler;  // reference 1280 x 720
  // The blend is (width / 1280)^(1 - match) * (height / 720)^match. For 2560 x 720 at 0.25 the
  // ratios are 2 and 1, giving 2^0.75, about 1.68; a linear blend would give 1.75.
  const ScalerCase cases[] = {
      {1280, 720, 0.f, 1.f},    {1280, 720, 1.f, 1.f},      {2560, 1440, 0.5f, 2.f},
      {1920, 1080, 0.f, 1.5f},  {1280, 1440, 0.f, 1.f},     {1280, 1440, 1.f, 2.f},
      {1280, 1440, 0.5f, std::sqrt(2.f)},                   {2560, 720, 0.25f, std::pow(2.f, 0.75f)},
      {640, 720, 0.5f, std::sqrt(0.5f)},                    {1280, 1440, 3.f, 2.f},  // match is capped
  };
  for (const ScalerCase& c : cases) {
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFactorFor({static_cast<float>(c.width), static_cast<float>(c.height)}),
                c.factor, 1e-4f)
        << c.width << "x" << c.height << " match " << c.match;
  }
  // A reference side of zero has no usable ratio, so the factor falls back to 1.
  scaler.referenceResolution = {0, 720};
  EXPECT_EQ(scaler.ScaleFactorFor({1280, 720}), 1.f);
}

// Expand: the reference rectangle always fits, so the canvas is at least 1280 x 720 units.
TEST_F(LayoutTest, ExpandingScalerTakesTheSmallerRatio) {
  engine::CanvasScaler scaler;
  scaler.screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
  // If it were read, the height would win and 1024 x 768 would give 1.067 instead of 0.8.
  scaler.matchWidthOrHeight = 1.f;  // not read
  const ScalerCase cases[] = {
      {1280, 720, 0.f, 1.f},     {1024, 768, 0.f, 0.8f},   {1000, 960, 0.f, 1000.f / 1280.f},
      {2560, 1080, 0.f, 1.5f},   {1600, 600, 0.f, 600.f / 720.f}, {800, 480, 0.f, 0.625f},
      {2560, 1440, 0.f, 2.f},
  };
  for (const ScalerCase& c : cases) {
    const engine::Vec2 screen{static_cast<float>(c.width), static_cast<float>(c.height)};
    const float factor = scaler.ScaleFactorFor(screen);
    EXPECT_NEAR(factor, c.factor, 1e-5f) << c.width << "x" << c.height;
    // The slack covers float rounding on the side that sets the factor, where the quotient should
    // be exactly the reference size.
    EXPECT_GE(screen.x / factor, 1280.f - 1e-2f) << c.width << "x" << c.height;
    EXPECT_GE(screen.y / factor, 720.f - 1e-2f) << c.width << "x" << c.height;
  }
}

TEST_F(LayoutTest, ScaledCanvasKeepsTheLayoutInReferenceUnitsOnEveryScreen) {
  engine::Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
  scaler->matchWidthOrHeight = 1.f;  // fit the height
  // A 200 x 100 button 20 units in from the top-right corner.
  RectTransform* button = Widget("Button", canvas->gameObject(), {200, 100}, {-20, -20});
  button->anchorMin = button->anchorMax = button->pivot = {1, 1};
  struct Case {
    int width, height;
    ScreenRect expected;
  } cases[] = {
      {1280, 720, {1060, 20, 200, 100}},
      {2560, 1440, {2120, 40, 400, 200}},
      {1440, 720, {1220, 20, 200, 100}},  // wider screen: the corner moves, the size stays
      {960, 720, {740, 20, 200, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Screen::SetSize(c.width, c.height);
    const float factor = static_cast<float>(c.height) / 720.f;
    EXPECT_NEAR(canvas->scaleFactor(), factor, 1e-5f);
    // The root rect is measured in canvas units: matching the height keeps it 720 tall, and the
    // width takes up the difference, 1440 at 1440 x 720 and 960 at 960 x 720.
    const engine::UiPlacement root = engine::PlacementOf(*canvas->gameObject());
    EXPECT_NEAR(root.size.x, c.width / factor, 1e-3f);
    EXPECT_NEAR(root.size.y, 720.f, 1e-3f);
    ExpectRect(button->screenRect(), c.expected);
  }
}

TEST_F(LayoutTest, NestedCanvasIsLaidOutAsAChildAndUsesItsRootsScale) {
  engine::Canvas* root = MakeCanvas();
  root->gameObject()->AddComponent<engine::CanvasScaler>();
  engine::Screen::SetSize(2560, 1440);
  RectTransform* panel = Widget("Panel", root->gameObject(), {100, 100}, {50, 0});
  engine::Canvas* nested = panel->gameObject()->AddComponent<engine::Canvas>();
  EXPECT_FALSE(nested->isRootCanvas());
  EXPECT_EQ(nested->rootCanvas(), root);
  // Both ratios are 2 here, so the scaler's match does not matter. The scale must be applied once
  // only: the panel's centre is at 1280 + 50 * 2 = 1380 and its width is 200 pixels, which puts
  // the left edge at 1280.
  EXPECT_FLOAT_EQ(nested->scaleFactor(), 2.f);
  ExpectRect(panel->screenRect(), {1280, 620, 200, 200});
}

TEST_F(LayoutTest, WithoutACanvasTheScreenIsTheParentAtOnePixelPerUnit) {
  RectTransform* loose = Widget("Loose", nullptr, {100, 40});
  // With anchor and pivot both at the top-left corner and no offset, the rect starts at pixel (0,
  // 0).
  loose->anchorMin = loose->anchorMax = {0, 1};
  loose->pivot = {0, 1};
  ExpectRect(loose->screenRect(), {0, 0, 100, 40});
}

}  // namespace
}  // namespace ui

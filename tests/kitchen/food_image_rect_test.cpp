// The picture rectangle of each kind of food (plates make it their drop zone), and the collider
// fitted to an object's pictures.
#include <gtest/gtest.h>

#include "kitchen/Collider2DExtensions.h"
#include "kitchen/food/WrapperFood.h"
#include "kitchen/food_fixture.h"

namespace {

// Compares the four fields one by one with a tolerance of 1e-5, because the rectangles come out of
// float arithmetic; an exact comparison could fail on rounding alone.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.width, expected.width, 1e-5f);
  EXPECT_NEAR(actual.height, expected.height, 1e-5f);
}

class FoodImageRectTest : public FoodTest {};

TEST_F(FoodImageRectTest, ASimpleFoodCoversItsSpriteWhereverThePivotIs) {
  struct Case {
    const char* name;
    int width, height;
    float pixelsPerUnit, pivotX, pivotY;
    engine::Vec3 at;
    Rect expected;
  };
  // The expected corner is the position minus pivot times size, where size is pixels over pixels
  // per unit. In the last case the size is 400/200 by 200/200, or 2 x 1, so x = 0 - 0.25 * 2 =
  // -0.5 and y = 3 - 0.75 * 1 = 2.25.
  const Case cases[] = {
      {"centred pivot", 200, 100, 100.f, 0.5f, 0.5f, {1.f, 1.f, 0.f}, {0.f, 0.5f, 2.f, 1.f}},
      {"pivot bottom left", 200, 100, 100.f, 0.f, 0.f, {1.f, 1.f, 0.f}, {1.f, 1.f, 2.f, 1.f}},
      {"pivot top right, 32 ppu", 64, 32, 32.f, 1.f, 1.f, {0.f, 0.f, 0.f}, {-2.f, -1.f, 2.f, 1.f}},
      {"pivot a quarter in",
       400,
       200,
       200.f,
       0.25f,
       0.75f,
       {0.f, 3.f, 0.f},
       {-0.5f, 2.25f, 2.f, 1.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FoodSimple* food = Filling(Ingredient::Cheese, FoodType::ExtraFilling, c.at);
    food->GetComponent<engine::SpriteRenderer>()->sprite =
        Sprite("Cheese", c.width, c.height, c.pixelsPerUnit, c.pivotX, c.pivotY);
    ExpectRect(food->ImageRect(), c.expected);
  }
}

TEST_F(FoodImageRectTest, AFoodWithoutARendererHasAnEmptyPicture) {
  auto* go = engine::GameObject::Create("Invisible");
  go->localPosition({3.f, 3.f, 0.f});
  auto* food = go->AddComponent<FoodSimple>();
  // Exact equality is fine here: the expected value is a default rectangle, so even the object's
  // position (3, 3) must not show up in it.
  EXPECT_EQ(food->ImageRect(), Rect{});
}

TEST_F(FoodImageRectTest, ABaseCoversItsOwnPictureAndItsTopsWhereverTheTopStands) {
  FoodWithFilling* bun = Bun({1.f, 2.f, 0.f});
  // Own 2 x 1 around (1, 2); top 2 x 0.5 around (1, 2.5).
  ExpectRect(bun->ImageRect(), {0.f, 1.5f, 2.f, 1.25f});

  // The filling lifts the top from y 2.5 to 2.3 + 0, so the top's picture spans 2.05 to 2.55 and
  // the union from 1.5 is 1.05 high, less than the 1.25 of the empty bun.
  ASSERT_TRUE(bun->TryAddFilling(Filling(Ingredient::Tomato, FoodType::ExtraFilling), false));
  {
    SCOPED_TRACE("the top now stands at y 2.3");
    ExpectRect(bun->ImageRect(), {0.f, 1.5f, 2.f, 1.05f});
  }

  // With the base's 2 x 1 size the top spans y 1.8 to 2.8 around 2.3, which makes the union 2.8 -
  // 1.5 = 1.3 high.
  bun->_top->sprite = nullptr;
  {
    SCOPED_TRACE("a top without picture takes the base's");
    ExpectRect(bun->ImageRect(), {0.f, 1.5f, 2.f, 1.3f});
  }
}

TEST_F(FoodImageRectTest, AWrapperTakesItsFirstPicturedFillingOrATwoUnitSquare) {
  WrapperFood* wrapper = MakeBase<WrapperFood>("Wrapper", Ingredient::Bun, {}, {2.f, 3.f, 0.f});
  ExpectRect(wrapper->ImageRect(), {1.f, 2.f, 2.f, 2.f});

  auto* bare = engine::GameObject::Create("Bare");
  auto* unseen = bare->AddComponent<FoodSimple>();
  unseen->_ingredient = Ingredient::Salad;
  // The filling is accepted, yet it has no picture to offer, so the square around the wrapper's
  // position (2, 3) must remain.
  ASSERT_TRUE(wrapper->TryAddFilling(unseen, false));
  {
    SCOPED_TRACE("a filling without a renderer");
    ExpectRect(wrapper->ImageRect(), {1.f, 2.f, 2.f, 2.f});
  }

  // The second filling is the first one with a picture, so the search has to go on past the unseen
  // one instead of stopping at it.
  ASSERT_TRUE(wrapper->TryAddFilling(Filling(Ingredient::Tomato, FoodType::ExtraFilling), false));
  // The tomato's 1 x 1 picture is centred at the anchor + one step, (2, 3.3): that is the corner.
  ExpectRect(wrapper->ImageRect(), {2.f, 3.3f, 1.f, 1.f});
}

TEST_F(FoodImageRectTest, TheColliderFitsTheUnionOfTheShownPicturesAroundTheObject) {
  auto* go = engine::GameObject::Create("Dish");
  go->localPosition({1.f, 1.f, 0.f});
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  // Without any picture the result is empty, and the collider must then keep its size rather than
  // shrink to nothing.
  EXPECT_FALSE(Collider2DExtensions::RectBySpriteRenderer(*go));
  Collider2DExtensions::RecalculateCollider(*box, *go);
  EXPECT_EQ(box->size, (engine::Vec2{1.f, 1.f})) << "no picture: left as it was";

  go->AddComponent<engine::SpriteRenderer>()->sprite = Sprite("Dish", 200, 100);
  auto* side = engine::GameObject::Create("Side", go);
  side->localPosition({2.f, 0.f, 0.f});
  side->AddComponent<engine::SpriteRenderer>()->sprite = Sprite("Side", 100, 300);
  auto* hidden = engine::GameObject::Create("Hidden", go);
  hidden->AddComponent<engine::SpriteRenderer>()->sprite = Sprite("Hidden", 1000, 1000);
  // At 10 x 10 units this picture would swallow the others if inactive children were counted.
  hidden->SetActive(false);
  auto* empty = engine::GameObject::Create("Empty", go);
  empty->localPosition({-5.f, 0.f, 0.f});
  empty->AddComponent<engine::SpriteRenderer>();

  // Own x 0..2, y 0.5..1.5; side x 2.5..3.5, y -0.5..2.5; the hidden and the empty take no room.
  const auto rect = Collider2DExtensions::RectBySpriteRenderer(*go);
  ASSERT_TRUE(rect);
  // Here x and y are the centre of the union relative to the object, not a corner. The union spans
  // x 0..3.5 and y -0.5..2.5, so its centre is (1.75, 1), and taking away the position (1, 1)
  // leaves (0.75, 0).
  ExpectRect(*rect, {0.75f, 0.f, 3.5f, 3.f});
  Collider2DExtensions::RecalculateCollider(*box, *go);
  EXPECT_NEAR(box->offset.x, 0.75f, 1e-5f);
  EXPECT_NEAR(box->offset.y, 0.f, 1e-5f);
  EXPECT_NEAR(box->size.x, 3.5f, 1e-5f);
  EXPECT_NEAR(box->size.y, 3.f, 1e-5f);
}

TEST_F(FoodImageRectTest, AScaledObjectsColliderStillCoversItsPicture) {
  auto* go = engine::GameObject::Create("Crate");
  go->localPosition({1.f, 1.f, 0.f});
  // The scale differs per axis, so a collider that ignored it, or used one factor for both axes,
  // would miss the size checks below.
  go->localScale({2.f, 0.5f, 1.f});
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  go->AddComponent<engine::SpriteRenderer>()->sprite = Sprite("Crate", 200, 100);
  // The picture covers 4 x 0.5 world units around the crate's position (1, 1): in the crate's
  // own units that is 2 x 1 around its origin.
  Collider2DExtensions::RecalculateCollider(*box, *go);
  EXPECT_NEAR(box->size.x, 2.f, 1e-5f);
  EXPECT_NEAR(box->size.y, 1.f, 1e-5f);
  EXPECT_NEAR(box->offset.x, 0.f, 1e-5f);
  EXPECT_NEAR(box->offset.y, 0.f, 1e-5f);
  // In the world the box spans x -1..3 and y 0.75..1.25. Two points lie just inside opposite
  // corners and the third is 0.1 beyond the right edge, which checks that the scale is applied
  // again when a point is tested.
  EXPECT_TRUE(box->OverlapPoint({2.9f, 1.2f}));
  EXPECT_TRUE(box->OverlapPoint({-0.9f, 0.8f}));
  EXPECT_FALSE(box->OverlapPoint({3.1f, 1.f}));
}

}  // namespace

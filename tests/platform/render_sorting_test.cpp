// Draw order of world renderers: sorting layers, orders, depth, sorting groups, and the pointer
// going to the topmost drawn collider.
#include <gmock/gmock.h>

#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/PointerEvents.h"
#include "platform/Screen.h"
#include "platform/SortingGroup.h"
#include "platform/SortingLayers.h"
#include "render_fixture.h"

using engine::GameObject;
using engine::SortingGroup;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class SortingTest : public render::RenderTest {
 protected:
  // Gives a new object a sorting group; whatever is parented under that object becomes a member.
  static SortingGroup* Group(const std::string& name, const std::string& layer, int order,
                             GameObject* parent = nullptr) {
    auto* group = GameObject::Create(name, parent)->AddComponent<SortingGroup>();
    group->sortingLayerName = layer;
    group->sortingOrder = order;
    return group;
  }
};

// Each rule yields to the one before it. The floor's order 50 can't lift it out of Default, nor
// does -100 pull ui below the others. Within Food, food_high is last for its order 2 in spite of
// its depth of 5; among those with order 1 the larger z draws first, and equal depths keep the
// order of creation.
TEST_F(SortingTest, LayersComeFirstThenOrderThenDepthThenCreation) {
  Draws("ui", "UI", -100);
  Draws("food_high", "Food", 2, nullptr, 5.f);
  Draws("food_low", "Food", 1);
  Draws("tie_a", "Food", 1);
  Draws("back", "Background", 0);
  Draws("food_far", "Food", 1, nullptr, 3.f);
  Draws("tie_b", "Food", 1);
  Draws("floor", "Default", 50);
  Step();
  EXPECT_THAT(DrawnNames(), ElementsAre("floor", "back", "food_far", "food_low", "tie_a",
                                        "tie_b", "food_high", "ui"));
  EXPECT_THAT(log.Lines(), IsEmpty());
}

// The members' own layers sort them only against each other: Background, Food, UI. As a whole they
// sit at Food 5, between below at 4 and above at 6.
TEST_F(SortingTest, AGroupSortsAsOneUnitAtItsLayerAndOrder) {
  Draws("above", "Food", 6);
  SortingGroup* tray = Group("Tray", "Food", 5);
  Draws("tray_top", "UI", 100, tray->gameObject());
  Draws("tray_bottom", "Background", 0, tray->gameObject());
  // A renderer on the group's own object is a member as well and is sorted among the children.
  auto* own = tray->gameObject()->AddComponent<engine::SpriteRenderer>();
  own->sprite = MakeSprite("tray", 100, 100);
  own->sortingLayerName = "Food";
  Draws("below", "Food", 4);
  Step();
  EXPECT_THAT(DrawnNames(), ElementsAre("below", "tray_bottom", "tray", "tray_top", "above"));
  // The members carry the group's place, so the queue keeps them together.
  const engine::DrawCommand top = CommandOf("tray_top");
  EXPECT_EQ(top.layer, engine::SortingLayers::IndexOf("Food"));
  EXPECT_EQ(top.order, 5);

  // Now each renderer counts by its own layer and order, so tray_bottom falls back to Background,
  // tray_top rises to UI and tray, whose order was never set, comes before below.
  tray->Enabled(false);
  Step();
  EXPECT_THAT(DrawnNames(), ElementsAre("tray_bottom", "tray", "below", "above", "tray_top"))
      << "a disabled group groups nothing";
}

// Inside Outer, Inner counts as one unit in Background, so even its UI member draws before
// outer_machine in Machines.
TEST_F(SortingTest, GroupsNestAndEqualGroupsStayApart) {
  SortingGroup* outer = Group("Outer", "Food", 5);
  SortingGroup* inner = Group("Inner", "Background", 0, outer->gameObject());
  Draws("inner_ui", "UI", 0, inner->gameObject());
  Draws("inner_default", "Default", 0, inner->gameObject());
  Draws("outer_machine", "Machines", 0, outer->gameObject());
  // Two groups at the same place: each one's members stay together, the first created first.
  SortingGroup* first = Group("First", "Effects", 0);
  SortingGroup* second = Group("Second", "Effects", 0);
  // The members are created in mixed order on purpose: sorting by layer, order and creation alone
  // would interleave the two groups.
  Draws("second_low", "Default", 0, second->gameObject());
  Draws("first_high", "UI", 9, first->gameObject());
  Draws("second_high", "UI", 9, second->gameObject());
  Draws("first_low", "Default", 0, first->gameObject());
  Step();
  EXPECT_THAT(DrawnNames(),
              ElementsAre("inner_default", "inner_ui", "outer_machine", "first_low", "first_high",
                          "second_low", "second_high"));
}

// The pointer must pick what the player sees on top, so hits are ranked by drawing order and not
// by distance. No Step() comes between the changes and the raycasts, so the answers must follow
// the objects as they stand.
TEST_F(SortingTest, ThePointerGoesToTheTopmostDrawnCollider) {
  engine::Screen::SetSize(1280, 720);
  GameObject* eye = GameObject::Create("Main Camera");
  eye->tag("MainCamera");
  eye->localPosition({0, 0, -10});
  eye->AddComponent<engine::Camera>()->orthographicSize = 3.6f;
  // All cards share x and y and differ only in z, so each of them lies under the centre of the
  // screen and only their rank decides.
  auto card = [this](const std::string& name, const std::string& layer, int order, float z) {
    engine::SpriteRenderer* renderer = Draws(name, layer, order, nullptr, z);
    renderer->gameObject()->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    return renderer->gameObject();
  };
  const engine::Vec2 centre{640, 360};

  GameObject* front = card("front", "Effects", 0, 0.f);
  GameObject* back = card("back", "Background", 50, -1.f);  // nearer and newer, but drawn below
  EXPECT_EQ(engine::PointerEvents::Raycast(centre), front);

  GameObject* higher = card("higher", "Effects", 1, 0.f);
  EXPECT_EQ(engine::PointerEvents::Raycast(centre), higher) << "order within the layer";

  // A collider without a renderer ranks with the first renderer beneath it.
  GameObject* zone = GameObject::Create("Zone");
  zone->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
  // The zone ranks through this child: Drag comes after Effects in the layer list, so it beats
  // "higher".
  Draws("zone_art", "Drag", 0, zone);
  EXPECT_EQ(engine::PointerEvents::Raycast(centre), zone);

  // Inside a group, the group's place counts.
  SortingGroup* group = Group("Group", "UI", 0);
  // Its own layer is still Background, but as a member it takes the group's place in UI, which is
  // above Drag.
  back->SetParent(group->gameObject());
  EXPECT_EQ(engine::PointerEvents::Raycast(centre), back);
}

}  // namespace

// The drag protocol: who is asked on release, in which order, and what is announced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitchen/drag/Draggable.h"
#include "kitchen/drag/PlaceForDraggable.h"
#include "kitchen/kitchen_fixture.h"
#include "platform/BoxCollider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/Input.h"
#include "platform/SpriteRenderer.h"

namespace {

// A drop target that records what it was asked and takes the object when told to.
class RecordingPlace : public PlaceForDraggable {
 public:
  bool accept = true;
  std::vector<std::string>* asked = nullptr;
  // The name is noted before any check, so the list shows who was asked even when the drop lies
  // outside the zone. The base check runs before accept is read, so accept can only turn a yes
  // into a no.
  bool TryTake(Draggable* draggable) override {
    if (asked) asked->push_back(gameObject()->name());
    return PlaceForDraggable::TryTake(draggable) && accept;
  }
};

}  // namespace

ENGINE_COMPONENT(RecordingPlace) { type.Base<PlaceForDraggable>(); }

namespace {

class DragTest : public KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    item = engine::GameObject::Create("Item");
    item->AddComponent<engine::BoxCollider2D>();
    renderer = item->AddComponent<engine::SpriteRenderer>();
    renderer->sortingLayerName = "Food";
    draggable = item->AddComponent<Draggable>();

    // The three subscriptions name this draggable as the sender, so outcomes records the start and
    // end of its drags in the order they are announced.
    Draggable::EventSenderDrag.Subscribe(draggable, Core::Handler(this, &DragTest::OnStart));
    Draggable::EventDragAccept.Subscribe(draggable, Core::Handler(this, &DragTest::OnAccept));
    Draggable::EventDragCancel.Subscribe(draggable, Core::Handler(this, &DragTest::OnCancel));
  }

  // Every place made here writes to the same list, which makes the order of asking visible across
  // targets.
  RecordingPlace* Place(const char* name, engine::Vec2 at, engine::Vec2 size = {2.f, 2.f}) {
    auto* go = engine::GameObject::Create(name);
    go->localPosition({at.x, at.y, 0.f});
    auto* place = go->AddComponent<RecordingPlace>();
    place->_size = size;
    place->SetDefaultDraggableZone();
    place->asked = &asked;
    return place;
  }

  void OnStart() { outcomes.push_back("start"); }
  void OnAccept() { outcomes.push_back("accept"); }
  void OnCancel() { outcomes.push_back("cancel"); }

  engine::GameObject* item = nullptr;
  engine::SpriteRenderer* renderer = nullptr;
  Draggable* draggable = nullptr;
  std::vector<std::string> asked;
  std::vector<std::string> outcomes;
};

// The press is off centre at (0.2, 0.1), yet the item ends exactly under the pointer at (2, -1).
// Had the grab offset been kept, it would stand at (1.8, -1.1).
TEST_F(DragTest, ObjectFollowsThePointerWithoutOffsetAndKeepsItsDepth) {
  item->localPosition({0.f, 0.f, 3.f});
  PressAt({0.2f, 0.1f});
  Step(2);
  MoveTo({2.f, -1.f});
  Step(2);
  const engine::Vec3 at = item->position();
  EXPECT_NEAR(at.x, 2.f, 1e-3f);
  EXPECT_NEAR(at.y, -1.f, 1e-3f);
  EXPECT_EQ(at.z, 3.f);
  // The layer is changed only for the time of the drag, and the original name must be back after
  // the release.
  EXPECT_EQ(renderer->sortingLayerName, "Drag");
  Release();
  Step(2);
  EXPECT_EQ(renderer->sortingLayerName, "Food");
  EXPECT_EQ(outcomes, (std::vector<std::string>{"start", "cancel"}));
}

// Both zones cover the drop point, so only creation order decides who is asked first. A refusal
// passes the item on, and one acceptance ends the drag with a single accept.
TEST_F(DragTest, OverlappingZonesGoToTheFirstCreatedTargetThenTheNext) {
  auto* first = Place("First", {3.f, 0.f});
  Place("Second", {3.f, 0.f});
  first->accept = false;
  DragFromTo({0.f, 0.f}, {3.f, 0.f});
  EXPECT_EQ(asked, (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(outcomes, (std::vector<std::string>{"start", "accept"}));
}

// The pointer never moves and is held for only one step. The drag still runs its full course, with
// a start and an offer to the target under the item.
TEST_F(DragTest, ReleasedInTheSameFrameItIsStillOfferedWhereItStarted) {
  Place("Under", {0.f, 0.f});
  PressAt({0.f, 0.f});
  Step();
  Release();
  Step(3);
  EXPECT_EQ(asked, std::vector<std::string>{"Under"});
  EXPECT_EQ(outcomes, (std::vector<std::string>{"start", "accept"}));
}

// The drop at (1, 3) misses both places, so neither takes it. Being inactive does not take a
// target off the list of those asked.
TEST_F(DragTest, InactiveTargetsAreAskedAndNobodyTakingItCancels) {
  auto* far = Place("Far", {-4.f, 0.f});
  auto* hidden = Place("Hidden", {3.f, 0.f});
  hidden->gameObject()->SetActive(false);
  DragFromTo({0.f, 0.f}, {1.f, 3.f});
  EXPECT_EQ(asked, (std::vector<std::string>{"Far", "Hidden"}));
  EXPECT_EQ(outcomes, (std::vector<std::string>{"start", "cancel"}));
  (void)far;
}

TEST_F(DragTest, AllRenderersTakeTheFirstRenderersLayerAfterTheDrag) {
  auto* child = engine::GameObject::Create("Child", item);
  auto* childRenderer = child->AddComponent<engine::SpriteRenderer>();
  // The child starts on a layer of its own to show that it is not restored: after the drag it has
  // the first renderer's layer, "Food", instead of "Effects".
  childRenderer->sortingLayerName = "Effects";
  DragFromTo({0.f, 0.f}, {1.f, 1.f});
  EXPECT_EQ(renderer->sortingLayerName, "Food");
  EXPECT_EQ(childRenderer->sortingLayerName, "Food");
}

TEST_F(DragTest, TwoFingersFollowTheFirstTouchAndTheDropIsRefused) {
  Place("Target", {2.f, 0.f});
  PressAt({0.f, 0.f});
  Step(2);
  MoveTo({2.f, 0.f}, 2);
  Step(2);
  EXPECT_NEAR(item->position().x, 2.f, 1e-3f);
  Release();
  // The pointer is reported as up with a touch count of two, so the release is handled as a
  // two-finger one. The target is asked and its accept is true, so the refusal comes from the base
  // class.
  engine::Input::SetPointer(engine::Input::pointerPosition(), false, 2);
  Step(3);
  EXPECT_EQ(asked, std::vector<std::string>{"Target"});
  EXPECT_EQ(outcomes, (std::vector<std::string>{"start", "cancel"}));
}

TEST_F(DragTest, PressesWithTwoFingersAndNonInteractiveObjectsStartNothing) {
  PressAt({0.f, 0.f}, 2);
  Step(3);
  Release();
  Step(2);
  // Making the item non-interactive also disables its collider. Take is then called directly,
  // without a press, to show that the drag itself refuses to start.
  draggable->Interactive(false);
  EXPECT_FALSE(item->GetComponent<engine::BoxCollider2D>()->Enabled());
  draggable->Take();
  Step(3);
  EXPECT_TRUE(outcomes.empty());
}

TEST_F(DragTest, DestroyedTargetsNoLongerAnswer) {
  auto* place = Place("Gone", {2.f, 0.f});
  engine::Destroy(place->gameObject());
  // The destruction takes effect in this step. Without it the target could still be there when the
  // drag asks around.
  Step();
  DragFromTo({0.f, 0.f}, {2.f, 0.f});
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(outcomes, (std::vector<std::string>{"start", "cancel"}));
}

// The handlers above stay subscribed under the first item after it is gone; items made later
// (the allocator readily hands out the same address again) must not wake them.
TEST_F(DragTest, HandlersUnderAGoneObjectHearNothingFromTheObjectsMadeAfterIt) {
  // From the next step on, item, renderer and draggable point to a destroyed object and must not
  // be used in this test.
  engine::Destroy(item);
  Step();
  // Several rounds of creating, dragging and destroying give the allocator repeated chances to
  // reuse the old address. A handler wrongly matched to a new item would add "start" and "cancel"
  // to outcomes.
  for (int i = 0; i < 8; ++i) {
    engine::GameObject* next = engine::GameObject::Create("Item");
    next->AddComponent<engine::BoxCollider2D>();
    next->AddComponent<engine::SpriteRenderer>()->sortingLayerName = "Food";
    next->AddComponent<Draggable>();
    Step();
    DragFromTo({0.f, 0.f}, {1.f, 0.f});
    engine::Destroy(next);
    Step();
  }
  EXPECT_TRUE(outcomes.empty());
}

}  // namespace

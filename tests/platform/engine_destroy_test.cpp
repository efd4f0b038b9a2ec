// Deferred destruction and what Refs see of it.
#include <unordered_map>

#include <gmock/gmock.h>

#include "engine_probe.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "support/HeadlessFixture.h"

using engine::GameObject;
using engine::Ref;
using probe::Probe;
using probe::Take;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct Tappable {
  virtual ~Tappable() = default;
  virtual int Taps() const = 0;
};

// With two bases, the Tappable part sits at another address than the Component part, so a cast
// between them has to adjust the pointer and cannot merely reinterpret it.
class TapButton : public engine::Component, public Tappable {
 public:
  int Taps() const override { return 7; }
};
ENGINE_COMPONENT(TapButton) {}

class DestroyTest : public HeadlessTest {};

TEST_F(DestroyTest, RefsWorkUntilTheEndOfTheFrameAndAreNullAfter) {
  Probe* p = GameObject::Create("Doomed")->AddComponent<Probe>();
  Ref<GameObject> object = p->gameObject();
  Ref<Probe> component = p;
  bool aliveRightAfterDestroy = false;
  // The probe calls this with the name of the step it is in. Both Refs are captured by reference
  // and outlive the Step that uses them.
  p->action = [&](Probe& self, const std::string& step) {
    if (step != "Update") return;
    // Destroys the object whose own Update is still running, so the memory must stay valid at
    // least until this call has returned.
    engine::Destroy(self.gameObject());
    aliveRightAfterDestroy = object != nullptr && component->gameObject() == object.get();
  };
  // Drops the Awake and OnEnable lines that AddComponent caused, so the journal checked below
  // begins with the frame.
  Take();
  EXPECT_EQ(&*component, p);
  Step();
  EXPECT_TRUE(aliveRightAfterDestroy);
  // The end comes in the same frame as the request: Update is followed directly by OnDisable and
  // OnDestroy, with no further frame in between.
  EXPECT_THAT(Take(), ElementsAre("Doomed.Start", "Doomed.Update", "Doomed.OnDisable",
                                  "Doomed.OnDestroy"));
  EXPECT_TRUE(object == nullptr);
  EXPECT_FALSE(component);
  EXPECT_EQ(component.get(), nullptr);
  EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
  // A second frame proves that the ended component is out of the update list and that nothing is
  // torn down twice.
  Step();
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(DestroyTest, DestroyingAParentTakesItsChildrenAlong) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", parent);
  child->AddComponent<Probe>();
  GameObject::Create("Grandchild", child)->AddComponent<Probe>();
  GameObject* bystander = GameObject::Create("Bystander");
  Ref<GameObject> childRef = child, grandchildRef = child->GetChild(0), parentRef = parent;
  Take();
  engine::Destroy(parent);
  engine::Destroy(child);  // asked twice (through the parent as well): ended once
  Step();
  // Asked before the frame: they still run it, and end at its end.
  EXPECT_THAT(Take(), ElementsAre("Child.Start", "Grandchild.Start", "Child.Update",
                                  "Grandchild.Update", "Child.OnDisable", "Grandchild.OnDisable",
                                  "Child.OnDestroy", "Grandchild.OnDestroy"));
  EXPECT_TRUE(parentRef == nullptr && childRef == nullptr && grandchildRef == nullptr);
  // Bystander is the one root left, so destruction goes down from Parent and does not touch its
  // neighbours.
  EXPECT_THAT(GameObject::Roots(), ElementsAre(bystander));
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObject) {
  GameObject* go = GameObject::Create("Keeper");
  Probe* p = go->AddComponent<Probe>();
  Ref<Probe> ref = p;
  engine::Destroy(p);
  EXPECT_EQ(go->GetComponent<Probe>(), p);  // still there until the end of the frame
  Step();
  // The component is gone from its object and its Ref reads as null, while the object itself stays
  // alive and can be found by name.
  EXPECT_EQ(ref, nullptr);
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  EXPECT_TRUE(go->components().empty());
  EXPECT_EQ(GameObject::Find("Keeper"), go);
}

TEST_F(DestroyTest, NeverAwokenComponentGetsNoOnDestroy) {
  GameObject* go = GameObject::Create("Sleeper");
  // Has to come before AddComponent. On an active object Awake would run at once, and OnDestroy
  // would then be due as its counterpart.
  go->SetActive(false);
  go->AddComponent<Probe>();
  engine::Destroy(go);
  Step();
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(DestroyTest, RefIsAStableMapKeyBeforeAndAfterDestruction) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  // Hash and equality of a Ref must not depend on whether its target is alive. If they changed on
  // destruction, the entry for A could no longer be found in its bucket.
  std::unordered_map<Ref<GameObject>, int> score{{a, 1}, {b, 2}};
  Ref<GameObject> keyA = a;
  engine::Destroy(a);
  Step();
  ASSERT_EQ(score.count(keyA), 1u);
  EXPECT_EQ(score.at(keyA), 1);
  EXPECT_EQ(score.at(b), 2);
  EXPECT_TRUE(keyA == nullptr);
  // Two Refs are not equal merely because one of them reads as null; keyA still stands for A.
  EXPECT_FALSE(keyA == Ref<GameObject>(b));
  EXPECT_FALSE(keyA == Ref<GameObject>());  // identity: a dead Ref is not an empty one
}

TEST_F(DestroyTest, RefsConvertAndCastAcrossTypesAndInterfaces) {
  TapButton* button = GameObject::Create("Button")->AddComponent<TapButton>();
  Ref<TapButton> typed = button;
  Ref<engine::Component> base = typed;
  // A sideways cast from Component to an interface that is not derived from it, so it must be
  // resolved from the object's real type at run time.
  Ref<Tappable> tap = base.As<Tappable>();
  ASSERT_TRUE(tap);
  EXPECT_EQ(tap->Taps(), 7);
  // Equality is about the object referred to, not the raw address: base and tap point at different
  // parts of one button.
  EXPECT_TRUE(base == typed && tap == typed);
  // A cast to a type the object does not have gives an empty Ref instead of failing.
  EXPECT_FALSE(base.As<Probe>());
  EXPECT_EQ(Ref<Tappable>::Of(button), tap);
  engine::Destroy(button->gameObject());
  Step();
  EXPECT_TRUE(tap == nullptr && base == nullptr);
}

TEST_F(DestroyTest, OnDestroyMayAskForMoreDestructionInTheSameStep) {
  Probe* first = GameObject::Create("First")->AddComponent<Probe>();
  GameObject* second = GameObject::Create("Second");
  second->AddComponent<Probe>();
  // Holding second as a raw pointer is enough here, because the lambda uses it before anything has
  // asked for that object's destruction.
  first->action = [second](Probe&, const std::string& step) {
    if (step == "OnDestroy") engine::Destroy(second);
  };
  Ref<GameObject> secondRef = second;
  Take();
  engine::Destroy(first->gameObject());
  Step();
  // The request arrives while destruction is already under way and is still served in this Step,
  // so the pass must cope with its work list growing.
  EXPECT_EQ(secondRef, nullptr);
  EXPECT_TRUE(GameObject::Roots().empty());
}

}  // namespace

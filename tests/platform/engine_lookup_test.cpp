// What the runtime remembers between lookups (whether an object is active in the hierarchy, which
// components are of a type, the answer of a type test) must follow every change of the world.
// Each test first asks, so that an answer is remembered, then changes the world, then asks again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ObjectCopy.h"
#include "platform/RenderQueue.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessFixture.h"

namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An interface a component implements besides Component, once as its first base and once as its
// second, so that its part lies away from the Component part.
class Counted {
 public:
  virtual ~Counted() = default;
  virtual int Count() const = 0;
  // Lets a test write through a Counted pointer and read the value back through the component,
  // which agrees only if the pointer addresses the right part of the object.
  int tally = 0;
};

// Component is the first base, so a Counted pointer to a tray differs from the pointer to its
// Component part. Each class returns its own number from Count, which tells a test whose override
// it reached.
class LookupTray : public engine::Component, public Counted {
 public:
  int Count() const override { return 2; }
};

// With the bases the other way round, the Component part is not at the start of the object. Going
// from a Component pointer to the jar has to shift the address, and merely reinterpreting it would
// give a wrong pointer.
class LookupJar : public Counted, public engine::Component {
 public:
  int Count() const override { return 3; }
};

// Has to turn up in searches for LookupTray as well as for its own type, and reaches Counted only
// through its base.
class LookupBigTray final : public LookupTray {
 public:
  int Count() const override { return 4; }
};

// Notes whether its object was still active in the hierarchy when it was destroyed.
class LookupWitness : public engine::Component {
 public:
  // Must be set before the object is destroyed, since OnDestroy writes through it without a check.
  // The bool it points to has to live until then.
  bool* seenActive = nullptr;

 protected:
  void OnDestroy() override { *seenActive = gameObject()->activeInHierarchy(); }
};

ENGINE_COMPONENT(LookupTray) {}
ENGINE_COMPONENT(LookupWitness) {}
ENGINE_COMPONENT(LookupJar) {}
ENGINE_COMPONENT(LookupBigTray) { type.Base<LookupTray>(); }

class LookupTest : public HeadlessTest {
 protected:
  // A -> B -> C, all active.
  void SetUp() override {
    HeadlessTest::SetUp();
    a = GameObject::Create("A");
    b = GameObject::Create("B", a);
    c = GameObject::Create("C", b);
  }

  GameObject* a = nullptr;
  GameObject* b = nullptr;
  GameObject* c = nullptr;
};

// Keeps the order and the duplicates of the search result, so the expectations check both. Two
// objects named C give "C" twice.
std::vector<std::string> NamesOf(const std::vector<LookupTray*>& trays) {
  std::vector<std::string> names;
  for (const LookupTray* tray : trays) names.push_back(tray->gameObject()->name());
  return names;
}

TEST_F(LookupTest, ActiveInHierarchyFollowsEveryChangeAboveTheObject) {
  // The cases are built once, but the objects are made anew for each. The current pointers are
  // therefore handed to the change when it runs; pointers captured while building the list would
  // be those of the first set.
  struct Tree {
    GameObject *a, *b, *c;
  };
  struct Case {
    const char* name;
    std::function<void(Tree)> change;
    bool cActive;
  };
  const std::vector<Case> cases = {
      {"the root is deactivated", [](Tree t) { t.a->SetActive(false); }, false},
      {"the parent is deactivated", [](Tree t) { t.b->SetActive(false); }, false},
      {"the object itself is deactivated", [](Tree t) { t.c->SetActive(false); }, false},
      {"moved under an inactive object",
       [](Tree t) {
         GameObject* shelf = GameObject::Create("Shelf");
         shelf->SetActive(false);
         t.c->SetParent(shelf);
       },
       false},
      {"moved from under an inactive parent to the scene's roots",
       [](Tree t) {
         t.b->SetActive(false);
         // Asking in the middle makes "inactive" the remembered answer, so the move that follows
         // has something outdated to replace.
         EXPECT_FALSE(t.c->activeInHierarchy());
         t.c->SetParent(nullptr);
       },
       true},
      {"the root is deactivated and activated again",
       [](Tree t) {
         t.a->SetActive(false);
         EXPECT_FALSE(t.c->activeInHierarchy());
         t.a->SetActive(true);
       },
       true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Gives each case a fresh A, B and C. The calls stay in pairs: the framework's SetUp comes
    // before the first TearDown here, and its TearDown follows the last SetUp.
    TearDown();
    SetUp();
    // More than a precondition: this question makes the runtime remember "active" before the
    // change.
    ASSERT_TRUE(c->activeInHierarchy());
    test.change({a, b, c});
    EXPECT_EQ(c->activeInHierarchy(), test.cActive);
  }
}

TEST_F(LookupTest, AnObjectBeingDestroyedIsNoLongerActiveForItsOwnCallbacks) {
  auto* witness = c->AddComponent<LookupWitness>();
  // Starts as true, so the final check passes only if OnDestroy really ran and wrote false.
  bool seen = true;
  witness->seenActive = &seen;
  // C is two levels below A, so the witness goes with the subtree and is not destroyed by name.
  engine::Destroy(a);
  EXPECT_TRUE(c->activeInHierarchy());  // until the end of the frame
  Step();
  EXPECT_FALSE(seen);
}

TEST_F(LookupTest, FindObjectsOfTypeSeesAddedDestroyedAndDeactivatedComponents) {
  a->AddComponent<LookupTray>();
  EXPECT_THAT(NamesOf(engine::FindObjectsOfType<LookupTray>()), ElementsAre("A"));
  c->AddComponent<LookupBigTray>();
  EXPECT_THAT(NamesOf(engine::FindObjectsOfType<LookupTray>()), ElementsAre("A", "C"));
  // C's own flag stays set, yet the inactive parent hides its tray. Passing true to the search
  // brings inactive ones back in.
  b->SetActive(false);
  EXPECT_THAT(NamesOf(engine::FindObjectsOfType<LookupTray>()), ElementsAre("A"));
  EXPECT_THAT(NamesOf(engine::FindObjectsOfType<LookupTray>(true)), ElementsAre("A", "C"));
  b->SetActive(true);
  // The copy takes the whole subtree along, so two trays join: one on the copied root and one on
  // its own C. The list grows from A, C to A, C, Copy, C.
  GameObject* copy = engine::Instantiate(a);
  copy->name("Copy");
  EXPECT_THAT(NamesOf(engine::FindObjectsOfType<LookupTray>()), ElementsAre("A", "C", "Copy", "C"));
  // Only the component is destroyed. Object A and its children stay, so after the Step just the
  // entry "A" is missing, while C remains.
  engine::Destroy(a->GetComponent<LookupTray>());
  EXPECT_THAT(NamesOf(engine::FindObjectsOfType<LookupTray>()), ElementsAre("A", "C", "Copy", "C"));
  Step();
  EXPECT_THAT(NamesOf(engine::FindObjectsOfType<LookupTray>()), ElementsAre("C", "Copy", "C"));
  // The single search gives the first match, the big tray on the original C, though the copy's C
  // holds one too.
  EXPECT_EQ(engine::FindObjectOfType<LookupBigTray>(), c->GetComponent<LookupBigTray>());
  engine::Destroy(copy);
  Step();
  EXPECT_THAT(NamesOf(engine::FindObjectsOfType<LookupTray>()), ElementsAre("C"));
  engine::Reset();
  EXPECT_THAT(engine::FindObjectsOfType<LookupTray>(true), IsEmpty());
  EXPECT_EQ(engine::FindObjectOfType<LookupTray>(true), nullptr);
}

// Joins after a destruction only extend the remembered list; a leaving one has it made again.
TEST_F(LookupTest, TraysJoiningBeforeAndAfterADestructionAreAllFound) {
  GameObject* doomed = GameObject::Create("Doomed");
  doomed->AddComponent<LookupTray>();
  c->AddComponent<LookupTray>();
  EXPECT_THAT(NamesOf(engine::FindObjectsOfType<LookupTray>()), ElementsAre("Doomed", "C"));
  // Added after the list was remembered and before anything is destroyed, so the remembered list
  // has to take D in at its end.
  GameObject::Create("D")->AddComponent<LookupTray>();
  EXPECT_THAT(NamesOf(engine::FindObjectsOfType<LookupTray>()), ElementsAre("Doomed", "C", "D"));
  engine::Destroy(doomed);
  Step();
  EXPECT_THAT(NamesOf(engine::FindObjectsOfType<LookupTray>()), ElementsAre("C", "D"));
  GameObject::Create("E")->AddComponent<LookupTray>();
  // A jar is no tray, so F must stay out of the list, while G's derived tray belongs in it. The
  // three join with no search in between.
  GameObject::Create("F")->AddComponent<LookupJar>();
  GameObject::Create("G")->AddComponent<LookupBigTray>();
  EXPECT_THAT(NamesOf(engine::FindObjectsOfType<LookupTray>()), ElementsAre("C", "D", "E", "G"));
}

TEST_F(LookupTest, InterfacesAreFoundAtTheirOwnPartOfTheComponent) {
  auto* tray = a->AddComponent<LookupTray>();
  auto* jar = a->AddComponent<LookupJar>();
  auto* big = b->AddComponent<LookupBigTray>();
  // Asked twice: once worked out, once remembered.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // Gives the components in the order they were added, each as a pointer to its Counted part.
    // The comparisons convert the known components the same way, so a wrong offset fails here
    // before Count is called through it.
    std::vector<Counted*> all = a->GetComponents<Counted>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], static_cast<Counted*>(tray));
    EXPECT_EQ(all[1], static_cast<Counted*>(jar));
    EXPECT_EQ(all[0]->Count(), 2);
    EXPECT_EQ(all[1]->Count(), 3);
    EXPECT_EQ(b->GetComponent<Counted>(), static_cast<Counted*>(big));
    EXPECT_EQ(b->GetComponent<LookupJar>(), nullptr);
    // The search starts at A and finds the big tray on its child B.
    EXPECT_EQ(a->GetComponentInChildren<LookupBigTray>(), big);
    std::vector<int> counts;
    for (Counted* counted : engine::FindObjectsOfType<Counted>()) counts.push_back(counted->Count());
    EXPECT_THAT(counts, ElementsAre(2, 3, 4));
    const GameObject* constant = a;
    // The second component on A is the jar, seen here only as a const Component. The cast to
    // LookupJar must undo the offset, and the cast to LookupTray must give null because the jar is
    // unrelated to it.
    const engine::Component* first = constant->components()[1];
    EXPECT_EQ(engine::detail::ComponentCast<LookupJar>(first), jar);
    EXPECT_EQ(engine::detail::ComponentCast<LookupTray>(first), nullptr);
  }
  // Writing through the found interface writes the component's own field.
  a->GetComponents<Counted>()[1]->tally = 7;
  EXPECT_EQ(jar->tally, 7);
}

class DrawingSwitchTest : public HeadlessTest {
 protected:
  // Collecting is a switch of the whole queue, not of one test. Turning it off here works even
  // when an ASSERT leaves the test early.
  void TearDown() override {
    engine::RenderQueue::Collect(false);
    HeadlessTest::TearDown();
  }
};

TEST_F(DrawingSwitchTest, WithoutCollectingNothingIsDrawnButTheLayoutStillRuns) {
  auto* canvas = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
  auto* row = GameObject::Create("Row", canvas->gameObject())->AddComponent<engine::RectTransform>();
  row->sizeDelta = {300, 50};
  row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 10;
  std::vector<engine::RectTransform*> cells;
  for (const char* name : {"One", "Two"}) {
    auto* cell = GameObject::Create(name, row->gameObject())->AddComponent<engine::RectTransform>();
    // Each cell is 40 wide and the group's spacing is 10, so neighbours end up 40 + 10 = 50 apart.
    cell->sizeDelta = {40, 40};
    cells.push_back(cell);
  }
  // A sprite made in code with just a name and a size. The count below compares this very pointer.
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "dot";
  sprite->width = sprite->height = 10;
  GameObject::Create("Dot")->AddComponent<engine::SpriteRenderer>()->sprite = sprite;

  ASSERT_FALSE(engine::RenderQueue::Collecting());
  Step();
  // Dot has an enabled renderer with a sprite, so the empty queue is due to the switch and not to
  // a lack of things to draw.
  EXPECT_THAT(engine::RenderQueue::Submitted(), IsEmpty());
  const engine::Vec2 first = cells[0]->anchoredPosition;
  const engine::Vec2 second = cells[1]->anchoredPosition;
  EXPECT_FLOAT_EQ(second.x - first.x, 50.f);  // laid out: one width and the spacing apart

  // The same scene runs once more with collecting on. Exactly one command for Dot shows that the
  // frame without collecting left nothing behind.
  engine::RenderQueue::Collect(true);
  Step();
  int sprites = 0;
  for (const engine::DrawCommand& command : engine::RenderQueue::Submitted())
    sprites += command.sprite == sprite;
  EXPECT_EQ(sprites, 1);
  EXPECT_EQ(cells[0]->anchoredPosition, first);  // the same layout either way
  EXPECT_EQ(cells[1]->anchoredPosition, second);
}

}  // namespace

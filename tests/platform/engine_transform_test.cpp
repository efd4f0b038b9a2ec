// The scene tree: world transforms through parents, re-parenting, sibling order and finding.
#include <gmock/gmock.h>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "support/HeadlessFixture.h"

using engine::GameObject;
using engine::Vec3;
using ::testing::ElementsAre;

namespace {

class Marker : public engine::Component {};
ENGINE_COMPONENT(Marker) {}

class TransformTest : public HeadlessTest {};

// Compares each axis with a tolerance, since turning by angles such as 90 degrees leaves small
// rounding errors.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// One parent and child pair with the expected world position. The rotation is in degrees, and
// positive values turn +x towards +y: at 90, (1, 0) lands on (0, 1).
struct ChainCase {
  const char* name;
  Vec3 parentPosition, parentScale;
  float parentRotation;
  Vec3 childLocal;
  Vec3 childWorld;
};

// A child's local point is scaled, then rotated, then moved by its parent. In the "all" row (1, 2,
// 1) scales to (2, 4, 1), turns by 180 to (-2, -4, 1) and moves by (10, 0, -1) to (8, -4, 0).
TEST_F(TransformTest, WorldPositionGoesThroughTheParentChain) {
  const ChainCase cases[] = {
      {"translation", {1, 2, 3}, {1, 1, 1}, 0, {1, 1, 1}, {2, 3, 4}},
      {"scale", {0, 0, 0}, {2, 3, 4}, 0, {1, 1, 1}, {2, 3, 4}},
      {"rotation", {0, 0, 0}, {1, 1, 1}, 90, {1, 0, 0}, {0, 1, 0}},
      {"all", {10, 0, -1}, {2, 2, 1}, 180, {1, 2, 1}, {8, -4, 0}},
  };
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Objects of earlier rows stay in the scene under the same names, which does no harm because
    // this test works through pointers and not through Find.
    GameObject* parent = GameObject::Create("P");
    parent->localPosition(c.parentPosition);
    parent->localScale(c.parentScale);
    parent->localRotation(c.parentRotation);
    GameObject* child = GameObject::Create("C", parent);
    child->localPosition(c.childLocal);
    ExpectNear(child->position(), c.childWorld);
    child->position({5, 6, 7});  // and back through the inverse
    ExpectNear(child->position(), {5, 6, 7});
    // Setting a world position must have rewritten the local one, so the parent's inverse has to
    // give the same local value.
    ExpectNear(parent->InverseTransformPoint(child->position()), child->localPosition());
  }
}

// To stay at world (1, 1, 0) under A, the item needs the local position (0.5, 1, 0), a rotation of
// -90 and a scale of 0.5: scaled by 2 that is (1, 2), turned by 90 it is (-2, 1), and moved by 3
// it is (1, 1).
TEST_F(TransformTest, ReparentingKeepsWorldValuesUnlessAskedNotTo) {
  GameObject* a = GameObject::Create("A");
  a->localPosition({3, 0, 0});
  a->localRotation(90);
  a->localScale({2, 2, 2});
  GameObject* item = GameObject::Create("Item");
  item->localPosition({1, 1, 0});
  item->SetParent(a);
  ExpectNear(item->position(), {1, 1, 0});
  EXPECT_NEAR(item->rotation(), 0.f, 1e-4f);
  ExpectNear(item->lossyScale(), {1, 1, 1});
  // With false the local values are kept instead. Without a parent, world and local position are
  // the same.
  item->SetParent(nullptr, false);
  ExpectNear(item->position(), item->localPosition());
  EXPECT_EQ(item->parent(), nullptr);
}

// An index past either end is clamped rather than refused: 99 puts a last and -5 puts b first.
// GetChild doesn't clamp and gives null past the end.
TEST_F(TransformTest, SiblingIndexOrdersChildrenAndIsClamped) {
  GameObject* row = GameObject::Create("Row");
  GameObject* a = GameObject::Create("a", row);
  GameObject* b = GameObject::Create("b", row);
  GameObject* c = GameObject::Create("c", row);
  c->SetSiblingIndex(0);
  EXPECT_THAT(row->children(), ElementsAre(c, a, b));
  a->SetSiblingIndex(99);
  EXPECT_THAT(row->children(), ElementsAre(c, b, a));
  b->SetSiblingIndex(-5);
  EXPECT_EQ(b->GetSiblingIndex(), 0);
  EXPECT_EQ(row->GetChild(2), a);
  EXPECT_EQ(row->GetChild(3), nullptr);
  // The order here is b, c, a. Moving b to the end gives c, a, b, so the call on c then leaves it
  // where it is.
  b->SetAsLastSibling();
  c->SetAsFirstSibling();
  EXPECT_THAT(row->children(), ElementsAre(c, a, b));
}

// A leading slash is optional when searching from the roots, and an empty path finds nothing.
// FindChild starts at the object and ".." climbs one level, so "../../Sibling" goes from
// Grandchild by way of Child to Root and down again.
TEST_F(TransformTest, FindsByPathFromRootsAndRelativeToAnObject) {
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root);
  GameObject* grandchild = GameObject::Create("Grandchild", child);
  GameObject::Create("Sibling", root)->SetActive(false);
  EXPECT_EQ(GameObject::Find("Root/Child/Grandchild"), grandchild);
  EXPECT_EQ(GameObject::Find("/Root/Child"), child);
  EXPECT_NE(GameObject::Find("Root/Sibling"), nullptr);  // inactive objects are found too
  EXPECT_EQ(GameObject::Find("Root/Nobody"), nullptr);
  EXPECT_EQ(GameObject::Find(""), nullptr);
  EXPECT_EQ(grandchild->FindChild("../../Sibling"), GameObject::Find("Root/Sibling"));
  EXPECT_EQ(root->FindChild("Child/Grandchild"), grandchild);
  EXPECT_EQ(grandchild->path(), "/Root/Child/Grandchild");
  EXPECT_EQ(grandchild->root(), root);
}

// Switching Hidden off also makes Leaf inactive in the tree. Searches through children skip such
// objects unless true is passed, whereas asking Leaf itself still finds its components.
TEST_F(TransformTest, FindsComponentsOnTheObjectItsRelativesAndTheWorld) {
  GameObject* root = GameObject::Create("Root");
  GameObject* hidden = GameObject::Create("Hidden", root);
  GameObject* leaf = GameObject::Create("Leaf", hidden);
  auto* onRoot = root->AddComponent<Marker>();
  auto* onLeaf = leaf->AddComponent<Marker>();
  auto* second = leaf->AddComponent<Marker>();
  hidden->SetActive(false);

  EXPECT_EQ(leaf->GetComponent<Marker>(), onLeaf);
  EXPECT_THAT(leaf->GetComponents<Marker>(), ElementsAre(onLeaf, second));
  // Asking for the base class matches derived components too and gives the first one added.
  EXPECT_EQ(leaf->GetComponent<engine::Component>(), onLeaf);
  EXPECT_THAT(root->GetComponentsInChildren<Marker>(), ElementsAre(onRoot));
  EXPECT_THAT(root->GetComponentsInChildren<Marker>(true), ElementsAre(onRoot, onLeaf, second));
  EXPECT_EQ(hidden->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(hidden->GetComponentInChildren<Marker>(true), onLeaf);
  // The search upwards begins at the object itself, so Leaf finds its own marker before the one on
  // Root.
  EXPECT_EQ(leaf->GetComponentInParent<Marker>(), onLeaf);
  EXPECT_EQ(hidden->GetComponentInParent<Marker>(), onRoot);
  EXPECT_EQ(engine::FindObjectOfType<Marker>(), onRoot);
  EXPECT_THAT(engine::FindObjectsOfType<Marker>(true), ElementsAre(onRoot, onLeaf, second));
  EXPECT_EQ(leaf->TransformPoint({1, 0, 0}), (Vec3{1, 0, 0}));
}

// Accepting this would close a loop in which a walk up the parents never reaches a root. The call
// must leave both links as they were and log one error naming both paths.
TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root);
  root->SetParent(child);
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(child->parent(), root);
  EXPECT_THAT(log.Texts(engine::LogLevel::Error),
              ElementsAre("SetParent: '/Root' cannot become a child of its own descendant "
                          "'/Root/Child'"));
}

}  // namespace

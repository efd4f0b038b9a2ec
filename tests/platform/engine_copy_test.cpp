// Instantiate: deep copies with internal references re-pointed.
#include <gmock/gmock.h>

#include "engine_kinds.h"
#include "platform/GameObject.h"
#include "platform/ObjectCopy.h"
#include "support/HeadlessFixture.h"

using engine::GameObject;
using engine::Ref;
using kinds::Kinds;
using ::testing::ElementsAre;

namespace {

// Has no ENGINE_COMPONENT entry, which makes it the component type that Instantiate has to leave
// behind in the unregistered case below.
class Loose : public engine::Component {};

class CopyTest : public HeadlessTest {
 protected:
  // Tray { Cup, Hidden (inactive) } and Outside; Tray's and Cup's fields point inside and out.
  void SetUp() override {
    HeadlessTest::SetUp();
    tray = GameObject::Create("Tray");
    tray->localPosition({1.f, 2.f, 3.f});
    tray->localRotation(30.f);
    cup = GameObject::Create("Cup", tray);
    // Kept in no field, since the tests reach its copy as child 1 of the copied tray. It checks
    // that an object's own inactive flag is copied too.
    GameObject::Create("Hidden", tray)->SetActive(false);
    outside = GameObject::Create("Outside")->AddComponent<Kinds>();
    trayKinds = tray->AddComponent<Kinds>();
    cupKinds = cup->AddComponent<Kinds>();
    trayKinds->count = 3;
    trayKinds->label = "tray";
    trayKinds->flavor = kinds::Flavor::Salty;
    trayKinds->route = {{1.f, 2.f, 3.f}};
    trayKinds->target = cup;
    trayKinds->peer = cupKinds;
    // One entry lies inside the tree and one outside, so a copy that treats the whole list alike,
    // keeping all or re-pointing all, fails.
    trayKinds->targets = {cup, outside->gameObject()};
    trayKinds->peers = {cupKinds, outside};
    cupKinds->target = tray;
    cupKinds->peer = outside;
    // Switched off last, so the copy has to carry over the enabled flag along with the field
    // values.
    cupKinds->Enabled(false);
  }

  GameObject* tray = nullptr;
  GameObject* cup = nullptr;
  Kinds* trayKinds = nullptr;
  Kinds* cupKinds = nullptr;
  Kinds* outside = nullptr;
};

TEST_F(CopyTest, CopiesTheTreeAndRepointsReferencesIntoIt) {
  GameObject* parent = GameObject::Create("Shelf");
  GameObject* copy = engine::Instantiate(tray, parent);

  ASSERT_NE(copy, nullptr);
  // The suffix goes on the root of the copy alone; the child checked below is still called plain
  // Cup.
  EXPECT_EQ(copy->name(), "Tray(Clone)");
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_EQ(copy->localPosition(), (engine::Vec3{1.f, 2.f, 3.f}));
  EXPECT_EQ(copy->localRotation(), 30.f);
  ASSERT_EQ(copy->childCount(), 2);
  GameObject* copyCup = copy->GetChild(0);
  EXPECT_EQ(copyCup->name(), "Cup");
  EXPECT_FALSE(copy->GetChild(1)->activeSelf());

  auto* k = copy->GetComponent<Kinds>();
  auto* kc = copyCup->GetComponent<Kinds>();
  ASSERT_TRUE(k && kc);
  EXPECT_NE(k, trayKinds);
  EXPECT_EQ(k->count, 3);
  EXPECT_EQ(k->label, "tray");
  EXPECT_EQ(k->flavor, kinds::Flavor::Salty);
  // Compared with the template's list, because a route holds plain values and there is nothing in
  // it to re-point.
  EXPECT_EQ(k->route, trayKinds->route);
  EXPECT_EQ(k->target, copyCup);
  EXPECT_EQ(k->peer, kc);
  // Order is kept while entries are treated one by one: cup becomes the copied cup, and the object
  // outside the tree stays the same object.
  EXPECT_THAT(k->targets, ElementsAre(Ref<GameObject>(copyCup), Ref<GameObject>(outside->gameObject())));
  EXPECT_THAT(k->peers, ElementsAre(Ref<Kinds>(kc), Ref<Kinds>(outside)));
  // An upward reference: the copied child must point at the copied root, so re-pointing cannot
  // depend on the target being a descendant of the component's own object.
  EXPECT_EQ(kc->target, copy);
  EXPECT_EQ(kc->peer, outside);
  EXPECT_FALSE(kc->Enabled());

  // The template is untouched.
  EXPECT_EQ(trayKinds->target, cup);
  EXPECT_EQ(cupKinds->target, tray);
}

TEST_F(CopyTest, CopyOfAComponentTemplateReturnsItsCounterpart) {
  // Given a component, Instantiate copies the object it sits on and hands back the matching
  // component there. Here the copied tree is Cup alone, so Tray counts as outside it.
  Kinds* copied = engine::Instantiate(cupKinds);
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->gameObject()->name(), "Cup(Clone)");
  // The template's parent is not taken over: Cup hangs under Tray, but its copy becomes a root
  // when no parent is passed.
  EXPECT_EQ(copied->gameObject()->parent(), nullptr);
  EXPECT_EQ(copied->target, tray);  // outside the copied tree: kept
}

TEST_F(CopyTest, UnregisteredComponentsAreReportedAndNotCopied) {
  tray->AddComponent<Loose>();
  tray->AddComponent<Loose>();  // reported once per type
  GameObject* copy = engine::Instantiate(tray);
  // A component that cannot be copied is skipped without giving up the rest of the object, so
  // Kinds still arrives.
  EXPECT_EQ(copy->GetComponent<Loose>(), nullptr);
  EXPECT_NE(copy->GetComponent<Kinds>(), nullptr);
  // The type message comes once for both components, while the Instantiate message comes once per
  // component left out: 1 + 2 = 3 errors.
  EXPECT_THAT(log.Texts(engine::LogLevel::Error),
              ElementsAre("Component type (anonymous namespace)::Loose is not registered: scenes "
                          "cannot name it and copies lose it (register it with ENGINE_COMPONENT)",
                          "Instantiate: (anonymous namespace)::Loose on '/Tray' is not registered; "
                          "the copy has none",
                          "Instantiate: (anonymous namespace)::Loose on '/Tray' is not registered; "
                          "the copy has none"));
}

TEST_F(CopyTest, NullTemplateIsAnErrorNotACrash) {
  // The cast gives the null a type, which selects the overload taking a GameObject. The next line
  // takes the path for an empty Ref.
  EXPECT_EQ(engine::Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
  EXPECT_EQ(engine::Instantiate(Ref<Kinds>()), nullptr);
  EXPECT_EQ(log.Count("Instantiate: the template is null"), 2);
}

}  // namespace

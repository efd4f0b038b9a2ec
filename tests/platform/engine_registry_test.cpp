// The component registry: field lists, dumps and registration mistakes.
#include <gmock/gmock.h>

#include "engine_kinds.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "support/HeadlessFixture.h"

using engine::ComponentRegistry;
using engine::GameObject;
using kinds::Kinds;
using Json = nlohmann::ordered_json;
using ::testing::ElementsAre;

namespace {

// Has no registration macro, so the test below can register it by hand and provoke the mistakes.
class Twin : public engine::Component {
 public:
  int a = 0;
};
// Exists to ask for a name that is already taken.
class Other : public engine::Component {};

class RegistryTest : public HeadlessTest {};

TEST_F(RegistryTest, DumpShowsEveryFieldKindInRegistrationOrder) {
  GameObject* shelf = GameObject::Create("Shelf");
  GameObject* box = GameObject::Create("Box", shelf);
  // This component sits on the box, which is why peer and peers are expected as the path of the
  // box: a component reference is dumped as the path of its object.
  Kinds* other = box->AddComponent<Kinds>();
  Kinds* k = shelf->AddComponent<Kinds>();
  k->flag = true;
  k->count = -4;
  k->small = 200;
  k->weight = 0.1f;
  k->label = "tea";
  k->size = {1.5f, 2.f};
  k->spot = {0.f, -1.f, 2.25f};
  k->tint = {1.f, 0.5f, 0.f, 0.25f};
  k->flavor = kinds::Flavor::Sour;
  k->picture = std::make_shared<engine::Sprite>(engine::Sprite{"cup", 10, 10});
  k->target = box;
  k->peer = other;
  k->counts = {1, 2};
  k->flags = {true, false};
  k->labels = {"x"};
  k->route = {{1.f, 2.f, 3.f}};
  k->targets = {box, nullptr};
  k->peers = {other};
  k->Enabled(false);

  // An ordered_json object compares its keys in order, so this equality checks the registration
  // order as well as the values. Empty references come out as null, and 0.1f as 0.1.
  EXPECT_EQ(ComponentRegistry::Dump(*k), Json::parse(R"({
    "type": "Kinds", "enabled": false,
    "flag": true, "count": -4, "small": 200, "weight": 0.1, "label": "tea",
    "size": [1.5, 2.0], "spot": [0.0, -1.0, 2.25], "tint": [1.0, 0.5, 0.0, 0.25],
    "flavor": 3, "picture": "cup", "target": "/Shelf/Box", "peer": "/Shelf/Box",
    "counts": [1, 2], "flags": [true, false], "labels": ["x"], "route": [[1.0, 2.0, 3.0]],
    "targets": ["/Shelf/Box", null], "peers": ["/Shelf/Box"]})"));
}

TEST_F(RegistryTest, DerivedTypeIncludesItsBaseFields) {
  const engine::ComponentType* special = ComponentRegistry::Find("Special");
  ASSERT_NE(special, nullptr);
  std::vector<std::string> names;
  for (const auto& field : special->fields) names.push_back(field->name());
  // The 18 fields of Kinds come first, from "flag" on, followed by the derived type's own "extra".
  EXPECT_EQ(names.size(), 19u);
  EXPECT_EQ(names.front(), "flag");
  EXPECT_EQ(names.back(), "extra");
  EXPECT_EQ(special->FindField("peers")->kind(), "array");
  EXPECT_EQ(special->FindField("flavor")->kind(), "enumeration (integer)");
  EXPECT_EQ(ComponentRegistry::Find(typeid(kinds::Special)), special);
  EXPECT_EQ(ComponentRegistry::NameOf(typeid(kinds::Special)), "Special");
}

TEST_F(RegistryTest, RegistrationMistakesAreErrorLines) {
  // The callback makes two mistakes: a repeated field name and a base type that was never
  // registered. Their error lines come after those of the two Register calls below, so the field
  // list is built later than the Register call that supplies it.
  ComponentRegistry::Register<Twin>("Twin", [](engine::TypeBuilder<Twin>& type) {
    type.Field("a", &Twin::a).Field("a", &Twin::a).Base<engine::Component>();
  });
  ComponentRegistry::Register<Other>("Twin");
  ComponentRegistry::Register<Twin>("Twin2");
  const engine::ComponentType* twin = ComponentRegistry::Find("Twin");
  ASSERT_NE(twin, nullptr);
  // The repeated field is dropped and the unregistered base adds nothing, which leaves the first
  // "a".
  EXPECT_EQ(twin->fields.size(), 1u);
  EXPECT_EQ(ComponentRegistry::Find("Twin2"), nullptr);
  // A refused name leaves the type without any registration, so looking it up by type fails too.
  EXPECT_EQ(ComponentRegistry::Find(typeid(Other)), nullptr);
  EXPECT_THAT(
      log.Texts(engine::LogLevel::Error),
      ElementsAre("ComponentRegistry: the name 'Twin' is already taken by (anonymous "
                  "namespace)::Twin; (anonymous namespace)::Other is not registered",
                  "ComponentRegistry: Twin registered again as 'Twin2'; keeping 'Twin'",
                  "ComponentRegistry: Twin has two fields named 'a'; keeping the first",
                  "ComponentRegistry: Twin includes the fields of engine::Component, which is "
                  "not registered"));
}

TEST_F(RegistryTest, BuiltInComponentsAreRegistered) {
  EXPECT_NE(ComponentRegistry::Find("Camera"), nullptr);
  EXPECT_NE(ComponentRegistry::Find("BoxCollider2D"), nullptr);
}

}  // namespace

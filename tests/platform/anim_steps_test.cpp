// Named steps: the methods a component offers to authored data (animation events call them).
#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/ui/PersistentCall.h"

using anim_test::Swatch;
using engine::ComponentRegistry;
using Json = nlohmann::ordered_json;

namespace {

// Covers the steps a component type offers by name, from registration through lookup in the
// ComponentRegistry to a call with a JSON argument, made directly or by a PersistentCall as a
// button would. Counter and BigCounter are registered below, Swatch comes from the fixture, and
// Twice is registered inside its own test. A direct Call returns its problem as text, and an empty
// string means the step ran. PersistentCall::Invoke writes its problem to the log instead.
class Counter : public engine::Component {
 public:
  int total = 0;
  bool lit = false;
  void Add(int n) { total += n; }
  void Light(bool on) { lit = on; }
};

class BigCounter : public Counter {
 public:
  void Reset() { total = 0; }
};

ENGINE_COMPONENT(Counter) { type.Step("Add", &Counter::Add).Step("Light", &Counter::Light); }
// Base brings in Counter's Add and Light, so that BigCounter lists them beside its own Reset.
ENGINE_COMPONENT(BigCounter) { type.Base<Counter>().Step("Reset", &BigCounter::Reset); }

class StepTest : public HeadlessTest {};

TEST_F(StepTest, StepsAreCalledWithTheirAuthoredArgument) {
  auto* swatch = engine::GameObject::Create("Lamp")->AddComponent<Swatch>();
  const engine::ComponentType* type = ComponentRegistry::Find("Swatch");
  ASSERT_NE(type, nullptr);
  const engine::StepInfo* ring = type->FindStep("Ring");
  const engine::StepInfo* note = type->FindStep("Note");
  ASSERT_NE(ring, nullptr);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(ring->argumentKind(), "");
  EXPECT_EQ(note->argumentKind(), "string");

  // A null argument is how a step without parameters is called.
  EXPECT_EQ(ring->Call(*swatch, nullptr), "");
  EXPECT_EQ(note->Call(*swatch, "warm"), "");
  EXPECT_EQ(swatch->rings, 1);
  EXPECT_EQ(swatch->notes, std::vector<std::string>{"warm"});
  // An unknown name gives null, so a looked-up step has to be checked before it is called.
  EXPECT_EQ(type->FindStep("Missing"), nullptr);
}

TEST_F(StepTest, AWrongArgumentIsAProblemAndTheStepIsNotCalled) {
  auto* counter = engine::GameObject::Create("Till")->AddComponent<Counter>();
  const engine::ComponentType* type = ComponentRegistry::Find("Counter");
  ASSERT_NE(type, nullptr);
  struct Case {
    const char* step;
    Json argument;
    std::string problem;
  };
  // Nothing is converted: null does not become 0, nor 1 become true.
  const Case cases[] = {
      {"Add", "three", "step 'Add': expected an integer, got a string"},
      {"Add", nullptr, "step 'Add': expected an integer, got null"},
      {"Light", 1, "step 'Light': expected true or false, got an integer"},
  };
  for (const Case& c : cases) EXPECT_EQ(type->FindStep(c.step)->Call(*counter, c.argument), c.problem);
  auto* swatch = counter->gameObject()->AddComponent<Swatch>();
  EXPECT_EQ(ComponentRegistry::Find("Swatch")->FindStep("Ring")->Call(*swatch, true),
            "step 'Ring' takes no argument");
  // All values are still the initial ones, so the argument is checked before the method runs.
  EXPECT_EQ(counter->total, 0);
  EXPECT_FALSE(counter->lit);
  EXPECT_EQ(swatch->rings, 0);
}

TEST_F(StepTest, ADerivedTypeOffersItsBaseSteps) {
  auto* counter = engine::GameObject::Create("Till")->AddComponent<BigCounter>();
  const engine::ComponentType* type = ComponentRegistry::Find("BigCounter");
  ASSERT_NE(type, nullptr);
  // Add and Light from the base plus Reset make three.
  ASSERT_EQ(type->steps.size(), 3u);
  EXPECT_EQ(type->FindStep("Add")->Call(*counter, 5), "");
  EXPECT_EQ(counter->total, 5);
  EXPECT_EQ(type->FindStep("Reset")->Call(*counter, nullptr), "");
  EXPECT_EQ(counter->total, 0);
}

TEST_F(StepTest, ACallNamingABaseTypeReachesTheDerivedComponent) {
  engine::GameObject* till = engine::GameObject::Create("Till");
  auto* big = till->AddComponent<BigCounter>();
  EXPECT_TRUE(ComponentRegistry::Find("BigCounter")->IsA("Counter"));
  EXPECT_FALSE(ComponentRegistry::Find("Counter")->IsA("BigCounter"));

  engine::PersistentCall add{till, "Counter", "Add", 4};
  add.Invoke(nullptr, "onClick");
  EXPECT_EQ(big->total, 4) << "a button calling Counter.Add reaches a BigCounter";

  auto* small = engine::GameObject::Create("Cup")->AddComponent<Counter>();
  // The other direction fails: the cup holds a plain Counter, which cannot stand in for a
  // BigCounter. The text passed to Invoke opens the error line, to show which event made the call.
  engine::PersistentCall reset{small->gameObject(), "BigCounter", "Reset", nullptr};
  reset.Invoke(nullptr, "onClick");
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            std::vector<std::string>{"onClick: '/Cup' has no BigCounter with a step 'Reset'"});
}

class Twice : public engine::Component {
 public:
  void Go() {}
};

TEST_F(StepTest, TwoStepsOfOneNameAreAnErrorLine) {
  // Registered here and not with the macro, so that the error line falls within this test and its
  // log can be checked.
  ComponentRegistry::Register<Twice>("Twice", [](engine::TypeBuilder<Twice>& type) {
    type.Step("Go", &Twice::Go).Step("Go", &Twice::Go);
  });
  ASSERT_EQ(ComponentRegistry::Find("Twice")->steps.size(), 1u);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            std::vector<std::string>{"ComponentRegistry: Twice has two steps named 'Go'; keeping the first"});
}

}  // namespace

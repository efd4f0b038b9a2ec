// The order of lifecycle steps within and across frames.
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine_probe.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ObjectCopy.h"
#include "platform/Time.h"
#include "support/HeadlessFixture.h"

using engine::GameObject;
using probe::Probe;
using probe::Note;
using probe::Take;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Each test builds objects, runs frames with Step and compares the shared journal with the steps
// it expects. Take also empties the journal, so an expectation covers only what happened since the
// previous Take, and a bare Take() drops set-up steps a test does not care about. A probe notes a
// step before it runs its action, so lines noted by the action, or by objects it wakes, follow the
// probe's own line.
class LifecycleTest : public HeadlessTest {
 protected:
  // On an active object AddComponent runs Awake and OnEnable before it returns, so an action set
  // on the returned probe comes too late for them. Under an inactive parent nothing is noted until
  // the parent is activated.
  static Probe* Make(const char* name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<Probe>();
  }
};

TEST_F(LifecycleTest, CreationWakesAtOnceAndStartComesBeforeTheFirstUpdate) {
  Make("A");
  Make("B");
  EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));
  // Both Starts come before either Update: pending starts are run as one pass ahead of the
  // updates, not component by component.
  Step();
  EXPECT_THAT(Take(), ElementsAre("A.Start", "B.Start", "A.Update", "B.Update"));
  Step();
  EXPECT_THAT(Take(), ElementsAre("A.Update", "B.Update"));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivatedAndOnlyOnce) {
  GameObject* parent = GameObject::Create("Parent");
  parent->SetActive(false);
  Make("Child", parent);
  Step();
  EXPECT_THAT(Take(), IsEmpty());

  parent->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("Child.Awake", "Child.OnEnable"));
  Step();
  EXPECT_THAT(Take(), ElementsAre("Child.Start", "Child.Update"));

  // The second round trip adds no Awake and no Start, and the frame run while the parent is
  // inactive adds no Update.
  parent->SetActive(false);
  Step();
  parent->SetActive(true);
  Step();
  EXPECT_THAT(Take(), ElementsAre("Child.OnDisable", "Child.OnEnable", "Child.Update"));
}

TEST_F(LifecycleTest, DeactivationDisablesTheWholeSubtreeParentFirst) {
  Probe* top = Make("Top");
  Make("Mid", top->gameObject());
  Make("Low", top->gameObject()->GetChild(0));
  Take();
  top->gameObject()->SetActive(false);
  EXPECT_THAT(Take(), ElementsAre("Top.OnDisable", "Mid.OnDisable", "Low.OnDisable"));
  EXPECT_FALSE(top->gameObject()->GetChild(0)->GetChild(0)->activeInHierarchy());
  // Only Top's own flag was cleared. Mid keeps its own flag, which is why activating Top alone
  // would bring the subtree back.
  EXPECT_TRUE(top->gameObject()->GetChild(0)->activeSelf());
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyOnceEnabled) {
  Probe* p = Make("P");
  // Disabled before its first frame, the probe still owes its Start. Two frames pass without it,
  // and it runs in the first frame after enabling, ahead of Update.
  p->Enabled(false);
  Step(2);
  EXPECT_THAT(Take(), ElementsAre("P.Awake", "P.OnEnable", "P.OnDisable"));
  p->Enabled(true);
  Step();
  EXPECT_THAT(Take(), ElementsAre("P.OnEnable", "P.Start", "P.Update"));
  EXPECT_TRUE(p->isActiveAndEnabled());
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsInTheNextFrameAfterEarlierOnes) {
  Probe* a = Make("A");
  GameObject* late = GameObject::Create("Late");
  a->action = [late](Probe&, const std::string& step) {
    // The frame count is 1 during the first Step, so this fires in the second, in the middle of
    // the update pass, with B still to come.
    if (step == "Update" && engine::Time::frameCount() == 2) late->AddComponent<Probe>();
  };
  Make("B");
  Step();
  Take();
  Step();
  EXPECT_THAT(Take(), ElementsAre("A.Update", "Late.Awake", "Late.OnEnable", "B.Update"));
  Step();
  // Late was created before B, but its component was added after B's, and the order of adding
  // decides: Late updates last. Its Start still runs before A's Update, because starts form their
  // own pass.
  EXPECT_THAT(Take(), ElementsAre("Late.Start", "A.Update", "B.Update", "Late.Update"));
}

TEST_F(LifecycleTest, ObjectCopiedInUpdateWakesAtOnceAndUpdatesFromTheNextFrame) {
  Probe* original = Make("T");
  original->gameObject()->SetActive(false);  // an inactive template: its copy is inactive too
  Probe* spawner = Make("Spawner");
  spawner->action = [original](Probe&, const std::string& step) {
    if (step != "Update" || engine::Time::frameCount() != 1) return;
    // Copying an inactive object wakes nothing, so "copied" is noted before the clone's Awake.
    // SetActive then wakes it on the spot, in the middle of the spawner's Update.
    GameObject* copy = engine::Instantiate(original->gameObject());
    Note("copied");
    copy->SetActive(true);
  };
  Take();
  Step();
  EXPECT_THAT(Take(), ElementsAre("Spawner.Start", "Spawner.Update", "copied", "T(Clone).Awake",
                                  "T(Clone).OnEnable"));
  Step();
  EXPECT_THAT(Take(), ElementsAre("T(Clone).Start", "Spawner.Update", "T(Clone).Update"));
}

TEST_F(LifecycleTest, ComponentDisabledByItsOwnAwakeGetsNoOnEnable) {
  GameObject* go = GameObject::Create("Shy");
  // The object must be inactive before the probe is added. Otherwise Awake would run inside
  // AddComponent, before the action that disables the probe is in place.
  go->SetActive(false);
  Probe* p = go->AddComponent<Probe>();
  p->action = [](Probe& self, const std::string& step) {
    if (step == "Awake") self.Enabled(false);
  };
  go->SetActive(true);
  Step();
  EXPECT_THAT(Take(), ElementsAre("Shy.Awake"));
}

TEST_F(LifecycleTest, ThrowingStepIsLoggedAndTheFrameGoesOn) {
  Probe* bad = Make("Bad");
  bad->action = [](Probe&, const std::string& step) {
    // The step is noted before the action throws, so "Bad.Update" is still in the journal.
    // Good.Update after it shows that the exception ended only that one step.
    if (step == "Update") throw std::runtime_error("boom");
  };
  Make("Good");
  Take();
  Step();
  EXPECT_THAT(Take(), ElementsAre("Bad.Start", "Good.Start", "Bad.Update", "Good.Update"));
  EXPECT_THAT(log.Texts(engine::LogLevel::Error),
              ElementsAre("Exception in Update of Probe on '/Bad': boom"));
}

TEST_F(LifecycleTest, FocusAndPauseReachEnabledComponentsOnActiveObjects) {
  Make("On");
  // Two ways of being left out: Off is a disabled component on an active object, Inside an enabled
  // one under an inactive parent.
  Make("Off")->Enabled(false);
  GameObject* hidden = GameObject::Create("Hidden");
  Make("Inside", hidden);
  hidden->SetActive(false);
  Take();
  engine::Engine::SendFocus(false);
  engine::Engine::SendPause(true);
  EXPECT_THAT(Take(), ElementsAre("On.Blur", "On.Pause"));
}

}  // namespace

namespace {

// A component that keeps the empty default Update, and one of its kind that has its own.
class Still : public engine::Component {};
// Inherits from a class without an Update of its own, so whether a component updates has to be
// judged by its actual class and not by its base.
class Stirring : public Still {
 protected:
  void Update() override { Note("Stirring.Update"); }
};

TEST_F(LifecycleTest, QuietComponentsAmongUpdatingOnesKeepTheOrderThroughDestruction) {
  GameObject* first = GameObject::Create("First");
  first->AddComponent<Still>();
  Make("A");
  GameObject::Create("Middle")->AddComponent<Still>();
  Make("B");
  Step();
  Step();
  Take();
  // Holes before and between the updating components close; a newcomer joins behind them.
  engine::Destroy(first);
  // Destroy takes effect at the end of the frame, so First leaves during this Step, after A and B
  // have updated.
  Step();
  EXPECT_THAT(Take(), ElementsAre("A.Update", "B.Update"));
  GameObject::Create("Later")->AddComponent<Still>();
  Make("C");
  GameObject::Create("Stirring")->AddComponent<Stirring>();
  Take();
  Step();
  // Still is silent and Stirring notes nothing but Update, so C's is the only Start to be seen.
  // The Still on Later, added just before C, leaves no gap in the order.
  EXPECT_THAT(Take(), ElementsAre("C.Start", "A.Update", "B.Update", "C.Update", "Stirring.Update"));
  Step();
  EXPECT_THAT(Take(), ElementsAre("A.Update", "B.Update", "C.Update", "Stirring.Update"));
}

}  // namespace

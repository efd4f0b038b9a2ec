// The pump as the running game has it: one persistent "NotifierEvents" object whose Update
// delivers, and whose scene-loaded step throws the queue away.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/events/Events.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "support/HeadlessFixture.h"

namespace {

using Core::NotifierEvents;

// A scene object whose Start and Update run what the test asks.
class EventsTestPublisher : public engine::Component {
 public:
  // Either function may stay empty, in which case that step does nothing. Tests set them after
  // AddComponent returns and before the first Step, so Start must not run inside AddComponent.
  std::function<void()> onStart;
  std::function<void()> onUpdate;

 protected:
  void Start() override {
    if (onStart) onStart();
  }
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

ENGINE_COMPONENT(EventsTestPublisher) {}

class EventsPumpObject : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::filesystem::create_directories(assets_ / "scenes");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a test can load the scene. "Counter" exists only there, which lets tests use it as
    // proof that the load happened.
    std::ofstream(assets_ / "scenes" / "Level.json") << R"({"objects": [{"name": "Counter"}]})";
    engine::Resources::SetRoot(assets_);
    // Deliveries go into the same journal as the "register" lines, so a single comparison checks
    // both what arrived and when it did relative to registration.
    numbers.Subscribe(
        Core::Handler(&journal, [this](int v) { Note("deliver " + std::to_string(v)); }));
  }
  void TearDown() override {
    HeadlessTest::TearDown();
    std::filesystem::remove_all(assets_);
  }

  void Note(std::string line) { journal.push_back(std::move(line)); }
  // Registers on `numbers` and notes it.
  void Publish(int v) {
    // Noted before registering, so the journal shows the registration ahead of any delivery it
    // leads to.
    Note("register " + std::to_string(v));
    numbers.Register(v);
  }
  EventsTestPublisher* MakePublisher() {
    return engine::GameObject::Create("Publisher")->AddComponent<EventsTestPublisher>();
  }

  std::vector<std::string> journal;
  Core::TypeEvent<int> numbers;

 private:
  // The process id keeps test processes running at the same time out of each other's directories.
  // Tests within one process share the path, which is why TearDown removes it.
  std::filesystem::path assets_ =
      std::filesystem::temp_directory_path() / ("cafe_events_" + std::to_string(::getpid()));
};

TEST_F(EventsPumpObject, InitMakesOnePersistentPump) {
  NotifierEvents::Init();
  // The repeated call must find the existing pump; a second one would break the count of one
  // below.
  NotifierEvents::Init();
  const auto pumps = engine::FindObjectsOfType<NotifierEvents>();
  ASSERT_EQ(pumps.size(), 1u);
  EXPECT_EQ(pumps[0]->gameObject(), engine::GameObject::Find("NotifierEvents"));
  EXPECT_EQ(pumps[0]->gameObject()->sceneName(), "DontDestroyOnLoad");
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventsPumpObject, ThePumpSurvivesASceneLoadAndKeepsDelivering) {
  NotifierEvents::Init();
  // Taken before the load, so the later check concerns this very object and not a replacement made
  // afterwards.
  const engine::Ref<NotifierEvents> pump = engine::FindObjectOfType<NotifierEvents>();
  engine::SceneManager::LoadScene("Level");
  // LoadScene only asks for the scene; the tests look for its objects after a Step.
  Step();
  ASSERT_NE(engine::GameObject::Find("Counter"), nullptr) << "the scene did not load";
  EXPECT_NE(pump, nullptr);
  EXPECT_EQ(engine::FindObjectsOfType<NotifierEvents>().size(), 1u);

  Publish(1);
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"register 1", "deliver 1"}));
}

TEST_F(EventsPumpObject, DeliversAtItsPlaceInTheFrame) {
  NotifierEvents::Init();
  auto* publisher = MakePublisher();  // created after the pump: updates after it
  int updates = 0;
  publisher->onStart = [&] { Publish(1); };
  publisher->onUpdate = [&] {
    // Only the first Update publishes, so the second frame adds nothing but "deliver 2" and the
    // journal ends at four lines.
    if (++updates == 1) Publish(2);
  };

  Step();
  // Start comes before the Update step, so 1 is delivered in the same frame; 2 was registered
  // after the pump's Update.
  EXPECT_EQ(journal, (std::vector<std::string>{"register 1", "deliver 1", "register 2"}));
  Step();
  EXPECT_EQ(journal.back(), "deliver 2");
  EXPECT_EQ(journal.size(), 4u);
}

TEST_F(EventsPumpObject, NotificationsQueuedWhenASceneFinishesLoadingAreNeverDelivered) {
  NotifierEvents::Init();
  auto* publisher = MakePublisher();
  bool asked = false;
  publisher->onUpdate = [&] {
    // Without this guard, a further Update would publish and request the scene again, and the
    // journal would no longer hold a single registration.
    if (asked) return;
    asked = true;
    Publish(1);  // after the pump's Update: waits for the next frame, but the load ends first
    engine::SceneManager::LoadScene("Level");
  };

  Step();
  ASSERT_NE(engine::GameObject::Find("Counter"), nullptr) << "the scene did not load";
  EXPECT_TRUE(NotifierEvents::Events().Empty());
  // Two more frames give a notification that had wrongly survived the load a chance to show up.
  Step(2);
  EXPECT_EQ(journal, std::vector<std::string>{"register 1"});

  // The discard empties the queue but keeps the subscription made in SetUp, so a new value still
  // arrives through the same channel.
  Publish(2);
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"register 1", "register 2", "deliver 2"}));
}

TEST_F(EventsPumpObject, ObjectHandlesServeAsSenders) {
  NotifierEvents::Init();
  const engine::Ref<engine::GameObject> plate = engine::GameObject::Create("Plate");
  const engine::Ref<engine::GameObject> griddle = engine::GameObject::Create("Griddle");
  Core::TypeEventSender<engine::Ref<engine::GameObject>, int> dropped;
  dropped.Subscribe(plate, Core::Handler(&journal, [this](int v) {
    Note("plate " + std::to_string(v));
  }));

  // Nobody subscribed for this sender, so 1 must reach no handler.
  dropped.Register(griddle, 1);
  // This handle is built afresh from a lookup. It must match the one used to subscribe because
  // both refer to the same object, so senders are compared by object and not by handle instance.
  dropped.Register(engine::Ref<engine::GameObject>(engine::GameObject::Find("Plate")), 2);
  Step();
  EXPECT_EQ(journal, std::vector<std::string>{"plate 2"});
}

TEST_F(EventsPumpObject, AFailingHandlerIsLoggedAndTheNextFrameDeliversTheRest) {
  NotifierEvents::Init();
  Core::TypeEvent<> failing;
  failing.Subscribe(Core::Handler(&failing, [] { throw std::runtime_error("handler broke"); }));
  failing.Register();
  // Queued behind the failing channel, so it shows what happens to the entries after an exception.
  Publish(1);

  // The exception ends this frame's delivery before 1 is reached. The failed entry must already be
  // off the queue by then, or the next frame would fail on it again and never get to 1.
  Step();
  EXPECT_TRUE(log.Contains("handler broke"));
  EXPECT_EQ(journal, std::vector<std::string>{"register 1"});
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"register 1", "deliver 1"}));
}

}  // namespace

// Scene loading: building, references, prefabs, modes, kept objects and hook order.
#include <gmock/gmock.h>

#include "engine_kinds.h"
#include "engine_probe.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ObjectCopy.h"
#include "platform/Prefabs.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "support/HeadlessFixture.h"

using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;
using kinds::Kinds;
using probe::Note;
using probe::Probe;
using probe::Take;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class SceneTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    engine::Resources::SetRoot(CAFE_TEST_DATA_DIR "/fixtures");
  }
  // Writes each finished load into the probes' journal, so a single list shows how the loads and
  // the lifecycle steps are ordered. Tests that need it must call it before the load completes.
  static void NoteLoads() {
    SceneManager::AddLoadedHook([](const std::string& scene, LoadSceneMode mode) {
      Note("loaded " + scene + (mode == LoadSceneMode::Single ? " single" : " additive"));
    });
  }
};

TEST_F(SceneTest, BuildsTheSceneWithItsReferencesAndPrefabInstances) {
  auto op = SceneManager::LoadScene("Kitchen");
  // LoadScene only files the request. The objects do not exist until the next step has carried it
  // out, so the handle is not done and nothing can be found yet.
  EXPECT_FALSE(op.isDone());
  EXPECT_EQ(GameObject::Find("Counter"), nullptr);
  Step();
  ASSERT_TRUE(op.isDone());
  // An empty log shows that each reference, sprite and prefab in the file was resolved without a
  // warning or an error.
  EXPECT_THAT(log.Lines(), IsEmpty());
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Kitchen");

  GameObject* shelf = GameObject::Find("Counter/Shelf");
  GameObject* till = GameObject::Find("/Counter/Till");
  ASSERT_TRUE(shelf && till);
  EXPECT_EQ(shelf->position(), (engine::Vec3{1.f, 2.f, 0.f}));
  EXPECT_EQ(shelf->localScale(), (engine::Vec3{2.f, 2.f, 1.f}));
  EXPECT_EQ(shelf->localRotation(), 90.f);
  EXPECT_EQ(shelf->tag(), "Storage");
  EXPECT_FALSE(shelf->FindChild("Jar")->activeSelf());
  EXPECT_FALSE(till->GetComponent<Kinds>()->Enabled());

  auto* k = shelf->GetComponent<Kinds>();
  EXPECT_EQ(k->count, 2);
  EXPECT_EQ(k->target, till);
  EXPECT_EQ(k->peer, till->GetComponent<Kinds>());
  ASSERT_NE(k->picture, nullptr);
  EXPECT_EQ(k->picture->width, 64);
  // The list holds Ref values, so the expected pointers are wrapped to compare like with like.
  EXPECT_THAT(k->targets, ElementsAre(engine::Ref<GameObject>(GameObject::Find("Counter")),
                                      engine::Ref<GameObject>(shelf->FindChild("Jar"))));
  EXPECT_THAT(k->peers, ElementsAre(engine::Ref<Kinds>(till->GetComponent<Kinds>())));

  // The prefab instance: its own references point into itself, overrides on top.
  GameObject* plate = GameObject::Find("Plate 1");
  ASSERT_NE(plate, nullptr);
  GameObject* rim = plate->FindChild("Rim");
  EXPECT_EQ(plate->localPosition(), (engine::Vec3{5.f, 0.f, 0.f}));
  EXPECT_EQ(plate->GetComponent<Kinds>()->label, "plate");
  // References between objects of the prefab are redirected to this instance's own children, not
  // left pointing at the template.
  EXPECT_EQ(plate->GetComponent<Kinds>()->target, rim);
  EXPECT_EQ(plate->GetComponent<Kinds>()->peer, rim->GetComponent<Kinds>());
  EXPECT_EQ(rim->GetComponent<Kinds>()->count, 9);
  // An override can also point out of the prefab to an object of the scene.
  EXPECT_EQ(rim->GetComponent<Kinds>()->target, GameObject::Find("Counter"));

  // A field naming a prefab holds the template, which copies into the scene.
  GameObject* plateTemplate = engine::Prefabs::Get("Plate");
  auto* spawner = GameObject::Find("Spawner")->GetComponent<Kinds>();
  EXPECT_EQ(spawner->target, plateTemplate);
  // The template is inactive in the hierarchy, while a copy of it is active straight away.
  EXPECT_FALSE(plateTemplate->activeInHierarchy());
  GameObject* copy = engine::Instantiate(spawner->target);
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_EQ(copy->GetComponent<Kinds>()->target, copy->FindChild("Rim"));
  // A template is dumped by prefab name and not by object path. The nested braces build the object
  // {"prefab": "Plate"}, not an array.
  EXPECT_EQ(engine::ComponentRegistry::Dump(*spawner)["target"],
            nlohmann::ordered_json({{"prefab", "Plate"}}));
}

TEST_F(SceneTest, HooksRunAfterTheNewObjectsWokeAndBeforeTheirStart) {
  GameObject::Create("Pump")->AddComponent<Probe>();
  // Without this the single load would destroy Pump together with the scene it was created in.
  engine::DontDestroyOnLoad(GameObject::Find("Pump"));
  NoteLoads();
  // Drops the Awake and OnEnable that Pump noted when it was created.
  Take();
  SceneManager::LoadScene("Kitchen");
  Step();
  // The scene is built after the frame's Update calls, so Counter wakes in this frame but gets its
  // Start in the next one. Code in a loaded hook can therefore still prepare objects before they
  // start.
  EXPECT_THAT(Take(), ElementsAre("Pump.Start", "Pump.Update", "Counter.Awake", "Counter.OnEnable",
                                  "loaded Kitchen single"));
  Step();
  // Update order is creation order across loads: the object made before the scene comes first.
  EXPECT_THAT(Take(), ElementsAre("Counter.Start", "Pump.Update", "Counter.Update"));
}

TEST_F(SceneTest, AdditiveKeepsTheOpenScenesAndTheActiveOne) {
  SceneManager::LoadScene("Kitchen");
  Step();
  SceneManager::LoadScene("Dining", LoadSceneMode::Additive);
  Step();
  EXPECT_NE(GameObject::Find("Counter"), nullptr);
  ASSERT_NE(GameObject::Find("Table"), nullptr);
  EXPECT_EQ(GameObject::Find("Table")->sceneName(), "Dining");
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Kitchen");
  EXPECT_THAT(SceneManager::LoadedSceneNames(), ElementsAre("Kitchen", "Dining"));
  // New objects go to the active scene, which an additive load does not change, and not to the
  // scene loaded last.
  EXPECT_EQ(GameObject::Create("Made at run time")->sceneName(), "Kitchen");
}

TEST_F(SceneTest, SingleLoadEndsTheOpenScenesExceptKeptObjectsBeforeWakingTheNewOne) {
  SceneManager::LoadScene("Kitchen");
  Step();
  SceneManager::LoadScene("Dining", LoadSceneMode::Additive);
  GameObject* kept = GameObject::Create("Kept");
  GameObject* keptChild = GameObject::Create("KeptChild", kept);
  engine::DontDestroyOnLoad(kept);
  engine::DontDestroyOnLoad(keptChild);  // only roots can be kept: a warning, no change
  // A Ref compares equal to null once its object is destroyed; a raw pointer would dangle after
  // the single load.
  engine::Ref<GameObject> counter = GameObject::Find("Counter");
  Step();
  // Discards the notes of the first two loads, so the journal covers only the frame of the
  // replacing load.
  Take();
  SceneManager::LoadScene("Kitchen");
  Step();
  auto journal = Take();
  // The frame runs normally first: Table, which woke at the end of the last one, starts, and both
  // objects update. Then each old object is disabled and destroyed before the new Counter wakes,
  // so the two Counters never overlap in the journal.
  EXPECT_THAT(journal, ElementsAre("Table.Start", "Counter.Update", "Table.Update", "Counter.OnDisable",
                                   "Counter.OnDestroy", "Table.OnDisable", "Table.OnDestroy",
                                   "Counter.Awake", "Counter.OnEnable"));
  EXPECT_EQ(counter, nullptr);
  EXPECT_NE(GameObject::Find("Counter"), nullptr);
  EXPECT_EQ(GameObject::Find("Table"), nullptr);
  // The child survives through its kept parent, although the request for the child itself was
  // refused with a warning.
  EXPECT_EQ(GameObject::Find("Kept/KeptChild"), keptChild);
  EXPECT_THAT(SceneManager::LoadedSceneNames(), ElementsAre("Kitchen"));
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
              ElementsAre("DontDestroyOnLoad only works for root objects: '/Kept/KeptChild'"));
}

TEST_F(SceneTest, MissingSceneIsAnErrorAndChangesNothing) {
  SceneManager::LoadScene("Kitchen");
  Step();
  NoteLoads();
  Take();
  auto op = SceneManager::LoadScene("Attic");
  Step();
  // A failed load still completes its operation, so code that waits for isDone does not wait
  // forever. The log is where the failure shows.
  EXPECT_TRUE(op.isDone());
  EXPECT_THAT(log.Texts(engine::LogLevel::Error),
              ElementsAre("Scene 'Attic' not found: " CAFE_TEST_DATA_DIR
                          "/fixtures/scenes/Attic.json"));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Kitchen");
  EXPECT_NE(GameObject::Find("Counter"), nullptr);
  // The old scene simply goes on with its frame, and no "loaded" note appears because the hook
  // does not run for a failed load.
  EXPECT_THAT(Take(), ElementsAre("Counter.Start", "Counter.Update"));
}

TEST_F(SceneTest, LoadAskedDuringTheSceneStepCompletesAtTheEndOfTheNextFrame) {
  engine::AsyncOperation second;
  SceneManager::AddLoadedHook([&second](const std::string& scene, LoadSceneMode) {
    // The name check matters because the hook also runs when Dining has loaded; without it each
    // load would ask for another one. The hook writes to a local of this test, so that local must
    // outlive the loads it reacts to.
    if (scene == "Kitchen") second = SceneManager::LoadScene("Dining", LoadSceneMode::Additive);
  });
  SceneManager::LoadScene("Kitchen");
  Step();
  // A request made while a load is being carried out is not picked up in the same step but waits
  // for the next.
  EXPECT_FALSE(second.isDone());
  Step();
  EXPECT_TRUE(second.isDone());
  EXPECT_NE(GameObject::Find("Table"), nullptr);
}

TEST_F(SceneTest, BootRunsItsHooksAroundTheStartScene) {
  engine::Engine::AddBeforeSceneLoadHook([] { Note("before"); });
  engine::Engine::AddAfterSceneLoadHook([] { Note("after"); });
  NoteLoads();
  engine::Engine::Boot("Kitchen");
  // Boot runs the first hook before it returns but leaves the scene itself to the next step, so no
  // object has woken yet.
  EXPECT_THAT(Take(), ElementsAre("before"));
  Step();
  // The after hook comes last, behind the loaded hooks, when the start scene's objects are awake
  // but have not started.
  EXPECT_THAT(Take(),
              ElementsAre("Counter.Awake", "Counter.OnEnable", "loaded Kitchen single", "after"));
  Step();
  EXPECT_THAT(Take(), ElementsAre("Counter.Start", "Counter.Update"));
}

}  // namespace

// The visitors' spawners: tuning from the level, the hold-off, the appearance cap and the
// spider's chance; the bum's and cat's spawner with its one live visitor; the single VIP spawner.
#include <gtest/gtest.h>

#include "day/generation/Spawner.h"
#include "kitchen/kitchen_fixture.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace {

// A visitor as the spawners see one: a component that changes the customers' patience.
class SpawnerTestVisitor : public engine::Component, public IMoodChanger {
 public:
  // The pointer leads into the visitor itself, so it is good only while the visitor lives.
  MoodChanger* MoodChange() override { return &_mood; }
  MoodChanger _mood{0.5f};
};

// Stands for a visitor an earlier try handed out.
class AnyMood : public IMoodChanger {
 public:
  MoodChanger* MoodChange() override { return &_mood; }
  MoodChanger _mood{1.f};
};

}  // namespace

// Names in an unnamed namespace are visible to the rest of their file, so the class can be named
// here, outside it.
ENGINE_COMPONENT_NAMED(SpawnerTestVisitor, "SpawnerTestVisitor") {}

namespace {

// One chance serves as both bounds, which makes the drawn chance a fixed value. A test that needs
// a real range sets the two fields afterwards.
ConfigLevelNPC Entry(NPCType type, int maxCount, float chance = 1.f, float minTime = 0.f,
                     float maxTime = 0.f) {
  ConfigLevelNPC entry;
  entry.Type = type;
  entry.MaxCount = maxCount;
  entry.StartSpawnChanse = chance;
  entry.EndSpawnChanse = chance;
  entry.MinTime = minTime;
  entry.MaxTime = maxTime;
  return entry;
}

class SpawnerTest : public KitchenTest {
 protected:
  // This is a reference into the configuration. Edits have to be made before ApplyConfig, which
  // MakeSpawner calls first.
  ConfigLevel& Level() { return Cafe().Levels[0]; }

  // A spawner of `type` after its first frame (the level read).
  template <class S = Spawner>
  S* MakeSpawner(NPCType type, const std::string& name = "Spawner") {
    ApplyConfig();
    auto* go = engine::GameObject::Create(name);
    auto* spawner = go->AddComponent<S>();
    // The type is set before the first frame, because in that frame the spawner looks up the level
    // entry of its type.
    spawner->_type = type;
    Step();
    return spawner;
  }

  engine::GameObject* VisitorTemplate() {
    // Under an inactive parent the template is not a live visitor itself; the spawner puts a copy
    // of it at the target.
    auto* templates = engine::GameObject::Create("Templates");
    templates->SetActive(false);
    auto* visitor = engine::GameObject::Create("Bum", templates);
    visitor->AddComponent<SpawnerTestVisitor>();
    return visitor;
  }
};

// --- Spawner ---------------------------------------------------------------------------------

TEST_F(SpawnerTest, FirstFrameTakesTheFirstLevelEntryOfItsType) {
  ConfigLevelNPC cat = Entry(NPCType::Cat, 3, 0.f, 4.f, 9.f);
  cat.StartSpawnChanse = 0.2f;
  cat.EndSpawnChanse = 0.4f;
  // Another type comes first and a second cat last, so a spawner that ignored the type would fail,
  // and so would one that let later entries win.
  Level().NPCS = {Entry(NPCType::Bum, 7), cat, Entry(NPCType::Cat, 99)};
  Spawner* spawner = MakeSpawner(NPCType::Cat);

  EXPECT_FALSE(spawner->IsSpawn());
  EXPECT_EQ(spawner->_maxCount, 3);
  EXPECT_FLOAT_EQ(spawner->_minTime, 4.f);
  EXPECT_FLOAT_EQ(spawner->_maxTime, 9.f);
  EXPECT_FLOAT_EQ(spawner->_startChanse, 0.2f);
  EXPECT_FLOAT_EQ(spawner->_endChanse, 0.4f);
  EXPECT_EQ(spawner->Type(), NPCType::Cat);
}

TEST_F(SpawnerTest, WithoutLevelEntryTheVisitorNeverComes) {
  Level().NPCS = {Entry(NPCType::Bum, 7)};
  ApplyConfig();
  // The spawner is built by hand and not with MakeSpawner, since _maxCount has to be set before
  // the first frame.
  auto* spawner = engine::GameObject::Create("Cat")->AddComponent<Spawner>();
  spawner->_type = NPCType::Cat;
  spawner->_maxCount = 5;  // the scene's value gives way to the level's absence of cats
  Step();
  EXPECT_TRUE(spawner->IsSpawn());
  EXPECT_EQ(spawner->_maxCount, 0);
  // Lifting the hold-off shows that the cap of 0 refuses by itself.
  spawner->IsSpawn(false);
  IMoodChanger* mood = nullptr;
  EXPECT_FALSE(spawner->Spawn(mood));
  EXPECT_EQ(spawner->_count, 0);
}

TEST_F(SpawnerTest, SpawnCountsAppearancesUpToTheCap) {
  Level().NPCS = {Entry(NPCType::Bum, 2)};
  Spawner* spawner = MakeSpawner(NPCType::Bum);
  AnyMood stale;
  // A pointer left from an earlier try must not survive, or this spawner would seem to have
  // brought a visitor.
  IMoodChanger* mood = &stale;  // cleared by every try
  EXPECT_TRUE(spawner->Spawn(mood));
  EXPECT_EQ(mood, nullptr);
  EXPECT_TRUE(spawner->Spawn(mood));
  EXPECT_FALSE(spawner->Spawn(mood));
  // The third try was refused by the cap and did not raise the count.
  EXPECT_EQ(spawner->_count, 2);
}

TEST_F(SpawnerTest, HoldingOffRefusesWithoutCounting) {
  Level().NPCS = {Entry(NPCType::Bum, 5)};
  Spawner* spawner = MakeSpawner(NPCType::Bum);
  spawner->IsSpawn(true);
  IMoodChanger* mood = nullptr;
  EXPECT_FALSE(spawner->Spawn(mood));
  EXPECT_EQ(spawner->_count, 0);
}

TEST_F(SpawnerTest, OnlyTheSpiderRollsItsChance) {
  struct Case {
    NPCType type;
    float chance;
    int expected;  // appearances out of 20 tries
  };
  for (const Case& c : {Case{NPCType::Spider, 0.f, 0}, Case{NPCType::Spider, 1.f, 20},
                        Case{NPCType::Bum, 0.f, 20}, Case{NPCType::Cat, 0.f, 20}}) {
    // A cap of 100 stays clear of the 20 tries, so the chance alone decides the outcome.
    Level().NPCS = {Entry(c.type, 100, c.chance)};
    Spawner* spawner = MakeSpawner(c.type);
    IMoodChanger* mood = nullptr;
    for (int i = 0; i < 20; ++i) spawner->Spawn(mood);
    EXPECT_EQ(spawner->_count, c.expected) << EnumName(c.type) << " chance " << c.chance;
    engine::Destroy(spawner->gameObject());
  }
}

TEST_F(SpawnerTest, SpiderChanceIsAFreshDrawEachTry) {
  Level().NPCS = {Entry(NPCType::Spider, 10000, 0.f)};
  Spawner* spawner = MakeSpawner(NPCType::Spider);
  // The bounds are set after the first frame, which would otherwise overwrite them with the
  // level's values.
  spawner->_startChanse = 0.f;
  spawner->_endChanse = 1.f;  // a draw below a uniform draw: one time in two
  engine::Random::Seed(7);
  IMoodChanger* mood = nullptr;
  for (int i = 0; i < 4000; ++i) spawner->Spawn(mood);
  // 4000 tries at one in two have a standard deviation of about 32, so 150 is more than four times
  // that. The seed makes the run repeatable.
  EXPECT_NEAR(spawner->_count, 2000, 150);
}

TEST_F(SpawnerTest, ChancseIsDrawnInItsBounds) {
  Spawner* spawner = MakeSpawner(NPCType::Bum);
  spawner->_startChanse = 0.25f;
  spawner->_endChanse = 0.5f;
  float low = 1.f, high = 0.f;
  for (int i = 0; i < 500; ++i) {
    const float chance = spawner->Chancse();
    low = std::min(low, chance);
    high = std::max(high, chance);
  }
  EXPECT_GE(low, 0.25f);
  EXPECT_LE(high, 0.5f);
  // The last two checks make sure that the draws spread towards both bounds; a constant 0.3 would
  // pass the first two.
  EXPECT_LT(low, 0.27f);
  EXPECT_GT(high, 0.48f);
}

TEST_F(SpawnerTest, BirdIsHeldOffFromTheStartOfTheDay) {
  // Equal minimum and maximum times fix the hold-off at 2 s, which the checks at about 1.8 s and
  // 2.1 s enclose. The bum has the same times, so only the type makes the difference.
  Level().NPCS = {Entry(NPCType::Bird, 5, 1.f, 2.f, 2.f), Entry(NPCType::Bum, 5, 1.f, 2.f, 2.f)};
  Spawner* bird = MakeSpawner(NPCType::Bird, "Bird");
  Spawner* bum = MakeSpawner(NPCType::Bum, "Bum");
  EXPECT_TRUE(bird->IsSpawn());
  EXPECT_FALSE(bum->IsSpawn());
  StepSeconds(1.8f);
  EXPECT_TRUE(bird->IsSpawn());
  StepSeconds(0.3f);
  EXPECT_FALSE(bird->IsSpawn());
}

TEST_F(SpawnerTest, RespawnHoldsOffForADrawnTime) {
  Spawner* spawner = MakeSpawner(NPCType::Bum);
  spawner->_minTime = 1.f;
  spawner->_maxTime = 1.5f;
  spawner->StartRoutine(spawner->Respawn());
  EXPECT_TRUE(spawner->IsSpawn());
  // 0.95 s is below the shortest draw of 1 s, and the later total of 1.55 s is above the longest
  // of 1.5 s, so the checks hold whatever is drawn.
  StepSeconds(0.95f);
  EXPECT_TRUE(spawner->IsSpawn());
  StepSeconds(0.6f);
  EXPECT_FALSE(spawner->IsSpawn());
}

// --- NPCSpawner ------------------------------------------------------------------------------

TEST_F(SpawnerTest, NpcSpawnerPlacesOneVisitorAtItsTarget) {
  Level().NPCS = {Entry(NPCType::Bum, 5, 0.5f)};
  auto* spawner = MakeSpawner<NPCSpawner>(NPCType::Bum);
  spawner->_mobTemplate = VisitorTemplate();
  auto* spot = engine::GameObject::Create("Spot");
  spawner->_target = spot;

  EXPECT_FLOAT_EQ(spawner->Chancse(), 0.5f);
  IMoodChanger* mood = nullptr;
  ASSERT_TRUE(spawner->Spawn(mood));
  ASSERT_EQ(spot->childCount(), 1);
  auto* visitor = spot->GetChild(0)->GetComponent<SpawnerTestVisitor>();
  ASSERT_NE(visitor, nullptr);
  // The interface is the visitor's second base, so its address can differ from the component's;
  // the cast compares like with like.
  EXPECT_EQ(mood, static_cast<IMoodChanger*>(visitor));
  EXPECT_EQ(spawner->_mob.get(), spot->GetChild(0));

  // While the visitor is there the spawner is not offered and refuses (the try still counts).
  EXPECT_FLOAT_EQ(spawner->Chancse(), 0.f);
  EXPECT_FALSE(spawner->Spawn(mood));
  EXPECT_EQ(mood, nullptr);
  EXPECT_EQ(spot->childCount(), 1);
  EXPECT_EQ(spawner->_count, 2);

  engine::Destroy(spawner->_mob);
  // A frame passes so that the visitor is gone before the spawner is asked again.
  Step();
  EXPECT_FLOAT_EQ(spawner->Chancse(), 0.5f);
  EXPECT_TRUE(spawner->Spawn(mood));
  EXPECT_NE(mood, nullptr);
}

TEST_F(SpawnerTest, NpcSpawnerWithoutTemplateRefuses) {
  Level().NPCS = {Entry(NPCType::Cat, 5)};
  auto* spawner = MakeSpawner<NPCSpawner>(NPCType::Cat, "CatSpawner");
  IMoodChanger* mood = nullptr;
  EXPECT_FALSE(spawner->Spawn(mood));
  EXPECT_EQ(mood, nullptr);
  EXPECT_TRUE(log.Contains("NPCSpawner CatSpawner has no visitor template."));
}

// --- VIPSpawner ------------------------------------------------------------------------------

TEST_F(SpawnerTest, VipSpawnerIsTheSceneSingleInstance) {
  EXPECT_EQ(VIPSpawner::Instate(), nullptr);
  Level().VIPSpawn.StartSpawnChanse = 0.1f;
  Level().VIPSpawn.EndSpawnChanse = 0.3f;
  Level().VIPSpawn.MaxCount = 4;
  Level().VIPSpawn.MoodChange = 1.5f;
  auto* first = MakeSpawner<VIPSpawner>(NPCType::VIP, "VIP");
  EXPECT_EQ(VIPSpawner::Instate(), first);
  EXPECT_FALSE(first->IsSpawn());
  EXPECT_EQ(first->_maxCount, 4);
  EXPECT_FLOAT_EQ(first->_startChanse, 0.1f);
  EXPECT_FLOAT_EQ(first->_endChanse, 0.3f);
  EXPECT_FLOAT_EQ(first->VIPConfig().MoodChange, 1.5f);
  EXPECT_EQ(first->Type(), NPCType::VIP);

  // The object is held through a Ref because the second spawner removes its whole object, and the
  // Ref then compares equal to null.
  engine::Ref<engine::GameObject> second = engine::GameObject::Create("VIP2");
  second->AddComponent<VIPSpawner>();
  Step();
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(VIPSpawner::Instate(), first);

  // The instance must be cleared along with its owner, so that Instate does not hand out a
  // destroyed spawner.
  engine::Destroy(first->gameObject());
  Step();
  EXPECT_EQ(VIPSpawner::Instate(), nullptr);
}

TEST_F(SpawnerTest, VipSpawnerWithoutLevelEntryStillOffersItsChance) {
  // The VIP is read from VIPSpawn, not from NPCS: no NPCS entry does not hold it off.
  Level().NPCS.clear();
  Level().VIPSpawn.StartSpawnChanse = 0.4f;
  Level().VIPSpawn.EndSpawnChanse = 0.4f;
  auto* vip = MakeSpawner<VIPSpawner>(NPCType::VIP);
  // A cat without a level entry starts held off with a cap of 0; the VIP must not follow that
  // rule.
  EXPECT_FALSE(vip->IsSpawn());
  EXPECT_FLOAT_EQ(vip->Chancse(), 0.4f);
}

}  // namespace

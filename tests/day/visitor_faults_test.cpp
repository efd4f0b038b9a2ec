// What the visitors do with faulty data, and on a lesson day: a level entry that lacks what a
// visitor needs, a template without a part it cannot do without, a bird spawner without its
// perch, a spider whose station goes away. Each is one clear line; the visitor does not come or
// leaves at once, the patience scaler is as it was, and the day goes on.
#include <functional>
#include <string>
#include <vector>

#include "day/visitor_fixture.h"

namespace {

class VisitorFaultTest : public VisitorTest {
 protected:
  std::vector<std::string> Errors() const { return log.Texts(engine::LogLevel::Error); }

  // A spawner of `S` made the way a scene makes one (fields first, then its first frame).
  template <class S>
  S* SpawnerWith(const char* name, NPCType type, const std::function<void(S&)>& fill) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    S* spawner = go->AddComponent<S>();
    spawner->_type = type;
    fill(*spawner);
    go->SetActive(true);
    Step();
    return spawner;
  }
};

TEST_F(VisitorFaultTest, AVisitorWhoseLevelEntryLacksAValueLeavesAtOnceWithOneLine) {
  struct Case {
    std::string what;
    NPCType type;
    std::function<void(ConfigLevelNPC&)> spoil;
    std::function<engine::Component*()> bring;
    std::string line;
  };
  engine::GameObject* plate = Station(0.f);
  FoodOn(plate, bun);
  const std::vector<Case> cases = {
      {"a bum with no MoodChange", NPCType::Bum, [](ConfigLevelNPC& e) { e.MoodChange = 0.f; },
       [this] { return static_cast<engine::Component*>(BringBum()); },
       "Bum(Clone): the level's NPCS entry of type Bum has MoodChange 0 (it must be above 0); "
       "the bum leaves."},
      {"a cat with no stay", NPCType::Cat,
       [](ConfigLevelNPC& e) { e.StartLeftTime = e.EndLeftTime = 0.f; },
       [this] { return static_cast<engine::Component*>(BringCat()); },
       "Cat(Clone): the level's NPCS entry of type Cat has no stay (StartLeftTime, EndLeftTime); "
       "the cat leaves."},
      {"a bird whose stay ends before it begins", NPCType::Bird,
       [](ConfigLevelNPC& e) {
         e.StartLeftTime = 5.f;
         e.EndLeftTime = 2.f;
       },
       [this] { return static_cast<engine::Component*>(BringBird()); },
       "Bird(Clone): the level's NPCS entry of type Bird has no stay (StartLeftTime, EndLeftTime); "
       "the bird leaves."},
      {"a spider with a negative MoodChange", NPCType::Spider,
       [](ConfigLevelNPC& e) { e.MoodChange = -0.5f; },
       [this, plate] { return static_cast<engine::Component*>(BringSpider(plate, 0)); },
       "Spider(Clone): the level's NPCS entry of type Spider has MoodChange -0.5 (it must be above "
       "0); the spider leaves."},
      {"a cat whose entry went from the level", NPCType::Cat,
       [](ConfigLevelNPC& e) { e.Type = NPCType::Client; },
       [this] { return static_cast<engine::Component*>(BringCat()); },
       "Cat(Clone): the level has no NPCS entry of type Cat; the cat leaves."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<ConfigLevelNPC> good = Level().NPCS;
    c.spoil(EntryOf(c.type));
    ApplyConfig();
    log.Clear();
    engine::Component* visitor = c.bring();
    ASSERT_NE(visitor, nullptr);
    engine::Ref<engine::GameObject> gone = visitor->gameObject();
    Step(2);
    EXPECT_FALSE(gone);
    EXPECT_THAT(Errors(), ::testing::ElementsAre(c.line));
    EXPECT_EQ(Scaler(), std::vector<float>(3, 1.f));
    for (auto* stand : stands) EXPECT_EQ(stand->childCount(), 0);

    // The day goes on: with its entry mended the same visitor comes and stays.
    Level().NPCS = good;
    ApplyConfig();
    Step();
    engine::Component* next = c.bring();
    ASSERT_NE(next, nullptr);
    Step(2);
    EXPECT_TRUE(next->gameObject()) << "comes as it should";
    engine::Destroy(next->gameObject());
    Step(2);
  }
}

TEST_F(VisitorFaultTest, ASpawnerWhoseTemplateLacksAPartSaysSoOnceAndSendsNobody) {
  Bum* mute = engine::Instantiate(bumTemplate, templates);
  mute->_anim = nullptr;
  CatClient* silent = engine::Instantiate(catTemplate, templates);
  silent->_buble = nullptr;
  BlueBird* stiff = engine::Instantiate(birdTemplate, templates);
  stiff->_anim = nullptr;
  engine::GameObject* ghost = engine::GameObject::Create("Ghost Spider", templates);
  Spider* untouchable = ghost->AddComponent<Spider>();
  log.Clear();

  struct Case {
    std::string what;
    std::function<Spawner*()> make;
    std::string line;
  };
  engine::GameObject* plate = Station(0.f);
  const std::vector<Case> cases = {
      {"a bum without his animator",
       [&] {
         return SpawnerWith<NPCSpawner>("Mute Bum Spawner", NPCType::Bum, [&](NPCSpawner& s) {
           s._mobTemplate = mute->gameObject();
           s._target = stands[0];
         });
       },
       "Mute Bum Spawner: the visitor template Bum(Clone) has no _anim; the bum does not come today."},
      {"a cat without its bubble",
       [&] {
         return SpawnerWith<NPCSpawner>("Quiet Cat Spawner", NPCType::Cat, [&](NPCSpawner& s) {
           s._mobTemplate = silent->gameObject();
           s._target = stands[0];
         });
       },
       "Quiet Cat Spawner: the visitor template Cat(Clone) has no _buble; the cat does not come today."},
      {"a bird without its animator",
       [&] {
         return SpawnerWith<BirdSpawner>("Stiff Bird Spawner", NPCType::Bird, [&](BirdSpawner& s) {
           s._blueBird = stiff;
           s._blueBirdPosition = perch;
         });
       },
       "Stiff Bird Spawner: a bird template without _anim; the bird does not come today."},
      {"a bird spawner without its perch",
       [&] {
         return SpawnerWith<BirdSpawner>("Homeless Bird Spawner", NPCType::Bird,
                                         [&](BirdSpawner& s) { s._blueBird = birdTemplate; });
       },
       "Homeless Bird Spawner: no perch (_blueBirdPosition); the bird does not come today."},
      {"a spider without the collider a tap needs",
       [&] {
         return SpawnerWith<SpiderSpawner>("Ghost Spider Spawner", NPCType::Spider, [&](SpiderSpawner& s) {
           s._spider = untouchable;
           s._target = plate;
         });
       },
       "Ghost Spider Spawner: a spider template without BoxCollider2D; the spider does not come today."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.Clear();
    Spawner* spawner = c.make();
    EXPECT_THAT(Errors(), ::testing::ElementsAre(c.line));
    for (int attempt = 0; attempt < 3; ++attempt) {
      StepSeconds(1.f);
      EXPECT_FALSE(generator->TrySpawn(spawner));
    }
    EXPECT_EQ(spawner->_count, 0);
    EXPECT_EQ(Errors().size(), 1u) << "said once";
    for (auto* stand : stands) EXPECT_EQ(stand->childCount(), 0);
  }
  EXPECT_EQ(Scaler(), std::vector<float>(3, 1.f));
}

TEST_F(VisitorFaultTest, ASpiderWhoseStationGoesAwayWhileItHangsLeaves) {
  engine::GameObject* plate = Station(0.f, "Plate");
  FoodOn(plate, bun);
  Spider* spider = BringSpider(plate, 0);
  WaitFor(*spider, Spider::State::Wait);
  Step();
  ASSERT_EQ(Scaler()[0], 0.5f);
  engine::Ref<engine::GameObject> gone = spider->gameObject();
  engine::Destroy(plate);
  StepSeconds(3.5f);
  EXPECT_FALSE(gone);
  EXPECT_THAT(Errors(), ::testing::ElementsAre("Spider: its station is gone; it leaves."));
  EXPECT_EQ(Scaler(), std::vector<float>(3, 1.f));
}

// While a lesson runs the day is the lesson's: no spider spoils the food it shows. Once it has
// ended the day is an ordinary one and the spider may come.
TEST_F(VisitorFaultTest, NoSpiderComesWhileALessonRuns) {
  engine::GameObject* plate = Station(0.f);
  FoodOn(plate, bun);
  IngameProcessController::DayType(DayType::Tutorial);
  EXPECT_EQ(BringSpider(plate, 0), nullptr);
  EXPECT_EQ(spiderSpawner->_count, 0) << "not even counted";
  IngameProcessController::DayType(DayType::Common);
  EXPECT_NE(BringSpider(plate, 0), nullptr);
}

// On a lesson day the customers do not lose patience at all, so a visitor there changes nothing
// for them, and its effect is still taken back when it leaves.
TEST_F(VisitorFaultTest, ABumOnALessonDayLeavesTheLessonsCustomerAsPatientAsBefore) {
  IngameProcessController::DayType(DayType::Tutorial);
  Hero* pupil = Seated(-3.f, false, 1);
  Bum* bum = BringBum(1);
  WaitFor(*bum, Bum::State::Wait);
  Step();
  const float patience = pupil->_timeWait;
  StepSeconds(5.f);
  EXPECT_FLOAT_EQ(pupil->_timeWait, patience);
  ASSERT_TRUE(bum->TryTake(Offered(coffee, *bum)));
  Step(2);
  EXPECT_EQ(Scaler(), std::vector<float>(3, 1.f));
}

}  // namespace

// Animation events and activation tracks: each fires once when its time is passed.
#include <gmock/gmock.h>

#include "anim_fixture.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

using anim_test::Swatch;
using engine::GameObject;
using ::testing::ElementsAre;

namespace {

// Runs small controllers on a stage with a bell and a light and checks which events fire, how
// often and in which frame. Event paths are relative to the animated object, so the light, a child
// of the bell, is reached as "Bell/Light". The bell's Swatch counts rings and collects notes,
// which makes repeated or skipped events visible. Each Step is a frame of 1/60 s.
class EventTest : public anim_test::AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    stage = GameObject::Create("Stage");
    bell = GameObject::Create("Bell", stage)->AddComponent<Swatch>();
    light = GameObject::Create("Light", bell->gameObject());
  }
  GameObject* stage = nullptr;
  Swatch* bell = nullptr;
  GameObject* light = nullptr;
};

TEST_F(EventTest, EventsFireOnceWhenTheirTimeIsPassed) {
  Controller("Ring", R"({"states": [{"name": "Ring", "duration": 1,
      "tracks": [{"path": "Bell/Light", "property": "active", "time": 1, "value": false}],
      "events": [{"path": "Bell", "call": "Ring"},
                 {"time": 0.5, "path": "Bell", "call": "Note", "argument": "half"},
                 {"time": 1, "path": "Bell", "call": "Note", "argument": "end"}]}]})");
  Animate("Ring", stage);
  Step();
  EXPECT_EQ(bell->rings, 1);  // time 0: on entering
  EXPECT_TRUE(bell->notes.empty());
  // Together with the first frame this makes 30 frames, or 0.5 s, so the event fires in the frame
  // that reaches its time.
  Step(29);
  EXPECT_THAT(bell->notes, ElementsAre("half"));
  EXPECT_TRUE(light->activeSelf());
  // Two seconds in all, twice the state's length: events placed exactly at its end still fire, and
  // nothing repeats while a state without a loop stays at its end.
  Step(90);
  EXPECT_EQ(bell->rings, 1);
  EXPECT_THAT(bell->notes, ElementsAre("half", "end"));
  EXPECT_FALSE(light->activeSelf());
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), ElementsAre());
}

TEST_F(EventTest, ALoopingStateFiresItsEventsOncePerCycle) {
  Controller("Tick", R"({"states": [{"name": "Tick", "duration": 0.5, "loop": true,
      "events": [{"path": "Bell", "call": "Ring"},
                 {"time": 0.25, "path": "Bell", "call": "Note", "argument": "tick"}]}]})");
  Animate("Tick", stage);
  Step(66);  // 1.1 s: cycles begin at 0, 0.5 and 1.0; their middles at 0.25 and 0.75
  EXPECT_EQ(bell->rings, 3);
  EXPECT_EQ(bell->notes.size(), 2u);
}

TEST_F(EventTest, PlayEntersTheStateAgainAndItsEntryEventsFireAgain) {
  Controller("Ring", R"({"states": [{"name": "Ring", "duration": 1,
      "events": [{"path": "Bell", "call": "Ring"}]}, {"name": "Other"}]})");
  engine::Animator* animator = Animate("Ring", stage);
  Step(10);
  animator->Play("Ring");
  EXPECT_EQ(bell->rings, 1);  // takes effect in the next animation phase
  Step();
  EXPECT_EQ(bell->rings, 2);
  // Entering the state and advancing it by one frame happen in the same phase, so the time is
  // already 1/60 s and not 0.
  EXPECT_NEAR(animator->StateTime(), 1.f / 60.f, 1e-5f);
}

// Game code may switch its animator from an event.
class Jumper : public engine::Component {
 public:
  // Called by the animator while it is still working through the events of state A, on the same
  // object that carries the animator.
  void Jump() { GetComponent<engine::Animator>()->Play("B"); }
};
// Registers the method under the name that controller files use in "call"; events find steps by
// this name.
ENGINE_COMPONENT(Jumper) { type.Step("Jump", &Jumper::Jump); }

TEST_F(EventTest, AnEventThatSwitchesTheStateEndsTheFramesWorkOfTheOldOne) {
  Controller("Jump", R"({"states": [
      {"name": "A", "duration": 1,
       "events": [{"call": "Jump"}, {"path": "Bell", "call": "Ring"}],
       "tracks": [{"property": "localPosition", "from": [5, 5], "to": [5, 5]}]},
      {"name": "B", "duration": 1,
       "tracks": [{"property": "localPosition", "from": [1, 1], "to": [2, 2]}]}]})");
  stage->AddComponent<Jumper>();
  engine::Animator* animator = Animate("Jump", stage);
  Step();
  EXPECT_EQ(animator->CurrentState(), "B");
  EXPECT_EQ(bell->rings, 0);  // A's later event and its track did not run
  // A would have put x at 5 and B starts from 1, so 0 shows that neither track wrote in the frame
  // of the switch.
  EXPECT_FLOAT_EQ(stage->localPosition().x, 0.f);
  Step(30);
  // B begins to advance in the following frame: 30 frames are 0.5 s of its 1 s, halfway from 1 to
  // 2.
  EXPECT_NEAR(stage->localPosition().x, 1.5f, 1e-4f);
}

TEST_F(EventTest, EventMistakesAreOneErrorLineEachAndTheOthersStillFire) {
  // Five faulty events, each wrong in its own way, stand ahead of one good one. None gives a time,
  // so all six are due at once when the state is entered.
  Controller("Bad", R"({"states": [{"name": "S", "duration": 1, "events": [
      {"path": "Bell", "call": "Chime"},
      {"path": "Bell", "call": "Note", "argument": 3},
      {"path": "Bell", "call": "Ring", "component": "Camera"},
      {"path": "Bel", "call": "Ring"},
      {"path": "Bell/Light", "call": "SetActive", "argument": "no"},
      {"path": "Bell", "call": "Ring"}]}]})");
  Animate("Bad", stage);
  Step(5);
  const std::string where = "Animator on '/Stage' (animations/Bad.json): state 'S': ";
  EXPECT_THAT(log.Texts(engine::LogLevel::Error),
              ElementsAre(where + "events[0]: 'Bell' has no component with a step 'Chime'",
                          where + "events[1]: step 'Note': expected a string, got an integer",
                          where + "events[2]: 'Bell' has no Camera with a step 'Ring'",
                          where + "events[3]: no object 'Bel' below '/Stage'",
                          where + "events[4]: SetActive takes true or false"));
  // The good event comes last, so this single ring shows that the five failures before it did not
  // stop the list. The ring meant for a Camera is not passed on to the Swatch either.
  EXPECT_EQ(bell->rings, 1);
  EXPECT_TRUE(bell->notes.empty());
  EXPECT_TRUE(light->activeSelf());
}

}  // namespace

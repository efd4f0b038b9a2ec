// Effects, ambiences, the global switch and the paused volume.
#include <gtest/gtest.h>

#include "audio/AudioController.h"
#include "audio_fixture.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Time.h"
#include "platform/audio/AudioListener.h"

namespace audio_test {
namespace {

using engine::AudioClipPtr;
using engine::AudioListener;
using engine::AudioSource;
using engine::LogLevel;
using engine::Ref;

// Covers the controller's short effects, its looping ambiences and the global volume. Effects and
// ambiences get a source of their own on the carrier object, after the music source, so the tests
// count those sources to see what has begun and what has been cleared away. The switch and the
// pause work on the listener's volume instead and leave the sources playing. Time is stepped by
// hand, and removed sources disappear during a step.
class SoundTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    AudioController::Init();
  }
  // Every source on the carrier but the music.
  std::vector<AudioSource*> Sources() const {
    // Init must have run, because the instance is null before it and the first source is taken to
    // be the music. The result is a snapshot: a source in it may be destroyed by a later step, so
    // the tests fetch it again.
    auto all = AudioController::Instate()->gameObject()->GetComponents<AudioSource>();
    all.erase(all.begin());
    return all;
  }
};

TEST_F(SoundTest, EachEffectHasItsOwnSourceForExactlyItsLength) {
  const auto coins = Clip("coins", 0.5f);
  AudioController::PlaySound(coins, 1.5f);
  // The first effect runs from 0 to 0.5 s and the second from 0.25 to 0.75 s. One is left at 0.55
  // s and none at 0.8 s.
  StepSeconds(0.25f);
  AudioController::PlaySound(coins, 0.5f);
  auto sources = Sources();
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_FLOAT_EQ(sources[0]->volume, 1.5f) << "an effect's volume is not clamped";
  EXPECT_TRUE(sources[0]->isPlaying() && sources[1]->isPlaying()) << "effects overlap";
  EXPECT_FALSE(sources[0]->loop);

  StepSeconds(0.3f);
  EXPECT_EQ(Sources().size(), 1u) << "the first effect's source went when its clip ended";
  StepSeconds(0.25f);
  EXPECT_TRUE(Sources().empty());
}

TEST_F(SoundTest, ANullEffectIsAWarningAndPlaysNothing) {
  AudioController::PlaySound(nullptr, 1.f);
  EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"Try play null sound."});
  EXPECT_TRUE(Sources().empty());
}

TEST_F(SoundTest, AMissingClipIsOneErrorAndTheGameGoesOnSilently) {
  for (int i = 0; i < 3; ++i) {
    // The missing clip is logged on the first Load only, while the null it returns brings a
    // warning on each of the three calls.
    AudioController::PlaySound(engine::AudioClip::Load("applause"), 1.f);
    Step();
  }
  const auto errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"applause\""), std::string::npos);
  EXPECT_EQ(log.Count("Try play null sound."), 3);
  EXPECT_TRUE(Sources().empty());
  EXPECT_TRUE(output->played.empty());
}

TEST_F(SoundTest, AmbiencesLoopOnePerClip) {
  const auto room = Clip("room", 1.f);
  const auto rain = Clip("rain", 1.f);
  AudioController::PlayAmbient(room, 0.6f);
  // The clip is the key. A second start of a running ambience changes nothing, not even the
  // volume.
  AudioController::PlayAmbient(room, 0.2f);
  AudioController::PlayAmbient(rain, 1.7f);
  auto sources = Sources();
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_FLOAT_EQ(sources[0]->volume, 0.6f) << "the second start kept the first source and volume";
  EXPECT_FLOAT_EQ(sources[1]->volume, 1.f) << "ambience volumes are clamped";
  // Three seconds are three lengths of the clips, so both can only be playing because they loop.
  StepSeconds(3.f);
  EXPECT_TRUE(sources[0]->isPlaying() && sources[1]->isPlaying());

  // A Ref turns null when its component is destroyed, so it can be tested after the step. The raw
  // pointer in the vector could not.
  Ref<AudioSource> roomSource = sources[0];
  AudioController::StopAmbient(room);
  // Stopping an ambience twice, or one that was never started, has no effect on the others: rain
  // is still there below.
  AudioController::StopAmbient(room);
  AudioController::StopAmbient(Clip("wind", 1.f));
  Step();
  EXPECT_EQ(roomSource, nullptr);
  ASSERT_EQ(Sources().size(), 1u);
  EXPECT_EQ(Sources()[0]->clip, rain);

  AudioController::PlayAmbient(room, 0.3f);
  EXPECT_EQ(Sources().size(), 2u) << "a stopped ambience can start again";
}

TEST_F(SoundTest, OffSoundsFadesEffectsOverOneRealSecondWhileFrozen) {
  const auto long_ = Clip("fanfare", 3.f);
  // The ambience is started first, so index 0 below is the ambience and indexes 1 and 2 are the
  // effects.
  AudioController::PlayAmbient(Clip("room", 1.f), 0.6f);
  AudioController::PlaySound(long_, 0.8f);
  AudioController::PlaySound(long_, 0.4f);
  engine::Time::timeScale(0.f);
  AudioController::Instate()->OffSounds();

  // Each effect fades in a straight line from its own volume: halfway through the second 0.8 has
  // become 0.4 and 0.4 has become 0.2. The tolerance allows for the size of a frame.
  StepSeconds(0.5f);
  auto sources = Sources();
  ASSERT_EQ(sources.size(), 3u);
  EXPECT_NEAR(sources[1]->volume, 0.4f, 0.02f);
  EXPECT_NEAR(sources[2]->volume, 0.2f, 0.01f);
  StepSeconds(0.5f);
  EXPECT_NEAR(sources[1]->volume, 0.f, 1e-4f);
  // One more frame carries the fade past its end, where the volume is exactly zero and not merely
  // near it.
  Step();
  EXPECT_FLOAT_EQ(sources[1]->volume, 0.f);
  EXPECT_FLOAT_EQ(sources[2]->volume, 0.f);
  EXPECT_TRUE(sources[1]->isPlaying()) << "faded, not stopped: it goes when its clip ends";
  EXPECT_FLOAT_EQ(sources[0]->volume, 0.6f) << "ambiences are not effects";
  // This takes the total past 3 s, the length of the effects, so both of their sources are gone
  // and the ambience remains.
  StepSeconds(2.1f);
  EXPECT_EQ(Sources().size(), 1u);
}

TEST_F(SoundTest, TheSwitchAndThePauseSetTheListenerVolume) {
  struct Move {
    const char* action;
    float volume;
    bool pause;
  };
  // The rows run in order on one controller, so each depends on those before it. Pausing twice
  // gives 0.5, not 0.25. Switching on during a pause gives full volume while Pause() stays true.
  // With the sound off Pause() reads true even without a pause, and one requested then is not
  // kept: after the last "on" it reads false.
  const std::vector<Move> steps = {
      {"pause", 0.5f, true},     {"off", 0.f, true},    {"on", 1.f, true},
      {"resume", 1.f, false},    {"pause", 0.5f, true}, {"pause", 0.5f, true},
      {"resume", 1.f, false},    {"off", 0.f, true},    {"pause", 0.f, true},
      {"on", 1.f, false},
  };
  for (const Move& step : steps) {
    const std::string action = step.action;
    if (action == "pause") AudioController::Pause(true);
    if (action == "resume") AudioController::Pause(false);
    if (action == "on") AudioController::setSoundOn(true);
    if (action == "off") AudioController::setSoundOn(false);
    EXPECT_FLOAT_EQ(AudioListener::volume(), step.volume) << "after " << action;
    EXPECT_EQ(AudioController::Pause(), step.pause) << "after " << action;
    // A paused game at half volume still counts as having its sound on.
    EXPECT_EQ(AudioController::isSoundOn(), AudioListener::volume() > 0.f);
  }
  EXPECT_FLOAT_EQ(output->master, 1.f);
}

TEST_F(SoundTest, MutingStopsNothing) {
  AudioController::PlayMusic(Clip("theme", 5.f));
  AudioController::PlayAmbient(Clip("room", 5.f), 1.f);
  AudioController::PlaySound(Clip("pop", 5.f), 1.f);
  AudioController::setSoundOn(false);
  StepSeconds(1.f);
  EXPECT_FLOAT_EQ(output->master, 0.f);
  // The loop covers the music, the ambience and the effect together. Their clips last 5 s, so none
  // could have ended by itself after one second.
  for (AudioSource* source : AudioController::Instate()->gameObject()->GetComponents<AudioSource>())
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SoundTest, BeforeInitNothingPlaysAndOneWarningSaysWhy) {
  // Reset undoes the Init made in SetUp. The root is set again so that Clip can still find its
  // file.
  engine::Reset();
  engine::Resources::SetRoot(Root());
  const auto pop = Clip("pop", 1.f);
  AudioController::PlaySound(pop, 1.f);
  AudioController::PlayAmbient(pop, 1.f);
  AudioController::PlayMusic(pop);
  EXPECT_EQ(AudioController::Instate(), nullptr);
  // Three calls are refused but one warning is written, and it names the first of them.
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            std::vector<std::string>{"AudioController: Init has not run; PlaySound plays nothing"});
  EXPECT_TRUE(output->played.empty());
}

}  // namespace
}  // namespace audio_test

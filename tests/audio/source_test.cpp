// AudioSource on the headless output: real-time timing, one-shots, delayed destruction, and what
// reaches the output.
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace audio_test {
namespace {

using engine::AudioSource;
using engine::GameObject;
using engine::Ref;

// Checks a single AudioSource against the recording output, from Play and one-shots to stopping
// and delayed removal. The source decides when a sound starts and at what volume, and the output
// keeps a record of the starts and the current volume of each voice. Time is real time, so most
// tests step just short of a clip's end and then just past it. Volume changes and destruction take
// effect in a step, not in the statement that asks for them.
class AudioSourceTest : public AudioTest {
 protected:
  AudioSource* Source(const engine::AudioClipPtr& clip) {
    // The object's name matters to callers: one test finds it by "Speaker" and another expects it
    // in a log line.
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->clip = clip;
    return source;
  }
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOfRealTimeWhateverTheTimeScale) {
  // At normal, frozen and triple speed the half-second clip must be playing at 0.45 s and finished
  // at 0.55 s.
  for (float scale : {1.f, 0.f, 3.f}) {
    SCOPED_TRACE(scale);
    engine::Time::timeScale(scale);
    AudioSource* source = Source(Clip("sizzle", 0.5f));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.45f);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(source->isPlaying());
  }
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStopped) {
  AudioSource* source = Source(Clip("murmur", 0.25f));
  source->loop = true;
  source->Play();
  // Two seconds are eight lengths of the clip. The single recorded start below shows that the
  // output does the looping and the source does not play it again.
  StepSeconds(2.f);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  ASSERT_EQ(output->played.size(), 1u);
  EXPECT_TRUE(output->played[0].loop);
}

TEST_F(AudioSourceTest, PlayRestartsAndNeedsAClip) {
  AudioSource* source = Source(Clip("ding", 1.f));
  source->Play();
  StepSeconds(0.75f);
  source->Play();
  // By now 1.5 s have passed since the first Play, more than the clip's one second, but only 0.75
  // s since the second.
  StepSeconds(0.75f);
  EXPECT_TRUE(source->isPlaying()) << "the second Play started the clip again";

  source->clip = nullptr;
  EXPECT_FALSE(source->isPlaying()) << "taking the clip away stops it";
  // With no clip, Play does nothing and leaves no record, so the count stays at the two earlier
  // starts.
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(output->played.size(), 2u);
}

TEST_F(AudioSourceTest, OneShotsOverlapWithoutTouchingTheClip) {
  const auto music = Clip("music", 10.f);
  const auto pop = Clip("pop", 0.5f);
  AudioSource* source = Source(nullptr);
  // A one-shot's volume is the source's volume times its own scale: 0.8 by 0.5 gives 0.4, and the
  // default scale leaves 0.8.
  source->volume = 0.8f;
  source->PlayOneShot(pop, 0.5f);
  StepSeconds(0.25f);
  source->PlayOneShot(pop);
  EXPECT_EQ(source->clip, nullptr);
  ASSERT_EQ(output->played.size(), 2u);
  EXPECT_FLOAT_EQ(output->played[0].volume, 0.4f);
  EXPECT_FLOAT_EQ(output->played[1].volume, 0.8f);
  // The first one-shot ends at 0.5 s and the second, begun at 0.25 s, at 0.75 s. The source still
  // plays at 0.6 s and is silent at 0.8 s.
  StepSeconds(0.35f);
  EXPECT_TRUE(source->isPlaying()) << "the second one-shot still sounds";
  StepSeconds(0.2f);
  EXPECT_FALSE(source->isPlaying());

  source->clip = music;
  source->Play();
  source->PlayOneShot(pop);
  source->Stop();
  EXPECT_FALSE(source->isPlaying()) << "Stop ends the one-shots too";
}

TEST_F(AudioSourceTest, DestroyAfterPlayEndsTheComponentWhenTheClipHasPlayedOut) {
  engine::Time::timeScale(0.f);
  AudioSource* source = Source(Clip("coins", 0.5f));
  GameObject* speaker = source->gameObject();
  // The Ref becomes null with the component, while the raw source pointer must not be used after
  // that.
  Ref<AudioSource> ref = source;
  source->Play();
  source->DestroyAfterPlay();
  StepSeconds(0.45f);
  EXPECT_NE(ref, nullptr);
  StepSeconds(0.1f);
  EXPECT_EQ(ref, nullptr) << "real time counts, so a frozen game does not keep finished effects";
  EXPECT_EQ(GameObject::Find("Speaker"), speaker) << "only the component goes";

  Ref<AudioSource> silent = Source(nullptr);
  // With no clip there is nothing to wait for, so the component goes in the next step.
  silent->DestroyAfterPlay();
  Step();
  EXPECT_EQ(silent, nullptr);
}

TEST_F(AudioSourceTest, VolumeChangesReachTheOutputInTheAudioStep) {
  AudioSource* source = Source(Clip("hum", 5.f));
  source->volume = 1.5f;
  source->Play();
  source->PlayOneShot(Clip("pop", 5.f), 0.5f);
  ASSERT_EQ(output->volumes.size(), 2u);
  // The map is ordered by voice id, so this relies on ids rising with each start: the clip was
  // played first and the one-shot second.
  const engine::VoiceId clipVoice = output->volumes.begin()->first;
  const engine::VoiceId shotVoice = std::next(output->volumes.begin())->first;
  EXPECT_FLOAT_EQ(output->volumes[clipVoice], 1.5f) << "a source's volume is not clamped";

  source->volume = 0.2f;
  // The output keeps the old volume until the audio step. After it the clip has 0.2 and the
  // one-shot, at half scale, 0.1.
  EXPECT_FLOAT_EQ(output->volumes[clipVoice], 1.5f);
  Step();
  EXPECT_FLOAT_EQ(output->volumes[clipVoice], 0.2f);
  EXPECT_FLOAT_EQ(output->volumes[shotVoice], 0.1f);
}

TEST_F(AudioSourceTest, StopsWhenDisabledDeactivatedOrDestroyed) {
  const auto hum = Clip("hum", 5.f);
  AudioSource* disabled = Source(hum);
  AudioSource* deactivated = Source(hum);
  AudioSource* destroyed = Source(hum);
  for (AudioSource* s : {disabled, deactivated, destroyed}) s->Play();
  // The destroyed source can be checked only through this Ref once the step has run.
  Ref<AudioSource> gone = destroyed;

  disabled->Enabled(false);
  deactivated->gameObject()->SetActive(false);
  engine::Destroy(destroyed);
  Step();
  EXPECT_FALSE(disabled->isPlaying());
  EXPECT_FALSE(deactivated->isPlaying());
  EXPECT_EQ(gone, nullptr);
  // Asks the output as well, since a source could report silence while its voice went on sounding.
  for (const auto& [voice, volume] : output->volumes) EXPECT_FALSE(output->IsPlaying(voice));

  // A disabled source refuses to play and logs the reason, naming its object.
  disabled->Play();
  EXPECT_FALSE(disabled->isPlaying());
  EXPECT_TRUE(log.Contains("AudioSource on '/Speaker': cannot play while it is disabled"));
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheSceneWakes) {
  Clip("bell", 1.f);
  // The first source leaves playOnAwake out and so uses the default, which is to play. The second
  // turns it off and must leave no record.
  WriteFile("scenes/Hall.json", R"({"objects": [
      {"name": "Bell", "components": [{"type": "AudioSource", "clip": "bell", "volume": 0.3}]},
      {"name": "Quiet", "components": [{"type": "AudioSource", "clip": "bell", "playOnAwake": false}]}]})");
  engine::SceneManager::LoadScene("Hall");
  Step();
  EXPECT_TRUE(GameObject::Find("Bell")->GetComponent<AudioSource>()->isPlaying());
  EXPECT_FALSE(GameObject::Find("Quiet")->GetComponent<AudioSource>()->isPlaying());
  ASSERT_EQ(output->played.size(), 1u);
  EXPECT_FLOAT_EQ(output->played[0].volume, 0.3f);
}

TEST_F(AudioSourceTest, TheListenerVolumeIsTheOutputsMasterVolume) {
  engine::AudioListener::volume(0.5f);
  EXPECT_FLOAT_EQ(output->master, 0.5f);
  // The listener's volume is kept between 0 and 1: 4 becomes 1 and -1 becomes 0.
  engine::AudioListener::volume(4.f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.f);
  engine::AudioListener::volume(-1.f);
  EXPECT_FLOAT_EQ(output->master, 0.f);

  auto next = std::make_unique<RecordingOutput>();
  // The plain pointer has to be taken before the move, because Use takes over the object.
  RecordingOutput* installed = next.get();
  engine::AudioOutput::Use(std::move(next));
  EXPECT_FLOAT_EQ(installed->master, 0.f) << "a new output starts at the listener's volume";
  // The fixture's pointer must follow the new output, since the former one is no longer installed.
  output = installed;

  // Reset brings the listener back to full volume and passes that on to the output in use.
  engine::Reset();
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.f);
  EXPECT_FLOAT_EQ(output->master, 1.f);
}

}  // namespace
}  // namespace audio_test

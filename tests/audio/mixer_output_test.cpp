// The SDL2_mixer output on SDL's "dummy" driver, which mixes into nothing: no sound card needed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "audio_fixture.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/sdl/audio/MixerOutput.h"

namespace audio_test {
namespace {

using engine::kNoVoice;
using engine::LogLevel;
using engine::sdl::MixerOutput;

// Runs the real mixer without a sound device by selecting SDL's dummy driver before the mixer is
// opened. The tests play clips straight through the mixer and follow them by the voice ids it
// returns. An id belongs to one start, not to a channel, so it must stay dead after its channel is
// used again. The last test hands the mixer to the engine and plays through an AudioSource.
class MixerOutputTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    // SDL reads this variable when audio is opened, so it has to be set before Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    mixer = MixerOutput::Open();
    ASSERT_NE(mixer, nullptr) << log.Texts(LogLevel::Error).front();
  }
  void TearDown() override {
    // The mixer is closed before the variable is removed and before the base fixture cleans up.
    // After the test that gives the mixer away this pointer is null and the reset does nothing.
    mixer.reset();
    unsetenv("SDL_AUDIODRIVER");
    AudioTest::TearDown();
  }

  std::unique_ptr<MixerOutput> mixer;
};

TEST_F(MixerOutputTest, PlaysStopsAndLoopsClipsFromTheirFiles) {
  // Thirty seconds is far longer than the test, so a voice that is no longer playing was stopped
  // and did not run out.
  const auto hum = Clip("hum", 30.f);
  const engine::VoiceId once = mixer->Play(*hum, 0.7f, false);
  const engine::VoiceId looped = mixer->Play(*hum, 0.7f, true);
  ASSERT_NE(once, kNoVoice);
  ASSERT_NE(looped, kNoVoice);
  EXPECT_NE(once, looped);
  EXPECT_TRUE(mixer->IsPlaying(once));
  EXPECT_TRUE(mixer->IsPlaying(looped));
  mixer->Stop(once);
  EXPECT_FALSE(mixer->IsPlaying(once));
  EXPECT_TRUE(mixer->IsPlaying(looped));
  mixer->Stop(once);  // twice: ignored
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MixerOutputTest, ChannelsGrowSoEffectsNeverStealEachOther) {
  const auto pop = Clip("pop", 30.f);
  std::vector<engine::VoiceId> voices;
  // None of these voices is stopped, so forty must sound together. SDL_mixer starts with 8
  // channels, and the output has to add more instead of refusing or cutting off a voice.
  for (int i = 0; i < 40; ++i) voices.push_back(mixer->Play(*pop, 1.f, false));
  EXPECT_GE(mixer->ChannelCount(), 40);
  for (engine::VoiceId voice : voices) EXPECT_TRUE(mixer->IsPlaying(voice));
}

TEST_F(MixerOutputTest, AReusedChannelDoesNotReviveTheVoiceThatHadIt) {
  const auto pop = Clip("pop", 30.f);
  const engine::VoiceId first = mixer->Play(*pop, 1.f, false);
  // Stopping frees the channel, so the next Play can take it. The old id must not then report or
  // control the new sound.
  mixer->Stop(first);
  const engine::VoiceId second = mixer->Play(*pop, 1.f, false);
  EXPECT_TRUE(mixer->IsPlaying(second));
  EXPECT_FALSE(mixer->IsPlaying(first));
  mixer->SetVolume(first, 0.f);  // a voice that is gone changes nothing
  mixer->Stop(first);
  EXPECT_TRUE(mixer->IsPlaying(second));
}

TEST_F(MixerOutputTest, AClipThatCannotBeDecodedIsOneErrorAndNoVoice) {
  // Twenty bytes are less than a full wave header, so the file opens as RIFF but holds no samples.
  // The clip is built by hand, so it is Play that meets the bad data and not Load.
  WriteFile("sounds/odd.wav", engine::EncodeWav(std::vector<std::int16_t>(100), 1000).substr(0, 20));
  engine::AudioClip odd{"odd", Root() / "sounds" / "odd.wav", 0.1f};
  EXPECT_EQ(mixer->Play(odd, 1.f, false), kNoVoice);
  // A second try fails as well but adds no second error line.
  EXPECT_EQ(mixer->Play(odd, 1.f, false), kNoVoice);
  const auto errors = log.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("MixerOutput: cannot decode clip \"odd\" (", 0), 0u) << errors[0];

  // The clip has a length but an empty path. It gets no voice.
  engine::AudioClip made{"made", {}, 1.f};
  EXPECT_EQ(mixer->Play(made, 1.f, false), kNoVoice) << "a clip made in code has nothing to play";
}

TEST_F(MixerOutputTest, EveryClipOfTheGameDecodes) {
  engine::Resources::SetRoot(CAFE_ASSETS_DIR);
  int clips = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(CAFE_ASSETS_DIR) / "sounds")) {
    if (entry.path().extension() != ".wav") continue;
    // Load takes the bare name, so the folder and the extension are removed.
    const auto clip = engine::AudioClip::Load(entry.path().stem().string());
    ASSERT_NE(clip, nullptr) << entry.path();
    EXPECT_GT(clip->length, 0.f) << clip->name;
    const engine::VoiceId voice = mixer->Play(*clip, 0.f, false);
    EXPECT_NE(voice, kNoVoice) << clip->name;
    // Stopping at once frees the channel for the next clip, so the voices do not pile up over the
    // loop.
    mixer->Stop(voice);
    ++clips;
  }
  // Without a lower bound the test would also pass on a folder with no wave files.
  EXPECT_GE(clips, 40);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MixerOutputTest, ItIsTheGamesOutputOnceInstalled) {
  // Ownership moves to the engine here, so the test reaches the mixer only through the source from
  // now on.
  engine::AudioOutput::Use(std::move(mixer));
  auto* source = engine::GameObject::Create("Radio")->AddComponent<engine::AudioSource>();
  source->clip = Clip("theme", 30.f);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  // Takes the mixer out of use again while the dummy driver is still selected, before TearDown.
  engine::AudioOutput::Use(nullptr);
}

}  // namespace
}  // namespace audio_test

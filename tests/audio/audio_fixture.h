#pragma once
// Audio tests run headless on a scratch assets folder: clips are written there as WAV files of
// exact lengths (1000 frames a second of silence), scenes as JSON. The output is a recording one
// that keeps the silent output's timing, so tests see what reached the "device".
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/audio/Wav.h"
#include "support/HeadlessFixture.h"

namespace audio_test {

// What reached the output: every Play, the last volume of every voice, the master volume.
class RecordingOutput final : public engine::IAudioOutput {
 public:
  struct Played {
    std::string clip;
    float volume;
    bool loop;
  };

  engine::VoiceId Play(const engine::AudioClip& clip, float volume, bool loop) override {
    played.push_back({clip.name, volume, loop});
    const engine::VoiceId voice = timing_.Play(clip, volume, loop);
    volumes[voice] = volume;
    return voice;
  }
  void Stop(engine::VoiceId voice) override { timing_.Stop(voice); }
  void SetVolume(engine::VoiceId voice, float volume) override { volumes[voice] = volume; }
  bool IsPlaying(engine::VoiceId voice) const override { return timing_.IsPlaying(voice); }
  void SetMasterVolume(float volume) override { master = volume; }

  std::vector<Played> played;
  std::map<engine::VoiceId, float> volumes;
  float master = 1.f;

 private:
  engine::SilentAudioOutput timing_;
};

class AudioTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "cafe_audio_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    engine::Resources::SetRoot(root_);
    auto recording = std::make_unique<RecordingOutput>();
    output = recording.get();
    engine::AudioOutput::Use(std::move(recording));
  }
  void TearDown() override {
    HeadlessTest::TearDown();
    engine::AudioOutput::Use(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  // Writes sounds/<name>.wav lasting `seconds` and loads it.
  engine::AudioClipPtr Clip(const std::string& name, float seconds) {
    WriteFile("sounds/" + name + ".wav",
              engine::EncodeWav(std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000.f)),
                                1000));
    return engine::AudioClip::Load(name);
  }
  void WriteFile(const std::string& relative, const std::string& content) {
    const auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }
  const std::filesystem::path& Root() const { return root_; }

  RecordingOutput* output = nullptr;

 private:
  std::filesystem::path root_;
};

}  // namespace audio_test

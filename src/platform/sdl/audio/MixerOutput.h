#pragma once
// The windowed build's sound: IAudioOutput on SDL2_mixer. Each voice plays on a mixer channel of
// its own; when every channel is busy the channel count doubles, so effects never steal each
// other's channel. Clips are decoded from their WAV files on first use and kept.
//
//   if (auto output = engine::sdl::MixerOutput::Open()) engine::AudioOutput::Use(std::move(output));
//   ...
//   engine::AudioOutput::Use(nullptr);   // before SDL_Quit
//
// Open initialises SDL's audio subsystem itself; the environment's SDL_AUDIODRIVER is honoured
// ("dummy" plays into nothing, for tests and machines without a sound card).
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioOutput.h"

struct Mix_Chunk;

namespace engine::sdl {

class MixerOutput final : public IAudioOutput {
 public:
  // The opened device, or null (after one error line) when there is none.
  static std::unique_ptr<MixerOutput> Open();
  // Halts every channel, frees the decoded clips and closes the device.
  ~MixerOutput() override;
  MixerOutput(const MixerOutput&) = delete;
  MixerOutput& operator=(const MixerOutput&) = delete;

  // A clip without a file, or one that cannot be decoded (one error line per file), gives
  // kNoVoice.
  VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetMasterVolume(float volume) override;

  // Mixer channels allocated so far.
  int ChannelCount() const { return static_cast<int>(channels_.size()); }

 private:
  MixerOutput() = default;

  struct Channel {
    VoiceId voice = kNoVoice;
    float volume = 1.f;
  };

  Mix_Chunk* Chunk(const AudioClip& clip);
  int FreeChannel();
  // The channel `voice` still owns, or -1.
  int ChannelOf(VoiceId voice) const;
  void ApplyVolume(int channel);

  std::vector<Channel> channels_;
  std::unordered_map<VoiceId, int> voiceChannels_;
  std::map<std::string, Mix_Chunk*> chunks_;  // null: could not be decoded (reported)
  float master_ = 1.f;
  VoiceId last_ = kNoVoice;
};

}  // namespace engine::sdl

#pragma once
// The headless output: no sound, the same timing. A voice plays for its clip's length of real
// time (the runtime's unscaled clock, Time.h) from the frame in which it started, or for ever
// when it loops, so game code and tests see isPlaying exactly as they would with a device.
#include <map>

#include "platform/audio/AudioOutput.h"

namespace engine {

class SilentAudioOutput final : public IAudioOutput {
 public:
  VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetMasterVolume(float volume) override;

 private:
  struct Voice {
    double start = 0.0;  // real clock at Play
    double length = 0.0;
    bool loop = false;
  };
  bool Sounding(const Voice& voice) const;

  std::map<VoiceId, Voice> voices_;
  VoiceId last_ = kNoVoice;
};

}  // namespace engine

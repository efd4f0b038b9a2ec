#pragma once
// The sound device behind the audio sources. A backend implements IAudioOutput: the windowed
// build mixes through SDL2_mixer (platform/sdl/audio/MixerOutput.h), headless runs and tests use
// SilentAudioOutput, which plays nothing but keeps the same timing. Game code never talks to an
// output; it uses AudioSource and AudioListener.
//
// Volumes handed to an output are the source's own (not clamped: a source may be louder than 1);
// the output multiplies them by the master volume and limits the result to what it can play.
// Voices play in real time: the game's time scale does not slow them.
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace engine {

// Names one playing sound of an output; kNoVoice names none.
using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;

  // Starts `clip` from its beginning, once or looping. kNoVoice when it cannot be played (the
  // output reports why, once per clip).
  virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
  // Ends the voice; an ended or unknown voice is ignored.
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // True from Play until the clip has played to its end (never ends when looping) or Stop.
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // 0..1, applied to every voice, those already playing included.
  virtual void SetMasterVolume(float volume) = 0;
};

class AudioOutput {
 public:
  // The output in use: the silent one until a backend installs its own.
  static IAudioOutput& Current();
  // Installs `output` (null: back to the silent one) and gives it the listener's volume. Install
  // before anything plays: voices of the previous output are not carried over. A backend that
  // shuts its device down installs null first.
  static void Use(std::unique_ptr<IAudioOutput> output);
};

}  // namespace engine

/*
 * Holds the one installed output in a function-local static that starts out as the silent one, so
 * Current() has an object to return even before a backend calls Use().
 */
#include "platform/audio/AudioOutput.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/SilentAudioOutput.h"

namespace engine {
namespace {

std::unique_ptr<IAudioOutput>& Installed() {
  static std::unique_ptr<IAudioOutput> output = std::make_unique<SilentAudioOutput>();
  return output;
}

}  // namespace

IAudioOutput& AudioOutput::Current() { return *Installed(); }

void AudioOutput::Use(std::unique_ptr<IAudioOutput> output) {
  Installed() = output ? std::move(output) : std::make_unique<SilentAudioOutput>();
  Installed()->SetMasterVolume(AudioListener::volume());
}

}  // namespace engine

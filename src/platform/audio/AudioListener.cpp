/*
 * Holds the one master volume, starting at 1, and passes each change on to the current audio
 * output.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "platform/ResetHooks.h"
#include "platform/audio/AudioOutput.h"

namespace engine {
namespace {

float& Volume() {
  static float volume = 1.f;
  static const bool hooked = (AddResetHook([] { AudioListener::volume(1.f); }), true);
  (void)hooked;
  return volume;
}

}  // namespace

float AudioListener::volume() { return Volume(); }

void AudioListener::volume(float value) {
  // NaN becomes silence here, since clamp's comparisons would let it through.
  Volume() = std::isnan(value) ? 0.f : std::clamp(value, 0.f, 1.f);
  AudioOutput::Current().SetMasterVolume(Volume());
}

}  // namespace engine

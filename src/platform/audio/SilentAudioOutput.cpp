/*
 * Stores a start time and a length for each voice and decides whether it still sounds by comparing
 * them with the real clock, so no per-frame update is needed.
 */
#include "platform/audio/SilentAudioOutput.h"

#include <iterator>

#include "platform/Time.h"

namespace engine {

bool SilentAudioOutput::Sounding(const Voice& voice) const {
  return voice.loop || detail::RealClock() - voice.start < voice.length;
}

VoiceId SilentAudioOutput::Play(const AudioClip& clip, float /*volume*/, bool loop) {
  // Voices that have played out are forgotten here rather than polled for.
  for (auto it = voices_.begin(); it != voices_.end();)
    it = Sounding(it->second) ? std::next(it) : voices_.erase(it);
  // Ids count up and skip kNoVoice on wrap-around: after 4294967295 the next one is 1.
  if (++last_ == kNoVoice) ++last_;
  voices_[last_] = Voice{detail::RealClock(), clip.length, loop};
  return last_;
}

void SilentAudioOutput::Stop(VoiceId voice) { voices_.erase(voice); }

void SilentAudioOutput::SetVolume(VoiceId /*voice*/, float /*volume*/) {}

bool SilentAudioOutput::IsPlaying(VoiceId voice) const {
  const auto it = voices_.find(voice);
  return it != voices_.end() && Sounding(it->second);
}

void SilentAudioOutput::SetMasterVolume(float /*volume*/) {}

}  // namespace engine

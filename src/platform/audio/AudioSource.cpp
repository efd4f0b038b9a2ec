/*
 * Plays one main clip and any number of overlapping one-shots per source through the current audio
 * output. Play and PlayOneShot start voices at once and tell the start listeners; Refresh, run for
 * every source each frame, then drops ended voices, passes on volume changes and carries out a due
 * destruction. Sources join the shared list on construction and leave it on destruction, so
 * disabled ones are refreshed too.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <map>

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {

// The audio step of every frame (Engine::Phase::Animation): brings each source's voices up to
// date with its fields and carries out delayed destructions.
struct AudioStep {
  // Never destroyed: sources still alive when the process ends leave it during its teardown.
  static std::vector<AudioSource*>& Sources() {
    static auto& sources = *new std::vector<AudioSource*>();
    return sources;
  }
  static void Ensure() {
    static const int hook = Engine::AddFrameHook(Engine::Phase::Animation, &AudioStep::Run);
    (void)hook;
  }
  static void Run() {
    const double now = detail::RealClock();
    // A copy (a source may end itself or start another); the buffer is kept between frames.
    static auto& stepped = *new std::vector<AudioSource*>();
    stepped.assign(Sources().begin(), Sources().end());
    for (AudioSource* source : stepped) source->Refresh(now);
  }
};

namespace {

// Never destroyed, like the sources' list: a listener may outlive the statics of this file.
std::map<int, AudioSource::StartListener>& StartListeners() {
  static auto& listeners = *new std::map<int, AudioSource::StartListener>();
  return listeners;
}

void TellStarted(const AudioSource& source, const AudioClip& clip, bool oneShot) {
  // Iterates over a copy, so a listener may add or remove listeners while being called; one
  // removed during the round is still called in it.
  for (const auto& [id, listener] : std::map<int, AudioSource::StartListener>(StartListeners()))
    listener(source, clip, oneShot);
}

}  // namespace

int AudioSource::AddStartListener(StartListener listener) {
  static int last = 0;
  // Ids count up from 1 and removal does not free them for reuse, so the map's order calls
  // listeners in the order they were added.
  StartListeners().emplace(++last, std::move(listener));
  return last;
}

void AudioSource::RemoveStartListener(int id) { StartListeners().erase(id); }

ENGINE_COMPONENT(AudioSource) {
  type.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake);
}

AudioSource::AudioSource() {
  AudioStep::Ensure();
  AudioStep::Sources().push_back(this);
}

AudioSource::~AudioSource() {
  auto& sources = AudioStep::Sources();
  sources.erase(std::remove(sources.begin(), sources.end(), this), sources.end());
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource on '" + gameObject()->path() +
                 "': cannot play while it is disabled or its object is inactive");
    return;
  }
  IAudioOutput& output = AudioOutput::Current();
  // The old voice must end before its id is overwritten, or nothing could stop it later. One-shots
  // are left playing.
  if (voice_ != kNoVoice) output.Stop(voice_);
  voice_ = kNoVoice;
  playing_ = clip;
  sentVolume_ = volume;
  // With no clip set, Play amounts to stopping the main voice, and no listener is told.
  if (!clip) return;
  voice_ = output.Play(*clip, volume, loop);
  TellStarted(*this, *clip, false);
}

void AudioSource::Stop() {
  IAudioOutput& output = AudioOutput::Current();
  if (voice_ != kNoVoice) output.Stop(voice_);
  voice_ = kNoVoice;
  playing_ = nullptr;
  for (const OneShot& shot : oneShots_) output.Stop(shot.voice);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  const IAudioOutput& output = AudioOutput::Current();
  // Comparing the clips makes a source whose clip field was just changed read as not playing at
  // once, before Refresh has stopped the old voice.
  if (voice_ != kNoVoice && clip == playing_ && output.IsPlaying(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [&](const OneShot& shot) { return output.IsPlaying(shot.voice); });
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot) return;
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource on '" + gameObject()->path() +
                 "': cannot play while it is disabled or its object is inactive");
    return;
  }
  const VoiceId voice = AudioOutput::Current().Play(*oneShot, volume * volumeScale, false);
  // The scale is kept with the voice so that Refresh can recompute its volume: at scale 0.5,
  // raising the source from 0.5 to 1 takes the shot from 0.25 to 0.5.
  if (voice != kNoVoice) oneShots_.push_back({voice, volumeScale});
  TellStarted(*this, *oneShot, true);
}

void AudioSource::DestroyAfterPlay() {
  // Only sets a deadline on the real clock and starts nothing. Without a clip the deadline is now,
  // so the next Refresh acts on it; looping does not extend it.
  destroyAt_ = detail::RealClock() + (clip ? clip->length : 0.f);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Stopping again after OnDisable is harmless, since Stop clears the voice and the one-shots.
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Refresh(double realNow) {
  IAudioOutput& output = AudioOutput::Current();
  // Worked out before sentVolume_ is overwritten, because both the main voice and the one-shots
  // below need the answer.
  const bool volumeChanged = volume != sentVolume_;
  sentVolume_ = volume;
  if (voice_ != kNoVoice) {
    // Changing the clip field ends the old sound but does not start the new one; that takes
    // another Play.
    if (clip != playing_ || !output.IsPlaying(voice_)) {
      output.Stop(voice_);
      voice_ = kNoVoice;
      playing_ = nullptr;
    } else if (volumeChanged) {
      output.SetVolume(voice_, volume);
    }
  }
  // Ended shots go first, so that only voices still playing receive the new volume.
  std::erase_if(oneShots_, [&](const OneShot& shot) { return !output.IsPlaying(shot.voice); });
  if (volumeChanged)
    for (const OneShot& shot : oneShots_) output.SetVolume(shot.voice, volume * shot.volumeScale);
  if (destroyAt_ >= 0.0 && realNow >= destroyAt_) {
    // A negative value means no destruction is pending; resetting it first keeps a later Refresh
    // from asking twice.
    destroyAt_ = -1.0;
    Destroy(this);
  }
}

}  // namespace engine

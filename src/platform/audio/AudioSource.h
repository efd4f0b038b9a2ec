#pragma once
// AudioSource: plays clips from an object. The fields are authored in scenes and may be changed
// at any time: a change of `volume` reaches the sound in the frame's audio step (Engine.h, step
// 5); `loop` takes effect at the next Play; changing `clip` while it plays stops it.
//
//   auto* source = go->AddComponent<AudioSource>();
//   source->clip = AudioClip::Load("coins");
//   source->Play();
//   source->DestroyAfterPlay();   // the component goes when the clip has played out
//
// Sound runs in real time: a clip plays for its length of unscaled time whatever the game's time
// scale, and isPlaying() follows it (headless too, SilentAudioOutput.h). A source stops when it
// is disabled, when its object leaves the hierarchy's active part, and when it is destroyed.
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"

namespace engine {

class AudioSource final : public Component {
 public:
  AudioClipPtr clip;
  // The source's own loudness; not clamped (the output limits what it plays).
  float volume = 1.f;
  bool loop = false;
  // Play `clip` whenever the source becomes enabled on an active object.
  bool playOnAwake = true;

  AudioSource();
  ~AudioSource() override;

  // Plays `clip` from its beginning (restarting it when it plays already). Nothing without a
  // clip; a warning when the source is not active and enabled.
  void Play();
  // Ends the clip and every one-shot of this source.
  void Stop();
  // True while `clip` or a one-shot of this source is sounding.
  bool isPlaying() const;
  // Plays `oneShot` over whatever this source plays, at volume * volumeScale, without touching
  // `clip`; one-shots overlap freely and end by themselves.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.f);
  // Destroys this component when its clip has played out: the clip's length of real time from
  // now (at the next audio step without a clip). A later call replaces the earlier one.
  void DestroyAfterPlay();

  // Told of every clip a source starts, by Play or PlayOneShot, as it starts it (the state dump
  // lists the sounds a run made). Like log sinks, listeners stay through engine::Reset. Returns an
  // id for RemoveStartListener.
  using StartListener = std::function<void(const AudioSource& source, const AudioClip& clip, bool oneShot)>;
  static int AddStartListener(StartListener listener);
  static void RemoveStartListener(int id);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend struct AudioStep;

  struct OneShot {
    VoiceId voice = kNoVoice;
    float volumeScale = 1.f;
  };

  // The frame's audio step for this source: volumes, clip changes, delayed destruction.
  void Refresh(double realNow);

  VoiceId voice_ = kNoVoice;
  AudioClipPtr playing_;          // the clip voice_ plays
  float sentVolume_ = 1.f;        // the volume the output has
  std::vector<OneShot> oneShots_;
  double destroyAt_ = -1.0;       // real clock; negative: not asked
};

}  // namespace engine

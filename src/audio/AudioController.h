#pragma once
// AudioController: the game's single audio service. One music track chained from the current
// playlist, looping ambiences (at most one per clip), one-shot effects, the global sound switch
// and the quieter paused volume. Every other part of the game plays sound only through it.
//
// Init (a start-up hook, after the start scene has loaded) makes the persistent object
// "AudioController" that carries every audio source: the music source (no autoplay, no loop: the
// controller chains the tracks itself in its Update), one looping source per ambience and one
// source per effect, destroyed when its clip has played out. Effects overlap freely.
//
// Volumes: the listener's global volume is 0 while sound is off, otherwise 0.5 while paused and
// 1 when not. Nothing stops playing when sound goes off; everything is muted together.
//
// The static state lives for the process (a reset hook puts it back for tests): sound on, not
// paused, no playlist, no ambience, no effect.
#include "audio/ListMusicConfig.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

class AudioController final : public engine::Component {
 public:
  static constexpr const char* kCarrierName = "AudioController";

  // Makes the carrier and the controller once; later calls do nothing while it lives.
  static void Init();
  // The controller component (null before Init).
  static engine::Ref<AudioController> Instate();

  // A one-shot effect at `volume`, not clamped. A null clip: the warning "Try play null sound.".
  static void PlaySound(const engine::AudioClipPtr& clip, float volume);
  // PlayListMusic with a new playlist of that one clip.
  static void PlayMusic(const engine::AudioClipPtr& clip);
  // Makes `list` the music. Null stops the music. A playlist equal to the current one
  // (ListMusicConfig::Equals) leaves the music undisturbed; one equal to a playlist played before
  // resumes that one where it was; any other starts at its Current().
  static void PlayListMusic(const ListMusicConfigPtr& list);
  // A looping ambience of `clip` at `volume` clamped to [0, 1]; ignored when one of that clip
  // loops already (its volume stays).
  static void PlayAmbient(const engine::AudioClipPtr& clip, float volume);
  // Ends the ambience of `clip`; nothing when there is none.
  static void StopAmbient(const engine::AudioClipPtr& clip);

  // Fades every effect still sounding to silence over 1 second of real time (so also while the
  // game's time scale is 0). The effects are not stopped: each goes when its clip has played out.
  void OffSounds();

  static bool isSoundOn();
  // The global switch: listener volume 1 (on) or 0 (off).
  static void setSoundOn(bool val);
  // True when paused or when sound is off.
  static bool Pause();
  // With sound on, a change of the paused state sets the listener volume to 0.5 (paused) or 1.
  // With sound off the request is ignored.
  static void Pause(bool value);

 protected:
  // Chains the tracks: when a playlist is current and the music has stopped, plays its Next().
  void Update() override;

 private:
  struct State;
  static State& state();
  // The carrier, or null (with one warning naming `what`) before Init.
  static engine::GameObject* Carrier(const char* what);
};

/*
 * Plays all sound from one carrier object, tracked in one static state. Init makes the carrier,
 * and the play calls reach it through Carrier, which gives null until then. Effects and ambiences
 * each get their own source from AddSource, while music reuses a single source whose clip
 * PlayListMusic sets and Update replaces when it stops playing. The sound switch and the pause
 * change only the listener's volume, so sources run on underneath.
 */
#include "audio/AudioController.h"

#include <algorithm>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ResetHooks.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "platform/audio/AudioListener.h"

using engine::AudioClipPtr;
using engine::AudioSource;
using engine::Ref;

ENGINE_COMPONENT(AudioController) {}

struct AudioController::State {
  Ref<AudioController> instate;
  Ref<AudioSource> _music;
  ListMusicConfigPtr _currentList;
  // The playlists played so far. Each object holds its own position, so keeping it is what lets a
  // playlist resume.
  std::vector<ListMusicConfigPtr> _lists;
  std::vector<Ref<AudioSource>> _ambients;
  std::vector<Ref<AudioSource>> _sounds;
  bool soundOn = true;
  bool _pause = false;
  bool warnedNoInit = false;
};

namespace {

constexpr float kFadeSeconds = 1.f;

// A Ref compares equal to null once its source is destroyed.
void DropDestroyed(std::vector<Ref<AudioSource>>& sources) {
  std::erase_if(sources, [](const Ref<AudioSource>& source) { return source == nullptr; });
}

AudioSource* AddSource(engine::GameObject& carrier, const AudioClipPtr& clip, float volume,
                       bool loop) {
  auto* source = carrier.AddComponent<AudioSource>();
  source->playOnAwake = false;
  source->clip = clip;
  source->volume = volume;
  source->loop = loop;
  // Last, so that the source starts with its clip, volume and loop flag already set.
  source->Play();
  return source;
}

// The volume falls from where it was to 0 over kFadeSeconds of unscaled time, one step a frame.
engine::Routine FadeOut(Ref<AudioSource> source) {
  const float startVolume = source->volume;
  float timer = kFadeSeconds;
  for (;;) {
    co_await engine::WaitFrame();
    // The source may have been destroyed during the wait, so this check precedes every use after
    // it.
    if (source == nullptr) co_return;
    timer -= engine::Time::unscaledDeltaTime();
    // From a start volume of 0.8, 0.25 s leaves the timer at 0.75 and the volume at 0.6. The max
    // catches the last step, where the timer can fall below 0.
    source->volume = std::max(0.f, startVolume * timer / kFadeSeconds);
    if (timer <= 0.f) co_return;
  }
}

}  // namespace

AudioController::State& AudioController::state() {
  static State state;
  // A static initialiser runs once, so the hook is registered on the first call only.
  static const bool hooked = (engine::AddResetHook([] { state = State{}; }), true);
  (void)hooked;
  return state;
}

engine::GameObject* AudioController::Carrier(const char* what) {
  State& s = state();
  if (s.instate != nullptr) return s.instate->gameObject();
  if (!s.warnedNoInit) {
    // One flag serves all callers, so only the first call made too early is named in the log.
    s.warnedNoInit = true;
    engine::Log::Warning(std::string("AudioController: Init has not run; ") + what +
                         " plays nothing");
  }
  return nullptr;
}

void AudioController::Init() {
  State& s = state();
  // Also true after the controller has been destroyed, in which case a new carrier is made.
  if (s.instate != nullptr) return;
  auto* carrier = engine::GameObject::Create(kCarrierName);
  // Keeps the sources, and so the music, alive across scene changes.
  engine::DontDestroyOnLoad(carrier);
  auto* music = carrier->AddComponent<AudioSource>();
  music->playOnAwake = false;
  music->loop = false;
  s._music = music;
  s.instate = carrier->AddComponent<AudioController>();
}

Ref<AudioController> AudioController::Instate() { return state().instate; }

void AudioController::PlaySound(const AudioClipPtr& clip, float volume) {
  if (!clip) {
    engine::Log::Warning("Try play null sound.");
    return;
  }
  engine::GameObject* carrier = Carrier("PlaySound");
  if (carrier == nullptr) return;
  State& s = state();
  // Effects destroy themselves when played out; pruning here keeps their dead entries from piling
  // up.
  DropDestroyed(s._sounds);
  AudioSource* source = AddSource(*carrier, clip, volume, false);
  source->DestroyAfterPlay();
  s._sounds.push_back(source);
}

void AudioController::PlayMusic(const AudioClipPtr& clip) {
  // The playlist object is new each time, but PlayListMusic compares by content, so asking for the
  // current clip again does not restart it.
  PlayListMusic(std::make_shared<ListMusicConfig>(clip));
}

void AudioController::PlayListMusic(const ListMusicConfigPtr& list) {
  State& s = state();
  if (!list) {
    // With no current list Update stops chaining tracks. The remembered lists stay.
    s._currentList = nullptr;
    if (s._music != nullptr) s._music->clip = nullptr;
    return;
  }
  if (list->Equals(s._currentList.get())) return;
  const auto remembered = std::find_if(s._lists.begin(), s._lists.end(),
                                       [&](const ListMusicConfigPtr& r) { return r->Equals(list.get()); });
  if (remembered != s._lists.end()) {
    // Takes the remembered object, not the equal one passed in, because the position is stored in
    // the object.
    s._currentList = *remembered;
  } else {
    s._lists.push_back(list);
    s._currentList = list;
  }
  // The list is already current here, so one given before Init is picked up by Update once the
  // carrier exists.
  if (Carrier("PlayListMusic") == nullptr || s._music == nullptr) return;
  s._music->clip = s._currentList->Current();
  s._music->Play();
}

void AudioController::PlayAmbient(const AudioClipPtr& clip, float volume) {
  State& s = state();
  const bool looping = std::any_of(s._ambients.begin(), s._ambients.end(),
                                   [&](const Ref<AudioSource>& a) { return a != nullptr && a->clip == clip; });
  if (looping) return;
  engine::GameObject* carrier = Carrier("PlayAmbient");
  if (carrier == nullptr) return;
  s._ambients.push_back(AddSource(*carrier, clip, std::clamp(volume, 0.f, 1.f), true));
}

void AudioController::StopAmbient(const AudioClipPtr& clip) {
  State& s = state();
  // Lets the search below dereference each entry without a null check.
  DropDestroyed(s._ambients);
  const auto it = std::find_if(s._ambients.begin(), s._ambients.end(),
                               [&](const Ref<AudioSource>& a) { return a->clip == clip; });
  if (it == s._ambients.end()) return;
  // Copied first, since erasing invalidates `it`.
  Ref<AudioSource> source = *it;
  s._ambients.erase(it);
  engine::Destroy(source);
}

void AudioController::OffSounds() {
  State& s = state();
  // FadeOut reads the volume before its first null check, so destroyed sources must be gone by
  // then.
  DropDestroyed(s._sounds);
  for (const Ref<AudioSource>& source : s._sounds) StartRoutine(FadeOut(source));
}

bool AudioController::isSoundOn() { return state().soundOn; }

void AudioController::setSoundOn(bool val) {
  engine::AudioListener::volume(val ? 1.f : 0.f);
  state().soundOn = val;
}

bool AudioController::Pause() { return state()._pause || !state().soundOn; }

void AudioController::Pause(bool value) {
  State& s = state();
  // Acting on a request while sound is off would raise the listener volume from 0 and make
  // everything audible.
  if (value == s._pause || !s.soundOn) return;
  s._pause = value;
  engine::AudioListener::volume(value ? 0.5f : 1.f);
}

void AudioController::Update() {
  State& s = state();
  // Only the registered controller may chain; a second component would advance the playlist as
  // well.
  if (s.instate != this || !s._currentList || s._music == nullptr) return;
  if (s._music->isPlaying()) return;
  s._music->clip = s._currentList->Next();
  s._music->Play();
}

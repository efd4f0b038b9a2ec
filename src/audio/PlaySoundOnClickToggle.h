#pragma once
// PlaySoundOnClickToggle: the toggle on the same object plays `_sound` (volume 1) on every change,
// on or off. It starts listening `_delayBeforeWork` seconds of game time after it first becomes
// active, so the changes a window makes while it sets itself up (a settings toggle showing the
// stored value) make no sound. A wait cut short by deactivation starts again at the next
// activation.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Toggle.h"

class PlaySoundOnClickToggle final : public engine::Component {
 public:
  engine::AudioClipPtr _sound;
  float _delayBeforeWork = 0.f;  // seconds

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Begin();
  engine::Routine ListenLater();

  bool _started = false;
  engine::Ref<engine::Toggle> _toggle;
  engine::RoutineHandle _waiting;
  int _listener = 0;  // 0: not listening yet
};

#pragma once
// PlaySoundOnClickButton: the button on the same object plays `_sound` (volume 1) on every click.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Button.h"

class PlaySoundOnClickButton final : public engine::Component {
 public:
  engine::AudioClipPtr _sound;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Button> _button;
  int _listener = 0;
};

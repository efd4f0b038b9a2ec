#pragma once
// SoundSettingToggle: the settings switch for all sound. The toggle on the same object stands for
// "sound off": when created it shows the player's MusicOn preference (on when sound is off), and
// each change sets PlayerData::MusicOn and the audio switch (AudioController::setSoundOn). The
// player record is not saved here; the preference is stored with the record's next save.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Toggle.h"

class SoundSettingToggle final : public engine::Component {
 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Toggle> _toggle;
  int _listener = 0;
};

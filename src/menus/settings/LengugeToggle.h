#pragma once
// LengugeToggle: a language button of the settings window, a toggle for one language. Whenever it
// becomes active its toggle is on exactly when its language is the current one; switched on, it
// makes its language the current one (every bound text follows at once) and keeps the choice
// across starts (the preference "Language").
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Toggle.h"
#include "scenes/PreLoadedScene.h"

class LengugeToggle final : public engine::Component {
 public:
  static constexpr const char* kLanguageKey = PreLoadedScene::kLanguageKey;

  std::string _language;
  engine::Ref<engine::Toggle> _toggle;

  // The language the player chose in the settings, when the assets still have it; else empty.
  static std::string ChosenLanguage();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnChanged(bool on);
  void ShowCurrent();
  int _listener = 0;
  int _languageListener = 0;
};

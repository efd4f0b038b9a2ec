#pragma once
// PreLoadedScene: the start scene's loader. At its first frame it switches to the language the
// player chose in the settings (the preference "Language"), else to the device's language, when
// the game has that language; loads "Loaded" beside the start scene (the persistent
// services), and when that is done lets "Main" replace both, with the menu's first curtain opening
// fast (SceneSwitcher::NeedFastOpen). Only the objects "Loaded" keeps survive the hand-over.
#include "platform/Component.h"

class PreLoadedScene final : public engine::Component {
 public:
  static constexpr const char* kLoadedScene = "Loaded";
  // The preference that keeps the language chosen in the settings.
  static constexpr const char* kLanguageKey = "Language";

 protected:
  void Start() override;

 private:
  engine::Routine LoadScenes();
};

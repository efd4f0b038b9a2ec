#pragma once
// VersionLabel: the text on the same object shows the game's version ("Version 0.2.0", the word
// in the player's language), refreshed whenever the language changes.
#include "platform/Component.h"

class VersionLabel final : public engine::Component {
 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Show();
  int _listener = 0;
};

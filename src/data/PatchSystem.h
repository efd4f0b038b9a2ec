#pragma once
// Versioning of the stored progress record. The version stored under "PATH_VERSION" says which
// repairs an older record still needs when it is loaded.
#include "data/progress/PlayerData.h"

class PatchUpgrades {
 public:
  // Records stored before version 3 may hold an upgrade key twice in a café's map: rebuild each
  // map in stored order, the first stored entry of a key wins.
  void Patch(PlayerData& savedData) const;
};

class PatchSystem {
 public:
  static constexpr const char* PATH_VERSION = "PATH_VERSION";
  static constexpr int CURRENT_PATCH = 3;

  static int LastPatch();
  static void LastPatch(int value);
  static bool IsNeedPatch();
  static void SaveLastPatch();
  // Start-up hook after the first scene has loaded: a first run never needs patching.
  static void Ini();

  const ::PatchUpgrades& PatchUpgrades() const { return _patchUpgrades; }

 private:
  ::PatchUpgrades _patchUpgrades;
};

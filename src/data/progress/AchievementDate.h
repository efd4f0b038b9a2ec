#pragma once
// The player's progress on one achievement of a café: levels completed, the count towards the
// level in progress, and completed levels whose reward is still waiting to be collected.
#include <optional>

#include "core/events/TypeEvent.h"
#include "data/config/AchievementConfig.h"

class AchievementDate {
 public:
  AchievementConfig _config;
  int _level = 0;
  int _counter = 0;
  int _countDo = 0;
  // Registered whenever a level is completed; not stored.
  Core::TypeEvent<> Unlock;

  static AchievementDate InitNew(const AchievementConfig& config);

  // Back to level 0 with no count; waiting rewards stay.
  void Refresh();
  void Action() { Action(1); }
  // Counts towards the level in progress; one call completes at most one level.
  void Action(int count);
  // Collects the oldest waiting reward; none when nothing waits.
  std::optional<AchievementConfigLevel> GetLevel();

  int LevelsCount() const { return static_cast<int>(_config.Levels.size()); }
  int Target() const;
  int Count() const { return _counter; }
  int CurrentCount() const;
  int CurrentTarget() const;
  // The oldest level whose reward waits, else the level in progress, else the last level.
  const AchievementConfigLevel& CurrentLevel() const;
  bool AchiveDo() const { return _countDo > 0; }
  bool IsComplite() const { return _level == LevelsCount() && _countDo == 0; }
};

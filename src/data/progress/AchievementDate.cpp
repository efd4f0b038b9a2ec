/*
 * Tracks an achievement through its levels and queues the rewards earned. Action raises _counter
 * to the target, then advances both _level and _countDo; GetLevel hands out one reward and lowers
 * _countDo. The difference _level - _countDo therefore points at the oldest uncollected level.
 */
#include "data/progress/AchievementDate.h"

#include <algorithm>

#include "data/Saturate.h"

namespace {
const AchievementConfigLevel& EmptyLevel() {
  static const AchievementConfigLevel empty{};
  return empty;
}
}  // namespace

AchievementDate AchievementDate::InitNew(const AchievementConfig& config) {
  AchievementDate date;
  date._config = config;
  return date;
}

void AchievementDate::Refresh() {
  _level = 0;
  _counter = 0;
}

int AchievementDate::Target() const {
  if (_level < 0 || _level >= LevelsCount()) return 0;
  return _config.Levels[_level].Count;
}

void AchievementDate::Action(int count) {
  const int levels = LevelsCount();
  if (_level >= levels) return;
  if (_counter >= Target()) return;
  _counter = SaturatingAdd(_counter, count);
  if (_counter < Target()) return;
  // The excess is dropped: with a target of 10 and a count of 8, Action(5) stores 10, not 13.
  _counter = Target();
  Unlock.Register();
  const int old_level = _level;
  _countDo = SaturatingAdd(_countDo, 1);
  _level = SaturatingAdd(_level, 1);
  if (_config.Type == AchievementType::NonAccumulated && old_level + 2 < levels) _counter = 0;
}

std::optional<AchievementConfigLevel> AchievementDate::GetLevel() {
  if (_countDo <= 0 || LevelsCount() == 0) return std::nullopt;
  // Copied before _countDo drops, because CurrentLevel depends on it.
  AchievementConfigLevel level = CurrentLevel();
  _countDo -= 1;
  return level;
}

const AchievementConfigLevel& AchievementDate::CurrentLevel() const {
  const int levels = LevelsCount();
  if (levels == 0) return EmptyLevel();
  // With _level 3 and _countDo 2, entry 1 is the oldest one waiting. The clamp gives the last
  // entry once all are completed and collected.
  return _config.Levels[std::clamp(SaturatingSub(_level, _countDo), 0, levels - 1)];
}

int AchievementDate::CurrentCount() const {
  if (_countDo > 0) return CurrentLevel().Count;
  return _counter;
}

int AchievementDate::CurrentTarget() const {
  const int levels = LevelsCount();
  if (levels == 0) return 0;
  if (_level < levels) return CurrentLevel().Count;
  return _config.Levels[levels - 1].Count;
}

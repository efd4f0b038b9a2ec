// The per-spot patience scaler the waiting customers drain by.
#include "day/statistics/LevelStatistic.h"

#include "platform/ResetHooks.h"

std::vector<float>& LevelStatistic::MoodScaler() {
  static std::vector<float> scaler;
  // The static initialiser adds the hook once, on first use. A reset empties the array, after
  // which MoodScalerAt answers 1 for every spot.
  static const bool hooked = (engine::AddResetHook([] { scaler.clear(); }), true);
  (void)hooked;
  return scaler;
}

float LevelStatistic::MoodScalerAt(int spot) {
  const std::vector<float>& scaler = MoodScaler();
  if (spot < 0 || spot >= static_cast<int>(scaler.size())) return 1.f;
  return scaler[static_cast<size_t>(spot)];
}

#pragma once
// What changes how fast the waiting customers lose patience (the special visitors).
//
// A visitor owns one MoodChanger. When its effect begins it registers OnMoodChangerStart
// (factor, spot), when it ends OnMoodChangerEnd (1 / factor, the same spot); spot -1 means every
// spot. The day statistics apply both to the per-spot patience scaler.
#include "core/events/TypeEvent.h"

class MoodChanger {
 public:
  explicit MoodChanger(float moodChange) : _moodChange(moodChange) {}

  float MoodChange() const { return _moodChange; }
  void MoodChange(float value) { _moodChange = value; }

  Core::TypeEvent<float, int> OnMoodChangerStart;
  Core::TypeEvent<float, int> OnMoodChangerEnd;

 private:
  float _moodChange;
};

class IMoodChanger {
 public:
  virtual ~IMoodChanger() = default;
  virtual MoodChanger* MoodChange() = 0;
};

#pragma once
// VisitorMood: a special visitor's effect on the waiting customers' patience. It owns the
// visitor's MoodChanger (the generator hands that to the day statistics, which multiply the
// per-spot patience scaler by what its channels carry) and makes the effect begin once and end
// once, so the scaler always returns to its value from before:
//
//   Factor(f)     the factor, from the visitor's level entry (before Begin).
//   Begin(spot)   OnMoodChangerStart(factor, spot), the first time only; spot -1 is every spot.
//   End()         OnMoodChangerEnd(1 / factor, the same spot), once, and only after Begin: a
//                 visitor that leaves before its effect began changes nothing.
//   Farewell()    End() for a visitor that is being destroyed. The channel is delivered at the
//                 pump's next step, and a channel destroyed with its owner is never delivered,
//                 so the changer is kept alive until that step has run.
#include <memory>

#include "day/customers/MoodChanger.h"

class VisitorMood {
 public:
  explicit VisitorMood(float initialFactor);

  MoodChanger* Changer() const { return _changer.get(); }
  float Factor() const { return _changer->MoodChange(); }
  void Factor(float factor) { _changer->MoodChange(factor); }

  void Begin(int spot);
  void End();
  void Farewell();

  bool Begun() const { return _begun; }
  bool Ended() const { return _ended; }

 private:
  std::shared_ptr<MoodChanger> _changer;
  int _spot = -1;
  bool _begun = false;
  bool _ended = false;
};

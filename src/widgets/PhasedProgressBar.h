#pragma once
// PhasedProgressBar: a row of `CountElements` small pictures that fill from left to right.
//
//   Default(phase)             every element shows `_phases`[phase].
//   SetProgress(prog, phase)   element i shows `_phases`[phase + 1] once prog >= (i + 1) / n,
//                              `_phases`[phase] before.
// An invalid phase is ignored. When `_phases` has no entry after `phase`, the elements that
// progress has reached keep the picture they show.
//
// Creation (Awake): the elements are the sprite renderers of the bar's children, in order (a
// child without one gets one); missing elements are created as children, each `Space` world
// units to the right of the previous one (the first at the bar's own position). Children beyond
// `CountElements` are not elements (a warning names the bar). Then Default(0).
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

class PhasedProgressBar : public engine::Component {
 public:
  int CountElements = 3;
  float Space = 0.2f;
  std::vector<engine::SpritePtr> _phases;
  std::vector<engine::Ref<engine::SpriteRenderer>> _objs;

  void Default(int phase);
  void SetProgress(float prog, int phase);

 protected:
  void Awake() override;

 private:
  bool ValidPhase(int phase) const;
};

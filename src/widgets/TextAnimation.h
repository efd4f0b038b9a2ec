#pragma once
// TextAnimation: steps a text through a list of strings, one per SetNext (the scene calls it,
// for instance from an animation event: the step "SetNext").
//
//   SetNext()  CurentIndex + 1, back to 0 past the last string; the target text shows the string
//              at CurentIndex. With no strings or no target nothing is shown.
//
// Scene data: `_states`, `CurentIndex`, `_targetText` (the Text on the same object when not set).
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"

class TextAnimation : public engine::Component {
 public:
  int CurentIndex = 0;
  std::vector<std::string> _states;
  engine::Ref<engine::Text> _targetText;

  void SetNext();

 protected:
  void Awake() override;
};

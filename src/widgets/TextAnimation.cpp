/*
 * Steps an index through a list of strings and puts the chosen one on a text.
 */
#include "widgets/TextAnimation.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

ENGINE_COMPONENT(TextAnimation) {
  type.Field("CurentIndex", &TextAnimation::CurentIndex)
      .Field("_states", &TextAnimation::_states)
      .Field("_targetText", &TextAnimation::_targetText)
      .Step("SetNext", &TextAnimation::SetNext);
}

void TextAnimation::Awake() {
  if (!_targetText) _targetText = GetComponent<engine::Text>();
}

void TextAnimation::SetNext() {
  const int count = static_cast<int>(_states.size());
  // The index moves before anything is shown: from 0, three strings appear in the order 1, 2, 0.
  // It also moves when there is no target.
  CurentIndex += 1;
  // An index authored out of range starts over too.
  if (CurentIndex >= count || CurentIndex < 0) CurentIndex = 0;
  if (count == 0 || !_targetText) return;
  _targetText->text = _states[static_cast<std::size_t>(CurentIndex)];
}

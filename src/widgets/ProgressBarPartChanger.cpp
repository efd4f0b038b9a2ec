/*
 * Chooses an image's sprite each frame by looking up the object's own x scale in a sorted
 * threshold map.
 */
#include "widgets/ProgressBarPartChanger.h"

#include "platform/ComponentRegistry.h"

ENGINE_COMPONENT(ProgressBarPartChanger) {
  type.Field("_parts", &ProgressBarPartChanger::_parts)
      .Field("_targetSprite", &ProgressBarPartChanger::_targetSprite);
}

void ProgressBarPartChanger::Awake() {
  if (!_targetSprite) _targetSprite = GetComponent<engine::Image>();
}

void ProgressBarPartChanger::Update() {
  if (!_targetSprite) return;
  // With thresholds 0.25, 0.5 and 1, a scale of 0.3 picks 0.5, and so does exactly 0.5.
  const auto part = _parts.lower_bound(gameObject()->localScale().x);
  if (part != _parts.end()) _targetSprite->sprite = part->second;
}

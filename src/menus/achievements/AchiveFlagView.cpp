/*
 * Shows a banner sprite either in a flame or plain in the centre; one call to Ini picks the image
 * that carries it.
 */
#include "menus/achievements/AchiveFlagView.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

ENGINE_COMPONENT(AchiveFlagView) {
  type.Field("_inFlameParent", &AchiveFlagView::_inFlameParent)
      .Field("_centerParent", &AchiveFlagView::_centerParent)
      .Field("_flame", &AchiveFlagView::_flame);
}

void AchiveFlagView::Ini(const engine::SpritePtr& _sprite, bool inFlame) {
  // Each image is checked on its own, so a template without one of them still shows the others.
  if (_flame) _flame->gameObject()->SetActive(inFlame);
  if (inFlame) {
    if (_inFlameParent) {
      _inFlameParent->sprite = _sprite;
      _inFlameParent->SetNativeSize();
    }
    if (_centerParent) _centerParent->gameObject()->SetActive(false);
  } else {
    if (_centerParent) {
      _centerParent->sprite = _sprite;
      _centerParent->gameObject()->SetActive(true);
    }
  }
}

/*
 * Puts an achievement's sprite on its image at native size and switches the flame, which works
 * even when there is no image.
 */
#include "menus/achievements/AchivementView.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

ENGINE_COMPONENT(AchivementView) {
  type.Field("_ico", &AchivementView::_ico).Field("_burn", &AchivementView::_burn);
}

void AchivementView::Ini(const engine::SpritePtr& ico, bool flame) {
  if (_burn) _burn->gameObject()->SetActive(flame);
  if (!_ico) return;
  _ico->sprite = ico;
  _ico->SetNativeSize();
}

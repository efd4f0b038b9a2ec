// The customer's stored fields, under their own names (the drop zone's included).
#include "day/customers/ConfigHeroField.h"
#include "day/customers/Hero.h"
#include "platform/ComponentRegistry.h"

// Registers the customer's data members with the component system, each under a string equal to
// its member name, so stored values and object references can be matched to them. The event
// channels have no entry here, nor do `_fill`, `_fillSize` and `_barIsCopy`, which keep their
// in-class defaults until code sets them.
ENGINE_COMPONENT(Hero) {
  // The base comes first so that the drop zone's own fields belong to the customer's set too; a
  // new member needs its own line in this chain.
  type.Base<PlaceForDraggable>()
      .Field("_currentConfig", &Hero::_currentConfig)
      .Field("_heroWaitTime", &Hero::_heroWaitTime)
      .Field("_payCoinsCount", &Hero::_payCoinsCount)
      .Field("_viewPlace", &Hero::_viewPlace)
      .Field("_progressBar", &Hero::_progressBar)
      .Field("_barAnimator", &Hero::_barAnimator)
      .Field("_barPosition", &Hero::_barPosition)
      .Field("_state", &Hero::_state)
      .Field("_order", &Hero::_order)
      .Field("_countPositionInOrder", &Hero::_countPositionInOrder)
      .Field("_countElementsInOrder", &Hero::_countElementsInOrder)
      .Field("_timeWait", &Hero::_timeWait)
      .Field("_table", &Hero::_table)
      .Field("_coin", &Hero::_coin)
      .Field("IsVip", &Hero::IsVip)
      .Field("_glow", &Hero::_glow)
      .Field("_vip", &Hero::_vip)
      .Field("_anima", &Hero::_anima)
      .Field("_startPosition", &Hero::_startPosition)
      .Field("_soundStartPay", &Hero::_soundStartPay)
      .Field("_soundEndPay", &Hero::_soundEndPay)
      .Field("_soundOk", &Hero::_soundOk)
      .Field("_soundNotOk", &Hero::_soundNotOk)
      .Field("_clickCollider", &Hero::_clickCollider)
      .Field("_activeTypes", &Hero::_activeTypes)
      .Field("_spot", &Hero::_spot)
      .Field("MaxInOrder", &Hero::MaxInOrder)
      .Field("_sortingGroup", &Hero::_sortingGroup);
}

#include "day/LeaveLvl.h"

#include "data/Game.h"
#include "day/IngameProcessController.h"
#include "platform/ComponentRegistry.h"

ENGINE_COMPONENT(LeaveLvl) {
  type.Field("_leavBtn", &LeaveLvl::_leavBtn).Step("OnLeave", &LeaveLvl::OnLeave);
}

void LeaveLvl::Awake() {
  if (_leavBtn) _listener = _leavBtn->onClick.AddListener([this] { OnLeave(); });
}

void LeaveLvl::OnDestroy() {
  if (_leavBtn) _leavBtn->onClick.RemoveListener(_listener);
}

// Leaving a day counts as a lost day for the café's adaptive balance.
void LeaveLvl::OnLeave() {
  Game::Player().AdaptiveBalansPrersonal(IngameProcessController::Restaurant()).PowChange(-1);
}

/*
 * Asks the linked switcher to open its curtain once, in Start; without a link it only logs the
 * object's path.
 */
#include "scenes/OpenCurtainOnStart.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "scenes/SceneSwitcher.h"

ENGINE_COMPONENT(OpenCurtainOnStart) { type.Field("_switcher", &OpenCurtainOnStart::_switcher); }

void OpenCurtainOnStart::Start() {
  if (_switcher) _switcher->Open();
  else engine::Log::Warning("OpenCurtainOnStart: no _switcher on '" + gameObject()->path() + "'.");
}

#include "app/lib/Startup.h"

#include "core/events/NotifierEvents.h"
#include "data/Game.h"
#include "data/PatchSystem.h"
#include "platform/Culture.h"
#include "platform/Engine.h"

namespace app {

void AddStartupHooks() {
  engine::Engine::AddBeforeSceneLoadHook([] { Game::Init(); });
  engine::Engine::AddBeforeSceneLoadHook([] { Core::NotifierEvents::Init(); });

  engine::Engine::AddAfterSceneLoadHook([] { PatchSystem::Ini(); });
  engine::Engine::AddAfterSceneLoadHook([] { engine::Culture::Set("en-US"); });
}

}  // namespace app

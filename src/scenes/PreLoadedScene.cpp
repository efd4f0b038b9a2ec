#include "scenes/PreLoadedScene.h"

#include "platform/ComponentRegistry.h"
#include "platform/Localization.h"
#include "platform/Prefs.h"
#include "platform/SceneManager.h"
#include "scenes/SceneSwitcher.h"

ENGINE_COMPONENT(PreLoadedScene) {}

void PreLoadedScene::Start() { StartRoutine(LoadScenes()); }

engine::Routine PreLoadedScene::LoadScenes() {
  const std::string chosen = engine::Prefs::GetString(kLanguageKey, "");
  const std::string device = engine::Localization::DeviceLanguage();
  if (engine::Localization::HasLanguage(chosen))
    engine::Localization::CurrentLanguage(chosen);
  else if (engine::Localization::HasLanguage(device))
    engine::Localization::CurrentLanguage(device);

  const engine::AsyncOperation loaded =
      engine::SceneManager::LoadScene(kLoadedScene, engine::LoadSceneMode::Additive);
  // By reference: g++ 12 destroys the by-value captures of a closure made inside co_await twice.
  co_await engine::WaitUntil([&loaded] { return loaded.isDone(); });

  // The start scene, and this routine with it, ends when the menu has loaded.
  engine::SceneManager::LoadScene(SceneSwitcher::kMainScene);
  SceneSwitcher::NeedFastOpen();
}

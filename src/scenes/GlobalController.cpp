/*
 * Keeps one controller alive across scene loads and offers link opening and frame rate changes.
 * Awake claims the shared reference, and instance() falls back to a search by object name while
 * that reference is empty.
 */
#include "scenes/GlobalController.h"

#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Links.h"

ENGINE_COMPONENT(GlobalController) {
  type.Field("youTubUrl", &GlobalController::youTubUrl)
      .Field("androidGameLink", &GlobalController::androidGameLink)
      .Step("openYouTub", &GlobalController::openYouTub)
      .Step("RateGame", &GlobalController::RateGame);
}

engine::Ref<GlobalController> GlobalController::_instance;

GlobalController* GlobalController::instance() {
  if (!_instance)
    if (engine::GameObject* found = engine::GameObject::Find(kObjectName))
      _instance = found->GetComponent<GlobalController>();
  return _instance.get();
}

void GlobalController::Awake() {
  // instance() may have found this very component before its Awake ran, so a filled reference
  // alone does not mean a duplicate. A real duplicate destroys its whole object, and the first one
  // stays.
  if (_instance && _instance != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void GlobalController::OnApplicationFocus(bool /*hasFocus*/) {
  engine::Application::targetFrameRate(kFocusFrameRate);
}

void GlobalController::OnApplicationPause(bool /*paused*/) {
  engine::Application::targetFrameRate(kPauseFrameRate);
}

void GlobalController::openYouTub() { engine::Links::Open(youTubUrl); }

void GlobalController::RateGame() { engine::Links::Open(androidGameLink); }

#pragma once
// GlobalController: the game's persistent controller, authored in the scene "Loaded". The first
// one created becomes the instance and is kept through scene loads; a later copy destroys its
// own object.
//
// Frame rate: whenever the application gains or loses focus the target frame rate becomes 60;
// whenever the system pauses or resumes the application it becomes 30.
//
// The two links are settings of the object in "Loaded"; they open through engine::Links.
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

class GlobalController final : public engine::Component {
 public:
  static constexpr const char* kObjectName = "GlobalController";
  static constexpr int kFocusFrameRate = 60;
  static constexpr int kPauseFrameRate = 30;

  // Links of the game's video channel and store page; empty by default.
  std::string youTubUrl;
  std::string androidGameLink;

  // The instance; found by the object name "GlobalController" when none has been created yet.
  // Null when there is none.
  static GlobalController* instance();

  // Scene buttons: open the video channel, or the store page to rate the game (an empty or
  // non-web link opens nothing and says so in the log).
  void openYouTub();
  void RateGame();

 protected:
  void Awake() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

 private:
  // A Ref: it is null again once the instance is destroyed (also by the runtime's reset).
  static engine::Ref<GlobalController> _instance;
};

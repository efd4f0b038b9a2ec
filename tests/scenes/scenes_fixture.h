#pragma once
// Shared ground of the scene-switching tests: the fixture assets (fixtures/: small scenes,
// a curtain controller whose triggers stay set so a test can read them, a window controller with
// its "View" flag), three configured cafés with the scene keys "Restaurant", "Cafe1" and
// "Cafe2", the event pump and the audio service.
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "support/HeadlessFixture.h"

class ScenesTest : public HeadlessTest {
 protected:
  void SetUp() override;

  // A new root object with an animator playing the fixture controller.
  static engine::Animator* MakeAnimator(const std::string& name, const std::string& controller);
  // The curtain triggers ("Open", "FastOpen", "Close", "FastClose") that are set.
  static std::vector<std::string> SetTriggers(engine::Animator& curtain);
  // A silent clip of one second, made in code.
  static engine::AudioClipPtr MakeClip(const std::string& name);
  // Some audio source plays `clip` now.
  static bool Sounding(const engine::AudioClipPtr& clip);
  // Log lines of the switcher and the interstitial hooks, in order.
  std::vector<std::string> SwitchLines() const;
  // Steps until `scene` is the active scene (at most `maxFrames` frames); false if it never is.
  bool StepUntilActive(const std::string& scene, int maxFrames = 300);
};

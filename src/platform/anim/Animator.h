#pragma once
// Animator: plays an authored state machine (AnimatorController.h) on its object and the objects
// beneath it. Game code drives it through parameters; the controller decides what is shown.
//
//   animator->SetBool("View", true);     // the window's controller moves to its show tween
//   animator->SetTrigger("FastClose");   // the curtain closes fast
//
// Fields: `controller` names assets/animations/<controller>.json; `speed` multiplies the time
// it plays (below 0 counts as 0); `updateMode` Normal follows game time (stops while the time
// scale is 0), UnscaledTime follows real time (interface and curtain animators).
//
// Each frame, in the animation phase, every enabled animator on an active object, in creation
// order:
//   1. enters the controller's default state the first time (and a state asked for by Play);
//   2. takes the first transition that may go: the "any state" ones first, then the current
//      state's, each list in authored order. A transition goes when all its conditions hold and,
//      if it has an exit time, the state has played at least that share of its duration (with
//      the time reached at the end of the last frame). Only the triggers of the transition taken
//      are consumed; others stay set. At most one transition per frame; there is no blending;
//   3. advances the state by this frame's time; events whose time is passed fire once (those at
//      time 0 fire on entering; in a looping state, once per cycle), then the tracks set their
//      properties for the new time. A state entered in this frame already plays this frame.
// Tracks write their properties every frame while their state is current (also after they have
// ended), so game code does not move what a current track animates; they apply in the order
// written, so on the same property the later one wins.
//
// Parameters keep their values while the animator is disabled or its object inactive; the state
// is kept too and resumes where it stopped.
//
// Mistakes are one error line each, once per animator, and the animator carries on: an unknown
// controller, state or parameter, a parameter used as the wrong type, a track or event whose path
// finds no object, an object with no coloured component (Component::AnimatedColor) for a colour
// track, an event step that no component has.
#include <array>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/anim/AnimatorController.h"

namespace engine {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 1 };

class Animator final : public Component {
 public:
  std::string controller;
  float speed = 1.f;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  void SetBool(std::string_view name, bool value);
  // Also reads whether a trigger is set.
  bool GetBool(std::string_view name);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name);
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name);
  // Set until a transition that tests it is taken, or ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Switches to `state` at its start; its entry and tracks take effect in the next animation
  // phase. An unknown state is an error line and changes nothing.
  void Play(std::string_view state);
  // The current state's name; empty before the controller is read or when it has none.
  std::string CurrentState();
  // Seconds the current state has played (not wrapped in a looping state).
  float StateTime() const { return time_; }

  // Reads the controllers of the Animators in `root`'s subtree, active or not, into the shared
  // cache now (AnimatorController::Load), for a part of the scene that shows up later (a window)
  // and should not read files in the frame it opens. Problems are reported as ever, by each
  // Animator when it first plays.
  static void ReadControllers(const GameObject& root);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct TrackTarget {
    Ref<GameObject> object;
    Ref<Component> tinted;  // colour and alpha tracks
    std::array<float, 4> from{};
  };

  static void AnimateAll();
  void Animate(float seconds);

  // Reads the controller when it is not read yet or `controller` has changed; false without one.
  bool Bind();
  // The parameter `name` of one of the `types`; -1 (reported once) otherwise.
  int Parameter(std::string_view name, std::initializer_list<AnimatorParameterType> types,
                const char* use);
  void Report(const std::string& problem);
  std::string Where() const;

  void Enter();
  const AnimatorTransition* PickTransition() const;
  void Take(const AnimatorTransition& transition);
  void FireEvents(float from, float to);
  void Fire(const AnimationEvent& event);
  void ApplyTracks();
  GameObject* Target(const std::string& path, const std::string& label);

  std::shared_ptr<const AnimatorController> controller_;
  std::string boundName_;
  bool bound_ = false;
  std::vector<double> values_;
  int state_ = -1;
  bool entered_ = false;
  float time_ = 0.f;
  int generation_ = 0;  // changes whenever the state changes, so an event can end the frame's work
  std::vector<TrackTarget> targets_;
  std::set<std::string> reported_;
};

}  // namespace engine

#pragma once
// AnimatorController: the authored state machine an Animator plays, read from
// assets/animations/<Name>.json (the format is described in assets/animations/README.md).
//
// A controller is shared, read-only data: parameters (name, type, default), states (duration,
// loop flag, tracks, events, outgoing transitions), "any state" transitions and the state the
// machine starts in. Names are resolved to indices when the file is read, and every problem in
// the file is one error line naming the file and the place
// ("animations/Window.json: states[1] 'Showing': tracks[0]: unknown property 'colour'"); the
// faulty part is left out and the rest of the controller works.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/Easing.h"

namespace engine {

enum class AnimatorParameterType { Bool, Float, Int, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  // Bools and triggers 0 or 1; ints exact.
  double defaultValue = 0.0;
};

struct AnimatorCondition {
  enum class Test { IsTrue, IsFalse, Greater, Less, Equals, NotEquals };
  int parameter = 0;  // index into the controller's parameters
  Test test = Test::IsTrue;
  double threshold = 0.0;

  bool Holds(double value) const;
};

struct AnimatorTransition {
  int target = 0;  // state index
  // All must hold. Triggers among them are consumed when the transition is taken.
  std::vector<AnimatorCondition> conditions;
  // Normalised time of the state (elapsed / duration) from which the transition may be taken.
  std::optional<float> exitTime;
};

// A tween of one property of an object below the animator's (or of its own, path "").
struct AnimationTrack {
  enum class Property { LocalPosition, LocalScale, Color, Alpha };
  std::string label;       // "tracks[0]", for error lines
  std::string path;
  Property property = Property::LocalPosition;
  std::string component;   // Color / Alpha: the component type to tint; empty: the first coloured
  int count = 0;           // values used: position / scale 2 or 3, colour 3 or 4, alpha 1
  std::optional<std::array<float, 4>> from;  // none: the value when the state is entered
  std::array<float, 4> to{};
  float start = 0.f;       // seconds into the state
  float end = 0.f;
  Ease ease = Ease::Linear;

  // The tween's share of the way at `stateTime` (eased; 0 before start, 1 after end).
  float Progress(float stateTime) const;
};

// A call made once when the state's time passes `time`: "SetActive" of the object at `path`, or
// a step registered by one of its components (ComponentRegistry.h).
struct AnimationEvent {
  std::string label;       // "events[0]", for error lines
  float time = 0.f;
  std::string path;
  std::string call;
  std::string component;   // the component type to call; empty: the first that has the step
  nlohmann::ordered_json argument;  // null for none
};

struct AnimatorState {
  std::string name;
  float duration = 0.f;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
  std::vector<AnimatorTransition> transitions;
};

class AnimatorController {
 public:
  // The controller "animations/<name>" from Resources, read once and shared (the cache empties
  // on engine::Reset). Null when there is no such file, it cannot be read or it is not JSON
  // (Resources.h and JsonLimits.h say which files are refused): `problem` then says
  // why, and the caller reports it (it knows which object asked).
  static std::shared_ptr<const AnimatorController> Load(std::string_view name,
                                                        std::string& problem);
  // Reads a controller from JSON; `file` names it in error lines.
  static std::shared_ptr<const AnimatorController> Parse(std::string file,
                                                         const nlohmann::ordered_json& json);

  const std::string& file() const { return file_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& anyState() const { return anyState_; }
  // Index of the state the machine starts in; -1 when there are no states.
  int defaultState() const { return defaultState_; }

  // -1 when there is none of that name.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;

 private:
  friend class ControllerReader;

  std::string file_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> anyState_;
  int defaultState_ = -1;
};

}  // namespace engine

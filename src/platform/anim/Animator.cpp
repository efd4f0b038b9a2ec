/*
 * Runs authored state machines one frame at a time. OnEnable and OnDisable keep a shared list of
 * playing animators; AnimateAll walks it in the Animation phase, and Animate binds the controller,
 * enters or switches state, moves time_, fires events and writes tracks, in that order. Parameter
 * setters only store into values_, which PickTransition reads in a later pass. Bind must come
 * before the rest, because state_, values_ and targets_ fit only the controller they were made
 * from. Events call out to code that may switch the state, so generation_ is compared after each
 * one.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/ComponentSnapshot.h"
#include "platform/Engine.h"
#include "platform/Lifecycle.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/anim/LiveList.h"

namespace engine {
namespace {

LiveList<Animator>& Playing() {
  static LiveList<Animator> list;
  return list;
}

const char* KindName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  // Reached only by a value outside the enum.
  return "?";
}

using Values = std::array<float, 4>;

// Slot layout shared with Write and the tracks' `to`: x, y, z for position and scale, the alpha
// alone in slot 0, or r, g, b, a. A colour track without a component reads as zeros.
Values Read(const AnimationTrack& track, GameObject& object, const Component* tinted) {
  using P = AnimationTrack::Property;
  Values out{};
  if (track.property == P::LocalPosition || track.property == P::LocalScale) {
    const Vec3 v = track.property == P::LocalPosition ? object.localPosition() : object.localScale();
    out = {v.x, v.y, v.z, 0.f};
  } else if (tinted != nullptr) {
    const Color c = tinted->AnimatedColor().value_or(Color::White());
    out = track.property == P::Alpha ? Values{c.a, 0.f, 0.f, 0.f} : Values{c.r, c.g, c.b, c.a};
  }
  return out;
}

// Starts from the object's current value and overwrites only what the track covers: z needs a
// count of 3 and a colour's alpha a count of 4, so game code stays free to change the rest.
void Write(const AnimationTrack& track, GameObject& object, Component* tinted, const Values& v) {
  using P = AnimationTrack::Property;
  if (track.property == P::LocalPosition || track.property == P::LocalScale) {
    Vec3 current = track.property == P::LocalPosition ? object.localPosition() : object.localScale();
    current.x = v[0];
    current.y = v[1];
    if (track.count == 3) current.z = v[2];
    if (track.property == P::LocalPosition) object.localPosition(current);
    else object.localScale(current);
    return;
  }
  if (tinted == nullptr) return;
  Color c = tinted->AnimatedColor().value_or(Color::White());
  if (track.property == P::Alpha) {
    c.a = v[0];
  } else {
    c = {v[0], v[1], v[2], track.count == 4 ? v[3] : c.a};
  }
  tinted->SetAnimatedColor(c);
}

// Whether some time e + k * period (k >= 0) lies in (from, to].
bool Passed(double e, double from, double to, double period) {
  // Open at `from`, so an event exactly on a frame boundary fires in the frame that reaches it and
  // not again in the next.
  if (period <= 0.0) return from < e && e <= to;
  // Compares how many occurrences lie behind each end. With e = 0.25, period 1 and a step from 0.9
  // to 1.3: floor(1.05) = 1 > floor(0.65) = 0, so it passed. A step across several cycles still
  // answers true just once.
  return std::floor((to - e) / period) > std::floor((from - e) / period);
}

}  // namespace

// --- the frame's animation phase ---

void Animator::OnEnable() {
  // A static initializer runs once, so the hook is added a single time however many animators are
  // enabled.
  static const int hook = Engine::AddFrameHook(Engine::Phase::Animation, &Animator::AnimateAll);
  (void)hook;
  Playing().Add(this);
}

void Animator::OnDisable() { Playing().Remove(this); }

void Animator::ReadControllers(const GameObject& root) {
  std::string problem;
  for (const Animator* animator : root.GetComponentsInChildren<Animator>(true))
    if (!animator->controller.empty()) AnimatorController::Load(animator->controller, problem);
}

// Works on a snapshot, because an event fired by one animator may destroy, disable or enable
// others. That is also why each one is tested again just before its turn.
void Animator::AnimateAll() {
  for (const Ref<Animator>& animator : Playing().Snapshot()) {
    Animator* a = animator.get();
    if (a == nullptr || !a->isActiveAndEnabled()) continue;
    const float frame =
        a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Clamping the speed keeps time_ from running backwards, which Passed relies on.
    detail::Call(*a, "animation", [&] { a->Animate(frame * std::max(a->speed, 0.f)); });
  }
}

void Animator::Animate(float seconds) {
  if (!Bind() || state_ < 0) return;
  // An event may switch the state (Play) or rebind the controller: the frame's work ends there.
  int generation = generation_;
  // A state entered here has already fired its time 0 events when the transitions are tested, and
  // may still be left in this same frame.
  if (!entered_) {
    Enter();
    if (generation != generation_) return;
  }
  if (const AnimatorTransition* transition = PickTransition()) {
    Take(*transition);
    // Take has moved generation_ on; with the old number the test after Enter would end every
    // frame that takes a transition.
    generation = generation_;
    Enter();
    if (generation != generation_) return;
  }
  const float before = time_;
  time_ += seconds;
  FireEvents(before, time_);
  // After a switch targets_ still belongs to the old state, so its entries must not be paired with
  // the new state's tracks.
  if (generation == generation_) ApplyTracks();
}

// --- parameters ---

bool Animator::Bind() {
  // A failed load is remembered too and not tried again until the name changes. bound_ tells
  // "never tried" from "tried with an empty name", since both names are empty at first.
  if (bound_ && boundName_ == controller) return controller_ != nullptr;
  bound_ = true;
  boundName_ = controller;
  reported_.clear();
  controller_ = nullptr;
  values_.clear();
  state_ = -1;
  entered_ = false;
  time_ = 0.f;
  // Ends the frame's work if the rebinding happened inside an event.
  ++generation_;
  if (controller.empty()) {
    Report("Animator.controller: no controller set");
    return false;
  }
  std::string problem;
  controller_ = AnimatorController::Load(controller, problem);
  if (controller_ == nullptr) {
    Report("Animator.controller: " + problem);
    return false;
  }
  // values_ runs parallel to parameters(), so one index serves both. Triggers start unset whatever
  // their default says.
  for (const AnimatorParameter& parameter : controller_->parameters())
    values_.push_back(parameter.type == AnimatorParameterType::Trigger ? 0.0 : parameter.defaultValue);
  // Room for the targets of the state with the most tracks: entering a state later allocates
  // nothing.
  std::size_t tracks = 0;
  for (const AnimatorState& state : controller_->states()) tracks = std::max(tracks, state.tracks.size());
  targets_.reserve(tracks);
  // May be negative when the controller has no state; Animate and CurrentState test for that
  // before indexing.
  state_ = controller_->defaultState();
  return true;
}

// Binds first, so a parameter set before the animator's first frame lands in the new controller's
// values instead of being overwritten by its defaults.
int Animator::Parameter(std::string_view name, std::initializer_list<AnimatorParameterType> types,
                        const char* use) {
  if (!Bind()) return -1;
  const int index = controller_->FindParameter(name);
  if (index < 0) {
    Report(std::string(use) + ": no parameter '" + std::string(name) + "'");
    return -1;
  }
  const AnimatorParameterType type = controller_->parameters()[index].type;
  if (std::find(types.begin(), types.end(), type) == types.end()) {
    Report(std::string(use) + ": '" + std::string(name) + "' is a " + KindName(type));
    return -1;
  }
  return index;
}

void Animator::SetBool(std::string_view name, bool value) {
  const int i = Parameter(name, {AnimatorParameterType::Bool}, "SetBool");
  if (i >= 0) values_[i] = value ? 1.0 : 0.0;
}

bool Animator::GetBool(std::string_view name) {
  const int i =
      Parameter(name, {AnimatorParameterType::Bool, AnimatorParameterType::Trigger}, "GetBool");
  return i >= 0 && values_[i] != 0.0;
}

void Animator::SetFloat(std::string_view name, float value) {
  const int i = Parameter(name, {AnimatorParameterType::Float}, "SetFloat");
  if (i >= 0) values_[i] = value;
}

float Animator::GetFloat(std::string_view name) {
  const int i = Parameter(name, {AnimatorParameterType::Float}, "GetFloat");
  return i >= 0 ? static_cast<float>(values_[i]) : 0.f;
}

void Animator::SetInteger(std::string_view name, int value) {
  const int i = Parameter(name, {AnimatorParameterType::Int}, "SetInteger");
  // Stored as a double, which holds a 32-bit int exactly.
  if (i >= 0) values_[i] = value;
}

int Animator::GetInteger(std::string_view name) {
  const int i = Parameter(name, {AnimatorParameterType::Int}, "GetInteger");
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}

void Animator::SetTrigger(std::string_view name) {
  const int i = Parameter(name, {AnimatorParameterType::Trigger}, "SetTrigger");
  // A flag, not a count: setting it twice before a transition consumes it has the effect of one.
  if (i >= 0) values_[i] = 1.0;
}

void Animator::ResetTrigger(std::string_view name) {
  const int i = Parameter(name, {AnimatorParameterType::Trigger}, "ResetTrigger");
  if (i >= 0) values_[i] = 0.0;
}

// --- states ---

void Animator::Play(std::string_view state) {
  if (!Bind()) return;
  const int index = controller_->FindState(state);
  if (index < 0) {
    Report("Play: no state '" + std::string(state) + "'");
    return;
  }
  // Naming the current state restarts it. Entry waits for the next Animate, but StateTime reads 0
  // at once.
  state_ = index;
  entered_ = false;
  time_ = 0.f;
  ++generation_;
}

std::string Animator::CurrentState() {
  if (!Bind() || state_ < 0) return "";
  return controller_->states()[state_].name;
}

const AnimatorTransition* Animator::PickTransition() const {
  const AnimatorState& state = controller_->states()[state_];
  // Not wrapped in a looping state: 2.5 s of a 1 s loop gives 2.5, so an exit time of 1 holds from
  // the end of the first cycle onwards. A state without duration counts as fully played.
  const float normalized = state.duration > 0.f ? time_ / state.duration : 1.f;
  auto may = [&](const AnimatorTransition& t) {
    if (t.exitTime && normalized < *t.exitTime) return false;
    for (const AnimatorCondition& c : t.conditions)
      if (!c.Holds(values_[c.parameter])) return false;
    return true;
  };
  for (const AnimatorTransition& t : controller_->anyState())
    if (may(t)) return &t;
  for (const AnimatorTransition& t : state.transitions)
    if (may(t)) return &t;
  return nullptr;
}

// Only moves the state; Enter must follow before any track is applied.
void Animator::Take(const AnimatorTransition& transition) {
  for (const AnimatorCondition& c : transition.conditions)
    if (controller_->parameters()[c.parameter].type == AnimatorParameterType::Trigger)
      values_[c.parameter] = 0.0;
  state_ = transition.target;
  entered_ = false;
  time_ = 0.f;
  ++generation_;
}

void Animator::Enter() {
  entered_ = true;
  time_ = 0.f;
  const AnimatorState& state = controller_->states()[state_];
  // One entry per track, at the same index. An entry whose object stays null is skipped by
  // ApplyTracks.
  targets_.assign(state.tracks.size(), TrackTarget{});
  for (std::size_t i = 0; i < state.tracks.size(); ++i) {
    const AnimationTrack& track = state.tracks[i];
    GameObject* object = Target(track.path, track.label);
    if (object == nullptr) continue;
    TrackTarget& target = targets_[i];
    target.object = object;
    if (track.property == AnimationTrack::Property::Color ||
        track.property == AnimationTrack::Property::Alpha) {
      // The first component that matches the track's type name, if given, and has a colour is the
      // one tinted.
      for (const auto& owned : detail::ObjectAccess::Components(*object)) {
        Component* c = owned.get();
        if (!track.component.empty() && c->TypeName() != track.component) continue;
        if (!c->AnimatedColor()) continue;
        target.tinted = c;
        break;
      }
      if (target.tinted == nullptr) {
        Report("state '" + state.name + "': " + track.label + ": '" + track.path + "' has no " +
               (track.component.empty() ? "coloured component" : "coloured " + track.component));
        target.object = nullptr;
        continue;
      }
    }
    // Without an authored start the tween begins at the present value: a fade out entered while
    // alpha is 0.4 runs from 0.4, with no jump. Read before the entry events fire, so their
    // changes do not count.
    target.from = track.from.value_or(Read(track, *object, target.tinted.get()));
  }
  const int generation = generation_;
  for (const AnimationEvent& event : state.events) {
    if (event.time > 0.f) continue;
    Fire(event);
    // Also protects `state` and the loop: after a rebind the controller they refer to may be gone.
    if (generation != generation_) return;
  }
}

void Animator::FireEvents(float from, float to) {
  const int generation = generation_;
  const AnimatorState& state = controller_->states()[state_];
  const double period = state.loop ? state.duration : 0.0;
  // A state that does not loop stops at its duration. With duration 1, a step from 0.95 to 1.05
  // becomes (0.95, 1] and fires an event at 1; the next becomes (1, 1], which is empty.
  const double end = state.loop ? to : std::min(to, state.duration);
  const double start = state.loop ? from : std::min(from, state.duration);
  for (const AnimationEvent& event : state.events) {
    if (!Passed(event.time, start, end, period)) continue;
    Fire(event);
    if (generation != generation_) return;
  }
}

void Animator::Fire(const AnimationEvent& event) {
  // The state as it was when the event fired, even when the step it calls changes it.
  const std::shared_ptr<const AnimatorController> controller = controller_;
  const int state = state_;
  const auto where = [&] { return "state '" + controller->states()[state].name + "': " + event.label; };
  GameObject* object = Target(event.path, event.label);
  if (object == nullptr) return;
  // Without a component name SetActive addresses the object itself, not a component's step.
  if (event.call == "SetActive" && event.component.empty()) {
    if (event.argument.is_boolean()) object->SetActive(event.argument.get<bool>());
    else Report(where() + ": SetActive takes true or false");
    return;
  }
  for (const Ref<Component>& ref : detail::ComponentSnapshot(object)) {
    Component* c = ref.get();
    if (c == nullptr) continue;
    const ComponentType* type = ComponentRegistry::Find(typeid(*c));
    if (!event.component.empty() && (type == nullptr || !type->IsA(event.component))) continue;
    const StepInfo* step = type ? type->FindStep(event.call) : nullptr;
    if (step == nullptr) continue;
    const std::string problem = step->Call(*c, event.argument);
    if (!problem.empty()) Report(where() + ": " + problem);
    // One event reaches one component: the first that has the step, even when the call reports a
    // problem.
    return;
  }
  Report(where() + ": '" + event.path + "' has no " +
         (event.component.empty() ? "component with" : event.component + " with") + " a step '" +
         event.call + "'");
}

void Animator::ApplyTracks() {
  const AnimatorState& state = controller_->states()[state_];
  // A loop wraps, so 5 s of a 2 s state shows 1 s; otherwise the final values are held and written
  // again each frame.
  const float at = state.loop ? std::fmod(time_, state.duration) : std::min(time_, state.duration);
  for (std::size_t i = 0; i < state.tracks.size() && i < targets_.size(); ++i) {
    const AnimationTrack& track = state.tracks[i];
    GameObject* object = targets_[i].object.get();
    if (object == nullptr) continue;
    const float share = track.Progress(at);
    Values value = targets_[i].from;
    // Interpolates from the value kept at entry, not from the last one written, so rounding does
    // not build up: from 0.2 to 1 at share 0.5 gives 0.6.
    for (int k = 0; k < track.count; ++k) value[k] += (track.to[k] - value[k]) * share;
    Write(track, *object, targets_[i].tinted.get(), value);
  }
}

// Needs a bound controller and a valid state_, as the error text names the current state.
GameObject* Animator::Target(const std::string& path, const std::string& label) {
  GameObject* object = gameObject()->FindChild(path);
  if (object == nullptr)
    Report("state '" + controller_->states()[state_].name + "': " + label + ": no object '" + path +
           "' below '" + gameObject()->path() + "'");
  return object;
}

// --- reporting ---

std::string Animator::Where() const {
  std::string where = "Animator on '" + gameObject()->path() + "'";
  if (controller_ != nullptr) where += " (" + controller_->file() + ")";
  return where;
}

void Animator::Report(const std::string& problem) {
  // Tracks and events can fail every frame; the set lets each text through once, until Bind clears
  // it for another controller.
  if (reported_.insert(problem).second) Log::Error(Where() + ": " + problem);
}

// Only the authored settings are registered; the playing state (state_, time_, values_) is not.
ENGINE_COMPONENT(Animator) {
  type.Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Field("updateMode", &Animator::updateMode);
}

}  // namespace engine

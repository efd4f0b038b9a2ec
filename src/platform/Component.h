#pragma once
// Component: behaviour attached to a GameObject. Derive from it, override the steps you need,
// and register the type (ComponentRegistry.h) so that scenes can name it and copies carry its
// fields.
//
// Lifecycle (every step is called by the runtime; an exception thrown from one is logged as one
// error line naming the step, the component type and the object, and the frame goes on):
//   Awake            once, at once when the component comes to exist on an object active in the
//                    hierarchy (created, copied or loaded), otherwise when the object is first
//                    activated. Runs whether or not the component is enabled.
//   OnEnable         after Awake, and whenever the component becomes enabled on an object active
//                    in the hierarchy.
//   Start            once, before the component's first Update, in the next frame's start step
//                    (if it is disabled then, when it is next enabled).
//   Update           every frame while enabled on an active object, in creation order.
//   OnDisable        whenever it stops being enabled-and-active (also before OnDestroy).
//   OnDestroy        at its destruction at the end of the frame (only if Awake ran).
//   OnApplicationFocus / OnApplicationPause: sent to every enabled component on an active object.
//   OnPointerDown / OnPointerClick: the pointer went down on / tapped this object's collider.
//
// Animated colour: a drawing component with a tint (sprite renderer, image, text) overrides
// AnimatedColor and SetAnimatedColor, so that animators can tween its colour and alpha without
// knowing its type. Others have no colour: AnimatedColor() is empty and setting it does nothing.
//
// Routines: StartRoutine runs a coroutine (Routine.h) owned by this component. They end with
// StopRoutine / StopAllRoutines, when the component is destroyed, and when its object stops
// being active in the hierarchy. Disabling the component alone does not stop them.
#include <cstddef>
#include <optional>
#include <string>

#include "platform/Color.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {

class GameObject;

class Component : public Object {
 public:
  // The object this component is on (never null while the component lives).
  GameObject* gameObject() const { return owner_; }

  bool Enabled() const { return enabled_; }
  // Raises OnEnable / OnDisable when that changes the enabled-and-active state.
  void Enabled(bool enabled);
  bool isActiveAndEnabled() const { return enabledNotified_; }

  // The registered name of this component's type (the C++ name when not registered).
  std::string TypeName() const;

  // Runs the routine at once up to its first wait. On an object that is not active in the
  // hierarchy the routine does not run (error line) and the handle is empty.
  RoutineHandle StartRoutine(Routine routine);
  // Ends that routine of this component (no effect when it has already ended).
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Same as gameObject()->GetComponent<T>().
  template <class T>
  T* GetComponent() const;

  // The tint an animator drives; empty for a component without a colour.
  virtual std::optional<Color> AnimatedColor() const { return std::nullopt; }
  virtual void SetAnimatedColor(Color /*color*/) {}

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update();  // the default does nothing (and the runtime stops calling it)
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnPointerDown() {}
  virtual void OnPointerClick() {}

 private:
  friend struct detail::ObjectAccess;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledNotified_ = false;  // OnEnable ran without a matching OnDisable yet
  bool started_ = false;
  bool dying_ = false;
  std::size_t liveIndex_ = static_cast<std::size_t>(-1);  // place in the Update order
};

}  // namespace engine

#include "platform/GameObject.h"

#pragma once
// Core::NotifierEvents: the event pump. Publishers never call handlers; they register the event,
// which appends the channel to Events, the one global first-in-first-out queue. The pump delivers
// everything queued once per frame, in registration order across all channels.
//
// PumpStep (every frame): while Events is not empty, takes the oldest entry and calls its
// Notify(). The count is tested afresh each time, so an event registered by a handler is
// delivered in the same step, after everything queued before it. A handler that throws ends its
// notification (the handlers after it in that list do not run), the exception leaves PumpStep,
// and the entries still queued wait for the next step.
//
// OnSceneLoaded (after a scene has loaded): empties Events without delivering anything. Each
// dropped entry also drops the oldest arguments (or sender) of its own channel, so the channels'
// queues stay paired with Events and a later delivery never receives the arguments of a
// registration that was thrown away. Tests get the same clean-up from the reset hook.
//
// In the running game the pump is a component on a persistent object named "NotifierEvents",
// made by Init before the first scene (the start-of-application hook): its Update is the
// per-frame step, at its place in the frame (created first, it updates first, so an event
// registered by a later Update is delivered in the next frame), and Init hooks OnSceneLoaded
// to the engine's scene-loaded step. There is one pump per process; Init again does nothing
// while it lives.
#include <memory>
#include <vector>

#include "core/events/ITypeEvent.h"
#include "core/events/RingQueue.h"
#include "platform/Component.h"

namespace Core {

class NotifierEvents : public engine::Component {
 public:
  using Queue = RingQueue<ITypeEvent*>;

  static void Init();

  // The channels waiting for delivery, oldest first; a channel stands once per registration.
  static const Queue& Events() { return pump_.state.events; }

  static void Register(ITypeEvent* newEvent) { pump_.state.events.Enqueue(newEvent); }

  static void PumpStep();
  static void OnSceneLoaded();

  // A delivery walks its handler list without holding a reference to it. So while PumpStep runs,
  // a channel that lets go of a handler list (a change of subscribers, or its own destruction)
  // hands it here, and the list lives until the step ends.
  static void KeepWhileDelivering(std::shared_ptr<const void> list) {
    if (pump_.state.delivering != 0) pump_.state.kept.push_back(std::move(list));
  }

 protected:
  void Update() override { PumpStep(); }
  void OnDestroy() override;

 private:
  friend class ITypeEvent;
  // Takes a dying channel's entries out of Events.
  static void Forget(const ITypeEvent* channel) noexcept;

  struct State {
    Queue events;
    int delivering = 0;  // PumpStep calls in progress
    std::vector<std::shared_ptr<const void>> kept;
  };
  // Ready before any code runs and never destroyed: channels with static storage still leave the
  // queue when they die at the end of the process.
  union Forever {
    constexpr Forever() : state() {}
    ~Forever() {}
    State state;
  };
  static Forever pump_;
};

constinit inline NotifierEvents::Forever NotifierEvents::pump_{};

}  // namespace Core

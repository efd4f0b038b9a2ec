#pragma once
// Core::NotifierEvents: the event pump. Publishers never call handlers; they register the event,
// which appends the channel to Events, the one global first-in-first-out queue. The pump delivers
// everything queued once per frame, in registration order across all channels.
//
// PumpStep (every frame): while Events is not empty, takes the oldest entry and delivers it:
// each entry carries the function that delivers its channel, which is the channel's Notify()
// (the channels of this folder hand in their own Notify as a direct call, so a delivery costs
// no virtual dispatch). The count is tested afresh each time, so an event registered by a handler is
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
#include <utility>
#include <vector>

#include "core/events/ITypeEvent.h"
#include "core/events/RingQueue.h"
#include "platform/Component.h"

namespace Core {

// A value a registration appends to one of its channel's queues.
template <class T>
struct Queued {
  RingQueue<T>& queue;
  T& value;
};
// Spelled out for compilers without deduction for aggregates (clang before 17).
template <class T>
Queued(RingQueue<T>&, T&) -> Queued<T>;

class NotifierEvents : public engine::Component {
 public:
  // How the pump delivers one entry: a function that does what the channel's Notify does.
  using Delivery = void (*)(ITypeEvent& channel);
  // One registration: the channel, and the function that delivers it.
  struct Pending {
    ITypeEvent* channel;
    Delivery deliver;
  };
  using Queue = RingQueue<Pending>;

  static void Init();

  // The channels waiting for delivery, oldest first; a channel stands once per registration.
  static const Queue& Events() { return pump_.state.events; }

  // Queues the channel; the pump will call its Notify.
  static void Register(ITypeEvent* newEvent) { Register(newEvent, &CallNotify); }

  // One registration of a channel that keeps queues of its own (arguments, senders): the entry in
  // Events, with the function the pump calls to deliver it in place of the virtual Notify (it
  // must do what the channel's Notify does; a scene load still drops the entry through Discard),
  // and each value appended to its queue. Room is made in every queue before anything is
  // appended, so a failed growth changes nothing; the common case is a single untaken branch.
  template <class... T>
  static void Register(ITypeEvent* newEvent, Delivery deliver, Queued<T>... values) {
    Queue& events = pump_.state.events;
    // Bitwise on purpose: one branch for all the queues (as ints, which clang does not warn of).
    if ((static_cast<int>(events.Full()) | ... | static_cast<int>(values.queue.Full()))) [[unlikely]] {
      events.MakeRoom();
      (values.queue.MakeRoom(), ...);
    }
    events.EnqueueInRoom(Pending{newEvent, deliver});
    (values.queue.EnqueueInRoom(std::move(values.value)), ...);
  }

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
  static void CallNotify(ITypeEvent& channel) { channel.Notify(); }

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

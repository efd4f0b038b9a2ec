#pragma once
// DragOutcome: how a holder (a plate, a griddle unit, a coffee machine unit, a cup holder, a
// storage) follows the one food it holds through Draggable's sender-keyed channels: the food is
// picked up (EventSenderDrag), taken by a drop target (EventDragAccept) or dropped nowhere
// (EventDragCancel).
//
// The subscriptions are keyed by a reference to the food, which outlives the food itself: a taker
// may destroy the food before its outcome reaches the holder, and the subscriptions must still
// go. So the helper remembers the key and which channels it listens to, and takes back exactly
// those.
//
//   Bind(holder, onDrag, onAccept, onCancel)  the holder's handlers (once, before any Follow);
//                                             a null one is never subscribed.
//   Follow(food, channels)     unfollows the food before, then listens to `channels` of `food`.
//   Listen(channels, on)       starts or stops listening to `channels` of the food followed now.
//   Unfollow()                 stops every channel and forgets the food.
//   Following()                a food is followed (even one destroyed since).
#include <optional>
#include <type_traits>

#include "core/events/Handler.h"
#include "kitchen/drag/Draggable.h"

class DragOutcome {
 public:
  enum Channel : unsigned { Drag = 1u, Accept = 2u, Cancel = 4u, Outcome = Accept | Cancel };

  template <class H>
  using Step = std::type_identity_t<void (H::*)()>;

  template <class H>
  void Bind(H* holder, Step<H> onDrag, Step<H> onAccept, Step<H> onCancel) {
    if (onDrag) drag_.emplace(holder, onDrag);
    if (onAccept) accept_.emplace(holder, onAccept);
    if (onCancel) cancel_.emplace(holder, onCancel);
  }

  void Follow(const Draggable::Sender& food, unsigned channels) {
    Unfollow();
    food_ = food;
    Listen(channels, true);
  }

  void Listen(unsigned channels, bool on) {
    Switch(Draggable::EventSenderDrag, drag_, Drag, channels, on);
    Switch(Draggable::EventDragAccept, accept_, Accept, channels, on);
    Switch(Draggable::EventDragCancel, cancel_, Cancel, channels, on);
  }

  void Unfollow() {
    if (food_.empty()) return;
    Listen(Drag | Outcome, false);
    food_ = nullptr;
  }

  bool Following() const { return !food_.empty(); }

 private:
  using SenderChannel = Core::TypeEventSender<Draggable::Sender>;

  void Switch(SenderChannel& channel, const std::optional<Core::Handler<void()>>& handler,
              unsigned which, unsigned channels, bool on) {
    if (!handler || (channels & which) == 0 || ((listening_ & which) != 0) == on) return;
    if (on) {
      channel.Subscribe(food_, *handler);
      listening_ |= which;
    } else {
      channel.Unsubscribe(food_, *handler);
      listening_ &= ~which;
    }
  }

  Draggable::Sender food_;
  unsigned listening_ = 0;
  std::optional<Core::Handler<void()>> drag_, accept_, cancel_;
};

#pragma once
// The handler half every TypeEvent form shares: `_actions` and Subscribe/Unsubscribe on it.
//
// `_actions` starts as the shared do-nothing list of its signature and is never empty. That list
// stands for "no subscribers": the first Subscribe replaces it with a list of just the new
// handler, and removing the last subscriber brings it back. Which handlers run, and in which
// order, is as if the do-nothing handler stayed first in the list; a delivery to subscribers just
// saves the no-op call.
//
// Channels are owned members. Copying the owner gives a new channel: no subscribers, nothing
// pending (the subscribers asked the original, and its pending entries name the original).
// Assigning to a channel leaves it as it is, so an owner can still be assigned as a whole.
#include <cstddef>

#include "core/events/HandlerList.h"
#include "core/events/ITypeEvent.h"
#include "core/events/NotifierEvents.h"

namespace Core {

template <class... A>
class HandlerChannel : public ITypeEvent {
 public:
  using HandlerType = Handler<void(A...)>;

  // Appends the handler; one subscribed twice is called twice.
  void Subscribe(const HandlerType& handler) {
    Replace(_actions == NothingList<A...>() ? WithAppended(HandlerList<A...>{}, handler)
                                            : WithAppended(_actions, handler));
  }
  // Removes the last handler equal to this one; no change if there is none.
  void Unsubscribe(const HandlerType& handler) {
    auto changed = WithoutLast(_actions, handler);
    if (changed == _actions) return;
    Replace(changed->empty() ? NothingList<A...>() : std::move(changed));
  }

 protected:
  HandlerChannel() = default;
  HandlerChannel(const HandlerChannel&) : ITypeEvent() {}
  HandlerChannel& operator=(const HandlerChannel&) noexcept { return *this; }
  ~HandlerChannel() override { NotifierEvents::KeepWhileDelivering(std::move(_actions)); }

  // Every handler, in list order. A handler may change the subscribers or destroy the channel:
  // the delivery walks the list it started with, which the pump keeps alive. Most channels have
  // one handler (a subscriber, or the do-nothing one): that one is called as the delivery's last
  // act, so the delivery adds no frame of its own around the handler's call.
  void CallActions(Passed<A>... arguments) const {
    const HandlerType* const first = first_;
    const std::size_t count = count_;
    if (count == 1) [[likely]] return (*first)(arguments...);
    CallEach(first, count, arguments...);
  }

 private:
  // Out of line, so that the one-handler case needs no saved registers.
  [[gnu::noinline]] static void CallEach(const HandlerType* first, std::size_t count,
                                         Passed<A>... arguments) {
    for (const HandlerType* handler = first; handler != first + count; ++handler) {
      (*handler)(arguments...);
    }
  }

  void Replace(HandlerList<A...> changed) {
    NotifierEvents::KeepWhileDelivering(_actions);
    _actions = std::move(changed);
    first_ = _actions->data();
    count_ = _actions->size();
  }

  HandlerList<A...> _actions = NothingList<A...>();
  // The handlers of `_actions` as a delivery reads them, without going through the shared pointer
  // and the vector. Replace keeps them in step.
  const HandlerType* first_ = _actions->data();
  std::size_t count_ = _actions->size();
};

}  // namespace Core

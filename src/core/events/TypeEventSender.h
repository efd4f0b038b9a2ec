#pragma once
// Core::TypeEventSender<TSender> and TypeEventSender<TSender, TArgument>: a channel keyed by a
// sender value. Handlers subscribe under one sender and hear only the notifications registered
// for an equal sender (the sender itself is not passed to them).
//
//   Subscribe(s, h)    appends the handler to the sender's list, creating the list if needed.
//   Unsubscribe(s, h)  removes the last equal handler from the sender's list; the sender's entry
//                      goes when its list is then empty.
//   Register(s[, a])   appends the channel to NotifierEvents::Events, the sender to `_senders`
//                      (and the argument to `_arguments`).
//   Notify()           the pump's delivery: takes the oldest sender (and the oldest argument,
//                      whether or not anyone listens) and calls the sender's list, if it has one.
//
// The forms start with an empty map. Copies are new channels, as for TypeEvent.
#include <utility>

#include "core/events/HandlerList.h"
#include "core/events/ITypeEvent.h"
#include "core/events/NotifierEvents.h"
#include "core/events/RingQueue.h"
#include "core/events/SenderMap.h"

namespace Core {

template <class TSender, class... A>
class SenderChannel : public ITypeEvent {
 public:
  // True while the sender has a handler list (one with at least one handler).
  bool HasSubscribers(const TSender& sender) const { return _actions.contains(sender); }

 protected:
  SenderChannel() = default;
  SenderChannel(const SenderChannel&) : ITypeEvent() {}
  SenderChannel& operator=(const SenderChannel&) noexcept { return *this; }
  ~SenderChannel() override {
    for (auto& entry : _actions) NotifierEvents::KeepWhileDelivering(std::move(entry.second));
  }

  void Append(const TSender& sender, const Handler<void(A...)>& handler) {
    const auto found = _actions.find(sender);
    if (found != _actions.end()) {
      auto changed = WithAppended(found->second, handler);
      NotifierEvents::KeepWhileDelivering(found->second);
      found->second = std::move(changed);
    } else {
      _actions.emplace(sender, WithAppended(HandlerList<A...>{}, handler));
    }
  }

  void RemoveLast(const TSender& sender, const Handler<void(A...)>& handler) {
    const auto found = _actions.find(sender);
    if (found == _actions.end()) return;
    auto changed = WithoutLast(found->second, handler);
    if (changed == found->second) return;
    NotifierEvents::KeepWhileDelivering(found->second);
    if (changed->empty()) {
      _actions.erase(found);
    } else {
      found->second = std::move(changed);
    }
  }

  // The sender's handlers, if it has any. Like TypeEvent's delivery, the loop walks the list it
  // started with, which the pump keeps alive.
  void CallSender(const TSender& sender, const A&... arguments) const {
    const auto found = _actions.find(sender);
    if (found == _actions.end()) return;
    for (const auto& handler : *found->second) handler(arguments...);
  }

  SenderMap<TSender, HandlerList<A...>> _actions;
  RingQueue<TSender> _senders;
};

template <class TSender, class... TArgument>
class TypeEventSender;

template <class TSender>
class TypeEventSender<TSender> : public SenderChannel<TSender> {
 public:
  TypeEventSender() = default;
  TypeEventSender(const TypeEventSender& other) : SenderChannel<TSender>(other) {}
  TypeEventSender& operator=(const TypeEventSender&) noexcept { return *this; }

  virtual void Subscribe(const TSender& sender, const Handler<void()>& handler) {
    this->Append(sender, handler);
  }
  virtual void Unsubscribe(const TSender& sender, const Handler<void()>& handler) {
    this->RemoveLast(sender, handler);
  }

  void Register(TSender sender) {
    NotifierEvents::Register(this, &Deliver, Queued{this->_senders, sender});
  }

 private:
  static void Deliver(ITypeEvent& channel) {
    static_cast<TypeEventSender&>(channel).TypeEventSender::Notify();
  }
  void Notify() override {
    const TSender sender = this->_senders.Dequeue();
    this->CallSender(sender);
  }
  void Discard() noexcept override { this->_senders.DropOldest(); }
};

template <class TSender, class TArgument>
class TypeEventSender<TSender, TArgument> : public SenderChannel<TSender, TArgument> {
 public:
  TypeEventSender() = default;
  TypeEventSender(const TypeEventSender& other) : SenderChannel<TSender, TArgument>(other) {}
  TypeEventSender& operator=(const TypeEventSender&) noexcept { return *this; }

  void Subscribe(const TSender& sender, const Handler<void(TArgument)>& handler) {
    this->Append(sender, handler);
  }
  void Unsubscribe(const TSender& sender, const Handler<void(TArgument)>& handler) {
    this->RemoveLast(sender, handler);
  }

  void Register(TSender sender, TArgument argument) {
    NotifierEvents::Register(this, &Deliver, Queued{this->_senders, sender},
                             Queued{_arguments, argument});
  }

 private:
  static void Deliver(ITypeEvent& channel) {
    static_cast<TypeEventSender&>(channel).TypeEventSender::Notify();
  }
  void Notify() override {
    const TSender sender = this->_senders.Dequeue();
    const TArgument argument = _arguments.Dequeue();
    this->CallSender(sender, argument);
  }
  void Discard() noexcept override {
    this->_senders.DropOldest();
    _arguments.DropOldest();
  }

  RingQueue<TArgument> _arguments;
};

}  // namespace Core

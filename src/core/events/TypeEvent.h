#pragma once
// Core::TypeEvent<A...>: a channel whose handlers take zero to three arguments.
//
//   Register(a...)    queues the event: appends the channel to NotifierEvents::Events and each
//                     argument to its own queue (first to `_arguments1`, and so on).
//   Notify()          the pump's delivery: takes one value from each argument queue, in argument
//                     order, and calls every handler of `_actions` in list order with them.
//   Subscribe(h)      appends a handler; Unsubscribe(h) removes the last equal one.
//
// Each registration adds one value to every argument queue and one entry to Events, each delivery
// or discard takes one of each, so the k-th delivery gets the arguments of the k-th registration.
// A delivery works on its own copies of the arguments, so a handler may subscribe, unsubscribe,
// register again or even destroy the channel.
#include "core/events/HandlerChannel.h"
#include "core/events/NotifierEvents.h"
#include "core/events/RingQueue.h"

namespace Core {

template <class... A>
class TypeEvent;

template <>
class TypeEvent<> : public HandlerChannel<> {
 public:
  TypeEvent() = default;
  TypeEvent(const TypeEvent& other) : HandlerChannel(other) {}
  TypeEvent& operator=(const TypeEvent&) noexcept { return *this; }

  void Register() { NotifierEvents::Register(this, &Deliver); }

 private:
  static void Deliver(ITypeEvent& channel) { static_cast<TypeEvent&>(channel).TypeEvent::Notify(); }
  void Notify() override { CallActions(); }
  void Discard() noexcept override {}
};

template <class TArgument>
class TypeEvent<TArgument> : public HandlerChannel<TArgument> {
 public:
  TypeEvent() = default;
  TypeEvent(const TypeEvent& other) : HandlerChannel<TArgument>(other) {}
  TypeEvent& operator=(const TypeEvent&) noexcept { return *this; }

  virtual void Subscribe(const Handler<void(TArgument)>& handler) {
    HandlerChannel<TArgument>::Subscribe(handler);
  }

  void Register(TArgument argument) {
    NotifierEvents::Register(this, &Deliver, Queued{_arguments, argument});
  }

 private:
  static void Deliver(ITypeEvent& channel) { static_cast<TypeEvent&>(channel).TypeEvent::Notify(); }
  void Notify() override {
    const TArgument argument = _arguments.Dequeue();
    this->CallActions(argument);
  }
  void Discard() noexcept override { _arguments.DropOldest(); }

  RingQueue<TArgument> _arguments{kChannelRoom};
};

template <class TArgument1, class TArgument2>
class TypeEvent<TArgument1, TArgument2> : public HandlerChannel<TArgument1, TArgument2> {
 public:
  TypeEvent() = default;
  TypeEvent(const TypeEvent& other) : HandlerChannel<TArgument1, TArgument2>(other) {}
  TypeEvent& operator=(const TypeEvent&) noexcept { return *this; }

  void Register(TArgument1 argument1, TArgument2 argument2) {
    NotifierEvents::Register(this, &Deliver, Queued{_arguments1, argument1},
                             Queued{_arguments2, argument2});
  }

 private:
  static void Deliver(ITypeEvent& channel) { static_cast<TypeEvent&>(channel).TypeEvent::Notify(); }
  void Notify() override {
    const TArgument1 argument1 = _arguments1.Dequeue();
    const TArgument2 argument2 = _arguments2.Dequeue();
    this->CallActions(argument1, argument2);
  }
  void Discard() noexcept override {
    _arguments1.DropOldest();
    _arguments2.DropOldest();
  }

  RingQueue<TArgument1> _arguments1{kChannelRoom};
  RingQueue<TArgument2> _arguments2{kChannelRoom};
};

template <class TArgument1, class TArgument2, class TArgument3>
class TypeEvent<TArgument1, TArgument2, TArgument3>
    : public HandlerChannel<TArgument1, TArgument2, TArgument3> {
 public:
  TypeEvent() = default;
  TypeEvent(const TypeEvent& other) : HandlerChannel<TArgument1, TArgument2, TArgument3>(other) {}
  TypeEvent& operator=(const TypeEvent&) noexcept { return *this; }

  void Register(TArgument1 argument1, TArgument2 argument2, TArgument3 argument3) {
    NotifierEvents::Register(this, &Deliver, Queued{_arguments1, argument1},
                             Queued{_arguments2, argument2}, Queued{_arguments3, argument3});
  }

 private:
  static void Deliver(ITypeEvent& channel) { static_cast<TypeEvent&>(channel).TypeEvent::Notify(); }
  void Notify() override {
    const TArgument1 argument1 = _arguments1.Dequeue();
    const TArgument2 argument2 = _arguments2.Dequeue();
    const TArgument3 argument3 = _arguments3.Dequeue();
    this->CallActions(argument1, argument2, argument3);
  }
  void Discard() noexcept override {
    _arguments1.DropOldest();
    _arguments2.DropOldest();
    _arguments3.DropOldest();
  }

  RingQueue<TArgument1> _arguments1{kChannelRoom};
  RingQueue<TArgument2> _arguments2{kChannelRoom};
  RingQueue<TArgument3> _arguments3{kChannelRoom};
};

}  // namespace Core

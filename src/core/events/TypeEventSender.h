#pragma once
// Core::TypeEventSender<TSender> and TypeEventSender<TSender, TArgument>: a channel keyed by a
// sender value. Handlers subscribe under one sender and hear only the notifications registered
// for an equal sender (the sender itself is not passed to them).
//
//   Subscribe(s, h)    appends the handler to the sender's list, creating the list if needed.
//   Unsubscribe(s, h)  removes the last equal handler from the sender's list; the sender's entry
//                      goes when its list is then empty (and is kept for the next new sender, so
//                      that senders coming and going allocate nothing once the day is under way).
//   Register(s[, a])   appends the channel to NotifierEvents::Events, the sender to `_senders`
//                      (and the argument to `_arguments`).
//   Notify()           the pump's delivery: takes the oldest sender (and the oldest argument,
//                      whether or not anyone listens) and calls the sender's list, if it has one.
//
// The forms start with an empty map, and with room for kSenderRoom senders. Copies are new
// channels, as for TypeEvent.
#include <algorithm>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/events/Handler.h"
#include "core/events/ITypeEvent.h"
#include "core/events/NotifierEvents.h"
#include "core/events/RingQueue.h"
#include "core/events/SenderMap.h"
#include "platform/LentList.h"

namespace Core {

template <class TSender, class... A>
class SenderChannel : public ITypeEvent {
 public:
  // True while the sender has a handler list (one with at least one handler).
  bool HasSubscribers(const TSender& sender) const { return _actions.contains(sender); }

 protected:
  using HandlerType = Handler<void(A...)>;

  SenderChannel() { MakeRoom(); }
  SenderChannel(const SenderChannel&) : ITypeEvent() { MakeRoom(); }
  SenderChannel& operator=(const SenderChannel&) noexcept { return *this; }

  void Append(const TSender& sender, const HandlerType& handler) {
    auto found = _actions.find(sender);
    if (found == _actions.end()) found = Insert(sender);
    found->second.push_back(handler);
  }

  void RemoveLast(const TSender& sender, const HandlerType& handler) {
    const auto found = _actions.find(sender);
    if (found == _actions.end()) return;
    std::vector<HandlerType>& list = found->second;
    const auto last = std::find(list.rbegin(), list.rend(), handler);
    if (last == list.rend()) return;
    list.erase(std::prev(last.base()));
    if (!list.empty()) return;
    typename Map::node_type entry = _actions.extract(found);
    if constexpr (std::is_default_constructible_v<TSender>) entry.key() = TSender{};  // holds no one
    _spare.push_back(std::move(entry));
  }

  // The sender's handlers, if it has any. The loop walks a copy of the list as it was when the
  // delivery began, so a handler may change the subscribers or destroy the channel.
  void CallSender(const TSender& sender, const A&... arguments) const {
    const auto found = _actions.find(sender);
    if (found == _actions.end()) return;
    if (found->second.size() == 1) {
      const HandlerType only = found->second.front();
      return only(arguments...);
    }
    engine::LentList<HandlerType> handlers;
    handlers->assign(found->second.begin(), found->second.end());
    for (const HandlerType& handler : *handlers) handler(arguments...);
  }

 private:
  using Map = SenderMap<TSender, std::vector<HandlerType>>;

  // A sender's entry, made from one a sender left earlier when there is one: senders come and go
  // all day (a food is followed while it is held), and the kept entries keep their room.
  typename Map::iterator Insert(const TSender& sender) {
    if (_spare.empty()) return _actions.try_emplace(sender).first;
    typename Map::node_type entry = std::move(_spare.back());
    _spare.pop_back();
    entry.key() = sender;
    return _actions.insert(std::move(entry)).position;
  }

  // Entries for kSenderRoom senders with room for two handlers each, made with the channel: the
  // senders followed at once on a busy day fit in them.
  void MakeRoom() {
    if constexpr (requires { _actions.reserve(kSenderRoom); }) _actions.reserve(kSenderRoom);
    if constexpr (std::is_default_constructible_v<TSender>) {
      _spare.reserve(kSenderRoom);
      for (std::size_t i = 0; i < kSenderRoom; ++i) {
        typename Map::node_type entry = _actions.extract(_actions.try_emplace(TSender{}).first);
        entry.mapped().reserve(2);
        _spare.push_back(std::move(entry));
      }
    }
  }

  static constexpr std::size_t kSenderRoom = 16;

  Map _actions;
  std::vector<typename Map::node_type> _spare;

 protected:
  RingQueue<TSender> _senders{kChannelRoom};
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

  RingQueue<TArgument> _arguments{kChannelRoom};
};

}  // namespace Core

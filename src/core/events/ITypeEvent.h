#pragma once
// Core::ITypeEvent: a channel as the pump sees it. Each registration puts the channel into
// NotifierEvents::Events once; for each entry the pump later takes, it calls Notify (the per-frame
// step) or Discard (a scene load empties the queue). Only the pump calls them: nothing else ever
// delivers a notification. (A channel may register with a direct call to its Notify, which the
// pump then makes instead of the virtual one; see NotifierEvents::Register.)
//
// A channel that dies takes its pending entries out of the pump's queue, so a per-object channel
// destroyed with its owner is never delivered.
namespace Core {

class ITypeEvent {
 public:
  virtual ~ITypeEvent();

 protected:
  ITypeEvent() = default;
  // A copy is a new channel: it stands nowhere in the pump's queue.
  ITypeEvent(const ITypeEvent&) noexcept {}
  ITypeEvent& operator=(const ITypeEvent&) noexcept { return *this; }

 private:
  friend class NotifierEvents;
  // Delivers the channel's oldest pending registration to its handlers.
  virtual void Notify() = 0;
  // Drops the channel's oldest pending registration undelivered.
  virtual void Discard() noexcept = 0;
};

}  // namespace Core

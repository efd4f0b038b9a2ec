#pragma once
// WidgetEvent: what a widget tells its listeners (a button's onClick, a toggle's
// onValueChanged(bool), a slider's (float), a scroll view's (Vec2)).
//
//   button->onClick.AddListener([this] { Play(); });
//   toggle->onValueChanged.AddListener([](bool on) { ... });
//
// Listeners are of two kinds: the authored calls (`calls`, read from scenes as a JSON array of
// PersistentCall.h entries) and the ones code adds. Invoke calls the authored ones in order, then
// the code's in the order they were added; listeners added or removed during an Invoke take
// effect from the next one. An exception thrown by a listener is one error line
// ("Exception in a listener of onClick: ...") and the other listeners still run.
// RemoveAllListeners removes the code's listeners; the authored calls stay.
//
// Copying a widget (Instantiate) copies its authored calls, re-pointed into the copy like every
// reference, but not the listeners its code added.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ExceptionText.h"
#include "platform/FieldCodec.h"
#include "platform/Log.h"
#include "platform/ui/PersistentCall.h"

namespace engine {

template <class... Args>
class WidgetEvent {
  static_assert(sizeof...(Args) <= 1, "a widget event carries at most one value");

 public:
  using Listener = std::function<void(Args...)>;

  explicit WidgetEvent(std::string name) : name_(std::move(name)) {}

  std::vector<PersistentCall> calls;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  // The listeners code has added.
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) {
    const std::vector<PersistentCall> authored = calls;
    const std::vector<Entry> added = listeners_;
    const detail::Json value = ValueJson(args...);
    for (const PersistentCall& call : authored) call.Invoke(value, name_);
    for (const Entry& entry : added) {
      try {
        entry.listener(args...);
      } catch (...) {
        Log::Error("Exception in a listener of " + name_ + ": " +
                   detail::ExceptionText(std::current_exception()));
      }
    }
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };

  static detail::Json ValueJson() { return detail::Json(); }
  template <class A>
  static detail::Json ValueJson(const A& value) {
    return FieldCodec<std::remove_cvref_t<A>>::Write(value);
  }

  std::string name_;
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

// A widget event field is its authored calls.
template <class... Args>
struct FieldCodec<WidgetEvent<Args...>> {
  static constexpr const char* kKind = "listeners";
  using Calls = FieldCodec<std::vector<PersistentCall>>;

  static void Read(const detail::Json& v, WidgetEvent<Args...>& out, FieldReader& r) {
    Calls::Read(v, out.calls, r);
  }
  static detail::Json Write(const WidgetEvent<Args...>& event) { return Calls::Write(event.calls); }
  static void Copy(const WidgetEvent<Args...>& from, WidgetEvent<Args...>& to, const CopyMap& map) {
    Calls::Copy(from.calls, to.calls, map);
  }
};

}  // namespace engine

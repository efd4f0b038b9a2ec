#pragma once
// An ordered, immutable, shared list of handlers. Changing a channel's handlers builds a new list
// (copy on write); a delivery walks the list it started with (the pump keeps a replaced list
// alive until its step ends), so a handler that subscribes or unsubscribes while being delivered
// changes the next delivery, not this one.
#include <memory>
#include <vector>

#include "core/events/Handler.h"

namespace Core {

template <class... A>
using HandlerList = std::shared_ptr<const std::vector<Handler<void(A...)>>>;

// The list with `handler` appended at the end.
template <class... A>
HandlerList<A...> WithAppended(const HandlerList<A...>& list, const Handler<void(A...)>& handler) {
  auto changed = list ? std::make_shared<std::vector<Handler<void(A...)>>>(*list)
                      : std::make_shared<std::vector<Handler<void(A...)>>>();
  changed->push_back(handler);
  return changed;
}

// The list without the last handler equal to `handler`; the same list when it holds none.
template <class... A>
HandlerList<A...> WithoutLast(const HandlerList<A...>& list, const Handler<void(A...)>& handler) {
  if (!list) return list;
  for (auto it = list->rbegin(); it != list->rend(); ++it) {
    if (*it == handler) {
      auto changed = std::make_shared<std::vector<Handler<void(A...)>>>();
      changed->reserve(list->size() - 1);
      const auto removed = std::prev(it.base());
      changed->insert(changed->end(), list->begin(), removed);
      changed->insert(changed->end(), std::next(removed), list->end());
      return changed;
    }
  }
  return list;
}

namespace detail {
template <class... A>
void DoNothing(const A&...) {}
}  // namespace detail

// The list every TypeEvent of this signature starts with: one shared do-nothing handler, so a
// delivery without subscribers is one no-op call and the list is never empty.
template <class... A>
const HandlerList<A...>& NothingList() {
  static const HandlerList<A...> list = std::make_shared<const std::vector<Handler<void(A...)>>>(
      1, Handler<void(A...)>(&detail::DoNothing<A...>));
  return list;
}

}  // namespace Core

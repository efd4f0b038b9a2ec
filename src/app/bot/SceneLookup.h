#pragma once
// What the bot finds in the running scene, as a player's eyes do: every component of a kind
// (active or not, kept by reference so a destroyed one reads as gone), the ones of them in play
// now, and the first of them.
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace bot {

inline bool InPlay(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

template <class T>
std::vector<engine::Ref<T>> All() {
  std::vector<engine::Ref<T>> all;
  for (T* found : engine::FindObjectsOfType<T>(true)) all.emplace_back(found);
  return all;
}

// The ones of `all` still there and active.
template <class T>
std::vector<T*> Live(const std::vector<engine::Ref<T>>& all) {
  std::vector<T*> live;
  for (const engine::Ref<T>& ref : all)
    if (T* c = ref.get(); InPlay(c)) live.push_back(c);
  return live;
}

}  // namespace bot

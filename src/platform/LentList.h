#pragma once
// LentList<T>: a std::vector<T> lent from a pool of such lists for as long as it lives, and given
// back (emptied, its room kept) when it ends. For the lists that a frame step makes and drops
// every time (snapshots to iterate over while the callee may change the original): once the
// pool holds as many lists as the deepest nesting of their users, and each has room enough,
// taking one allocates nothing.
//
//   LentList<GameObject*> tree;
//   CollectTree(root, *tree);
//   for (GameObject* object : *tree) ...
//
// One pool per T, for the main thread.
#include <utility>
#include <vector>

namespace engine {

template <class T>
class LentList {
 public:
  LentList() {
    if (!Pool().empty()) {
      list_ = std::move(Pool().back());
      Pool().pop_back();
    }
  }
  ~LentList() {
    list_.clear();
    Pool().push_back(std::move(list_));
  }
  LentList(const LentList&) = delete;
  LentList& operator=(const LentList&) = delete;

  std::vector<T>& operator*() { return list_; }
  const std::vector<T>& operator*() const { return list_; }
  std::vector<T>* operator->() { return &list_; }
  const std::vector<T>* operator->() const { return &list_; }

 private:
  static std::vector<std::vector<T>>& Pool() {
    static std::vector<std::vector<T>> pool;
    return pool;
  }

  std::vector<T> list_;
};

}  // namespace engine

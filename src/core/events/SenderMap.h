#pragma once
// The map a TypeEventSender keeps from sender value to handler list: a hash map when the sender
// type has std::hash and ==, otherwise an ordered map on <. Object handles may be either kind.
#include <concepts>
#include <cstddef>
#include <functional>
#include <map>
#include <type_traits>
#include <unordered_map>

namespace Core {

template <class K>
concept HashableSender = std::equality_comparable<K> && requires(const K& key) {
  { std::hash<K>{}(key) } -> std::convertible_to<std::size_t>;
};

template <class K>
concept OrderedSender = requires(const K& a, const K& b) {
  { a < b } -> std::convertible_to<bool>;
};

template <class K, class V>
  requires HashableSender<K> || OrderedSender<K>
using SenderMap =
    std::conditional_t<HashableSender<K>, std::unordered_map<K, V>, std::map<K, V>>;

}  // namespace Core

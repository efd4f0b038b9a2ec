#pragma once
// The kinds of value a field of the progress record holds, for the readers and writers that walk
// the field tables (PlayerFields.h): besides plain values (bool, int, uint32_t, float, text,
// enumerations), records with a table of their own (IsRecord), lists of values (kIsList), the
// upgrade map (kIsMap) and pictures, which are stored by name.
#include <type_traits>
#include <vector>

#include "data/SerializableDictionary.h"
#include "data/config/RecordFields.h"
#include "platform/Sprite.h"

template <class V>
inline constexpr bool kIsList = false;
template <class X>
inline constexpr bool kIsList<std::vector<X>> = true;

template <class V>
inline constexpr bool kIsMap = false;
template <class K, class X>
inline constexpr bool kIsMap<SerializableDictionary<K, X>> = true;

// Whether a value of this kind has a picture somewhere inside it.
template <class V>
constexpr bool HoldsPictures() {
  if constexpr (std::is_same_v<V, engine::SpritePtr>) {
    return true;
  } else if constexpr (kIsList<V>) {
    return HoldsPictures<typename V::value_type>();
  } else if constexpr (IsRecord<V>) {
    bool any = false;
    ForEachField<V>([&](const auto& field) {
      any = any || HoldsPictures<typename std::remove_cvref_t<decltype(field)>::Value>();
    });
    return any;
  } else {
    return false;
  }
}

// Calls visit(picture) for every picture inside `value`, in the order of the stored form.
template <class V, class Visit>
void ForEachPicture(V& value, Visit& visit) {
  if constexpr (!HoldsPictures<V>()) {
    return;
  } else if constexpr (std::is_same_v<V, engine::SpritePtr>) {
    visit(value);
  } else if constexpr (kIsList<V>) {
    for (auto& element : value) ForEachPicture(element, visit);
  } else {
    ForEachField<V>([&](const auto& field) { ForEachPicture(value.*field.member, visit); });
  }
}

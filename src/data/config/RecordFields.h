#pragma once
// RecordFields<R>: the one description of a record that is stored or authored as JSON: its
// fields, in the order the JSON form writes them, each as a name, a member pointer and, for a
// whole number, the range of values that make sense. Every reader and writer of the record (the
// configuration reader, the tree and the quick forms of the progress record) walks this table, so
// a field is named in exactly one place:
//
//   template <>
//   struct RecordFields<RechargeStatus> {
//     static constexpr std::tuple kFields{
//         RecordField("Ingredient", &RechargeStatus::Ingredient),
//         RecordField("Count", &RechargeStatus::Count, 0, kIntMax),  // servings left
//     };
//   };
//
// The table is built by the compiler, once; walking it costs no more than naming each member by
// hand. A field's value may be a plain value, a list, a map, a picture or another record with a
// table of its own; what each reader does with each kind is the reader's business.
//
//   ForEachField<R>(visit)          visit(field) for every field, in table order
//   VisitField<R>(name, visit)      visit(field, index) for the field called `name`; false when
//                                   the record has no such field
//   IsRecord<V>                     V has a table
#include <concepts>
#include <cstddef>
#include <limits>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// Specialised once per record, with `static constexpr std::tuple kFields{RecordField(...), ...}`.
template <class R>
struct RecordFields;

template <class V>
concept IsRecord = requires { RecordFields<V>::kFields; };

inline constexpr int kIntMax = std::numeric_limits<int>::max();

// The values a field may hold. Only whole numbers have a range; it is the type's whole range
// unless the table says otherwise.
template <class V>
struct FieldRange {};

template <class V>
  requires(std::integral<V> && !std::same_as<V, bool>)
struct FieldRange<V> {
  V min = std::numeric_limits<V>::min();
  V max = std::numeric_limits<V>::max();
};

template <class R, class V>
struct Field {
  using Record = R;
  using Value = V;
  std::string_view name;
  V R::*member;
  FieldRange<V> range{};
};

template <class R, class V>
constexpr Field<R, V> RecordField(std::string_view name, V R::*member) {
  return {name, member, {}};
}

// A whole number that only makes sense within [min, max].
template <class R, class V>
  requires(std::integral<V> && !std::same_as<V, bool>)
constexpr Field<R, V> RecordField(std::string_view name, V R::*member, V min, V max) {
  return {name, member, {min, max}};
}

template <class R>
inline constexpr std::size_t kFieldCount = std::tuple_size_v<decltype(RecordFields<R>::kFields)>;

template <class R, class Visit>
constexpr void ForEachField(Visit&& visit) {
  std::apply([&](const auto&... field) { (visit(field), ...); }, RecordFields<R>::kFields);
}

namespace record_fields {
template <class R, class Visit, std::size_t... I>
constexpr bool VisitNamed(std::string_view name, Visit& visit, std::index_sequence<I...>) {
  return ((std::get<I>(RecordFields<R>::kFields).name == name &&
           (visit(std::get<I>(RecordFields<R>::kFields), I), true)) ||
          ...);
}
}  // namespace record_fields

template <class R, class Visit>
constexpr bool VisitField(std::string_view name, Visit&& visit) {
  return record_fields::VisitNamed<R>(name, visit, std::make_index_sequence<kFieldCount<R>>{});
}

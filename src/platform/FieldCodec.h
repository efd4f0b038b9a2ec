#pragma once
// How each kind of component field is read from JSON, written to JSON and copied.
//
//   bool, integers, float/double  JSON booleans / integers / numbers
//   std::string                   string
//   Vec2, Vec3                    [x, y] / [x, y, z]  (a Vec3 also takes [x, y]: z = 0)
//   Color                         [r, g, b] or [r, g, b, a], channels 0..1
//   enumerations                  their integer value
//   SpritePtr                     the sprite's name, or null
//   Ref<GameObject>, Ref<T>       a path: "/Root/Child" within the same file, or relative to the
//                                 object that holds the field ("Child/Sub", ".." = parent);
//                                 {"prefab": "Name"} for a prefab template; null for none
//   std::vector<any of these>     a JSON array of them
//   a small record (struct)       an object of named members, or a list of them by position;
//                                 its FieldCodec is written with a RecordCodec (RecordCodec.h)
//
// Copies (Instantiate) assign values, except references into the copied tree, which are
// re-pointed to the corresponding copy.
#include <charconv>
#include <concepts>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Color.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Vec.h"

namespace engine {

class ComponentRegistry;

namespace detail {
using Json = nlohmann::ordered_json;

// "string", "integer", "array of 2", ... for error lines.
std::string DescribeJson(const Json& value);
// The float as the shortest decimal that reads back to the same float.
Json FloatJson(float value);
// How a reference to `target` is written (null, a path or {"prefab": ...}).
Json ReferenceJson(const Object* target);
// Registered name of a component type, for messages.
std::string TypeNameOf(const std::type_info& type);

inline bool ReadFloats(const Json& value, float* out, std::size_t min, std::size_t max) {
  if (!value.is_array() || value.size() < min || value.size() > max) return false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) return false;
    out[i] = value[i].get<float>();
  }
  return true;
}
}  // namespace detail

template <class V>
struct FieldCodec;  // no codec: this kind of field is not supported

template <>
struct FieldCodec<bool> {
  static constexpr const char* kKind = "bool";
  static void Read(const detail::Json& v, bool& out, FieldReader& r) {
    if (v.is_boolean()) out = v.get<bool>();
    else r.Error("expected true or false, got " + detail::DescribeJson(v));
  }
  static detail::Json Write(bool v) { return v; }
};

template <class V>
  requires(std::integral<V> && !std::same_as<V, bool>)
struct FieldCodec<V> {
  static constexpr const char* kKind = "integer";
  static void Read(const detail::Json& v, V& out, FieldReader& r) {
    bool fits = false;
    if (v.is_number_unsigned()) {
      fits = v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<V>::max());
    } else if (v.is_number_integer()) {
      auto n = v.get<std::int64_t>();
      fits = n >= static_cast<std::int64_t>(std::numeric_limits<V>::min()) &&
             (n < 0 || static_cast<std::uint64_t>(n) <=
                           static_cast<std::uint64_t>(std::numeric_limits<V>::max()));
    } else {
      r.Error("expected an integer, got " + detail::DescribeJson(v));
      return;
    }
    if (fits) out = v.get<V>();
    else r.Error("integer " + v.dump() + " is out of range");
  }
  static detail::Json Write(V v) { return v; }
};

template <class V>
  requires std::floating_point<V>
struct FieldCodec<V> {
  static constexpr const char* kKind = "number";
  static void Read(const detail::Json& v, V& out, FieldReader& r) {
    if (v.is_number()) out = v.get<V>();
    else r.Error("expected a number, got " + detail::DescribeJson(v));
  }
  static detail::Json Write(V v) {
    if constexpr (std::same_as<V, float>) return detail::FloatJson(v);
    else return v;
  }
};

template <class V>
  requires std::is_enum_v<V>
struct FieldCodec<V> {
  static constexpr const char* kKind = "enumeration (integer)";
  using Underlying = std::underlying_type_t<V>;
  static void Read(const detail::Json& v, V& out, FieldReader& r) {
    Underlying raw = static_cast<Underlying>(out);
    FieldCodec<Underlying>::Read(v, raw, r);
    out = static_cast<V>(raw);
  }
  static detail::Json Write(V v) { return static_cast<Underlying>(v); }
};

template <>
struct FieldCodec<std::string> {
  static constexpr const char* kKind = "string";
  static void Read(const detail::Json& v, std::string& out, FieldReader& r) {
    if (v.is_string()) out = v.get<std::string>();
    else r.Error("expected a string, got " + detail::DescribeJson(v));
  }
  static detail::Json Write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vec2> {
  static constexpr const char* kKind = "Vec2";
  static void Read(const detail::Json& v, Vec2& out, FieldReader& r) {
    float f[2];
    if (detail::ReadFloats(v, f, 2, 2)) out = {f[0], f[1]};
    else r.Error("expected [x, y], got " + detail::DescribeJson(v));
  }
  static detail::Json Write(Vec2 v) {
    return detail::Json::array({detail::FloatJson(v.x), detail::FloatJson(v.y)});
  }
};

template <>
struct FieldCodec<Vec3> {
  static constexpr const char* kKind = "Vec3";
  static void Read(const detail::Json& v, Vec3& out, FieldReader& r) {
    float f[3] = {0.f, 0.f, 0.f};
    if (detail::ReadFloats(v, f, 2, 3)) out = {f[0], f[1], f[2]};
    else r.Error("expected [x, y, z], got " + detail::DescribeJson(v));
  }
  static detail::Json Write(Vec3 v) {
    return detail::Json::array(
        {detail::FloatJson(v.x), detail::FloatJson(v.y), detail::FloatJson(v.z)});
  }
};

template <>
struct FieldCodec<Color> {
  static constexpr const char* kKind = "Color";
  static void Read(const detail::Json& v, Color& out, FieldReader& r) {
    float f[4] = {1.f, 1.f, 1.f, 1.f};
    if (detail::ReadFloats(v, f, 3, 4)) out = {f[0], f[1], f[2], f[3]};
    else r.Error("expected [r, g, b, a], got " + detail::DescribeJson(v));
  }
  static detail::Json Write(Color c) {
    return detail::Json::array({detail::FloatJson(c.r), detail::FloatJson(c.g),
                                detail::FloatJson(c.b), detail::FloatJson(c.a)});
  }
};

template <>
struct FieldCodec<SpritePtr> {
  static constexpr const char* kKind = "sprite name";
  static void Read(const detail::Json& v, SpritePtr& out, FieldReader& r) {
    if (v.is_null()) {
      out = nullptr;
    } else if (!v.is_string()) {
      r.Error("expected a sprite name, got " + detail::DescribeJson(v));
    } else {
      out = r.Sprite(v.get<std::string>());
      if (out == nullptr) r.Error("missing sprite '" + v.get<std::string>() + "'");
    }
  }
  static detail::Json Write(const SpritePtr& v) {
    return v ? detail::Json(v->name) : detail::Json(nullptr);
  }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static constexpr const char* kKind = "reference";
  static constexpr bool kDeferred = true;

  // `slot` finds the Ref to assign when the reference is resolved (null: it is gone).
  template <class Slot>
  static void ReadLater(const detail::Json& v, Slot slot, FieldReader& r) {
    if (v.is_null()) {
      if (Ref<T>* out = slot()) *out = {};
      return;
    }
    if (!v.is_string() && !(v.is_object() && v.contains("prefab"))) {
      r.Error("expected an object path, got " + detail::DescribeJson(v));
      return;
    }
    r.Reference(v, [slot](GameObject* target) -> std::string {
      Ref<T>* out = slot();
      if (out == nullptr) return "";
      if (target == nullptr) {
        *out = {};
        return "";
      }
      if constexpr (std::same_as<T, GameObject>) {
        *out = target;
      } else {
        for (Component* c : target->components()) {
          if (auto typed = Ref<T>::Of(c)) {
            *out = typed;
            return "";
          }
        }
        return "'" + target->path() + "' has no " + detail::TypeNameOf(typeid(T));
      }
      return "";
    });
  }
  static void Read(const detail::Json& v, Ref<T>& out, FieldReader& r) {
    ReadLater(v, [p = &out] { return p; }, r);
  }
  static detail::Json Write(const Ref<T>& v) {
    return detail::ReferenceJson(dynamic_cast<const Object*>(v.get()));
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& map) {
    const Object* original = dynamic_cast<const Object*>(from.get());
    auto it = original ? map.find(original) : map.end();
    to = it != map.end() ? Ref<T>::Of(it->second) : from;
  }
};

template <class X>
struct FieldCodec<std::vector<X>> {
  static constexpr const char* kKind = "array";
  static void Read(const detail::Json& v, std::vector<X>& out, FieldReader& r) {
    if (!v.is_array()) {
      r.Error("expected an array, got " + detail::DescribeJson(v));
      return;
    }
    if constexpr (requires { FieldCodec<X>::kDeferred; }) {
      out.assign(v.size(), X{});
      for (std::size_t i = 0; i < v.size(); ++i)
        FieldCodec<X>::ReadLater(
            v[i], [vec = &out, i]() -> X* { return i < vec->size() ? &(*vec)[i] : nullptr; }, r);
    } else {
      std::vector<X> items(v.size());
      for (std::size_t i = 0; i < v.size(); ++i) {
        X item{};
        FieldCodec<X>::Read(v[i], item, r);
        items[i] = std::move(item);
      }
      out = std::move(items);
    }
  }
  static detail::Json Write(const std::vector<X>& v) {
    detail::Json out = detail::Json::array();
    for (const auto& item : v) out.push_back(FieldCodec<X>::Write(item));
    return out;
  }
  static void Copy(const std::vector<X>& from, std::vector<X>& to, const CopyMap& map) {
    if constexpr (requires { FieldCodec<X>::kDeferred; }) {
      to.assign(from.size(), X{});
      for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<X>::Copy(from[i], to[i], map);
    } else {
      to = from;
    }
  }
};

namespace detail {
template <class V>
void CopyValue(const V& from, V& to, const CopyMap& map) {
  if constexpr (requires { FieldCodec<V>::Copy(from, to, map); }) FieldCodec<V>::Copy(from, to, map);
  else to = from;
}

// Whether copying a V is a plain assignment: nothing in it is re-pointed into a copied tree.
template <class V>
inline constexpr bool kCopiedByAssignment =
    !requires(const V& from, V& to, const CopyMap& map) { FieldCodec<V>::Copy(from, to, map); };
template <class X>
inline constexpr bool kCopiedByAssignment<std::vector<X>> = kCopiedByAssignment<X>;
}  // namespace detail

}  // namespace engine

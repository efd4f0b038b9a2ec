#pragma once
// The component registry: type names -> factories and field lists. Scenes name component types
// and fields through it, Instantiate copies components through it, and Dump shows their state.
//
// Registering a type (once, in its .cpp file, at namespace scope):
//
//   ENGINE_COMPONENT(Plate) {
//     type.Base<Station>()                  // the fields registered for a base class
//         .Field("Count", &Plate::Count)
//         .Field("_sprite", &Plate::_sprite)
//         .Field("_foods", &Plate::_foods);
//   }
//
// ENGINE_COMPONENT(T) registers T under the name "T" (ENGINE_COMPONENT_NAMED(T, "Name") for
// another name). Field lists are built on first use of the registry, so a base's registration
// may live in any file. Every field kind of FieldCodec.h is accepted; any other kind does not
// compile. Mistakes are loud: a name registered twice, a field name used twice, or a base that is
// not registered is an error line; a component type that a scene names but nobody registered is
// an error line naming the file and object; adding an unregistered type with AddComponent logs
// an error once per type (it works, but cannot be loaded, copied or dumped).
//
// Registration lives in static initialisers: the file that registers a type must be linked into
// the program (a static library drops files nothing refers to; link game libraries whole, or refer
// to the types from code).
//
// engine::Reset leaves the registry alone: registrations hold for the whole process.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Component.h"
#include "platform/FieldCodec.h"

namespace engine {

// One stored field of a component type.
class FieldInfo {
 public:
  FieldInfo(std::string name, std::string kind) : name_(std::move(name)), kind_(std::move(kind)) {}
  virtual ~FieldInfo() = default;
  const std::string& name() const { return name_; }
  const std::string& kind() const { return kind_; }

  virtual void Read(Component& target, const nlohmann::ordered_json& value,
                    FieldReader& reader) const = 0;
  virtual nlohmann::ordered_json Write(const Component& source) const = 0;
  virtual void Copy(const Component& from, Component& to, const CopyMap& map) const = 0;

 private:
  std::string name_;
  std::string kind_;
};

struct ComponentType {
  std::string name;
  std::type_index type;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<std::shared_ptr<const FieldInfo>> fields;

  const FieldInfo* FindField(std::string_view fieldName) const;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& type) : type_(type) {}

  // A member of T (or of a base of T) stored under `name`.
  template <class C, class V>
  TypeBuilder& Field(std::string name, V C::*member);
  // Includes the fields registered for base class B.
  template <class B>
  TypeBuilder& Base();

 private:
  void Add(std::shared_ptr<const FieldInfo> field);
  ComponentType& type_;
};

class ComponentRegistry {
 public:
  using Describe = std::function<void(ComponentType&)>;

  // Registers T; returns true (so that it can initialise a static).
  template <class T>
  static bool Register(std::string name, void (*describe)(TypeBuilder<T>&) = nullptr);

  static const ComponentType* Find(std::string_view name);
  static const ComponentType* Find(const std::type_info& type);
  // The registered name, or the C++ name of an unregistered type.
  static std::string NameOf(const std::type_info& type);
  // Logs an error once for an unregistered type.
  static void RequireRegistered(const std::type_info& type);
  // {"type": name, "enabled": bool, field: value...} in registration order.
  static nlohmann::ordered_json Dump(const Component& component);

 private:
  static void Add(std::string name, std::type_index type,
                  std::function<std::unique_ptr<Component>()> create, Describe describe);
};

// ---------------------------------------------------------------------------------------------

namespace detail {

template <class T, class C, class V>
class MemberField final : public FieldInfo {
 public:
  MemberField(std::string name, V C::*member)
      : FieldInfo(std::move(name), FieldCodec<V>::kKind), member_(member) {}

  void Read(Component& target, const nlohmann::ordered_json& value,
            FieldReader& reader) const override {
    FieldCodec<V>::Read(value, Get(target), reader);
  }
  nlohmann::ordered_json Write(const Component& source) const override {
    return FieldCodec<V>::Write(Get(const_cast<Component&>(source)));
  }
  void Copy(const Component& from, Component& to, const CopyMap& map) const override {
    CopyValue(Get(const_cast<Component&>(from)), Get(to), map);
  }

 private:
  V& Get(Component& c) const { return static_cast<C&>(static_cast<T&>(c)).*member_; }
  V C::*member_;
};

void AddBaseFields(ComponentType& type, const std::type_info& base);
void AddField(ComponentType& type, std::shared_ptr<const FieldInfo> field);

}  // namespace detail

template <class T>
template <class C, class V>
TypeBuilder<T>& TypeBuilder<T>::Field(std::string name, V C::*member) {
  static_assert(std::is_base_of_v<C, T>, "Field: the member must belong to the component type");
  static_assert(requires { FieldCodec<V>::kKind; },
                "Field: this kind of field cannot be stored (see FieldCodec.h)");
  detail::AddField(type_, std::make_shared<detail::MemberField<T, C, V>>(std::move(name), member));
  return *this;
}

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
  static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base: B must be a base of T");
  detail::AddBaseFields(type_, typeid(B));
  return *this;
}

template <class T>
bool ComponentRegistry::Register(std::string name, void (*describe)(TypeBuilder<T>&)) {
  static_assert(std::is_base_of_v<Component, T>, "Register: T must derive from Component");
  static_assert(std::is_default_constructible_v<T>, "Register: T needs a default constructor");
  Add(std::move(name), typeid(T), [] { return std::unique_ptr<Component>(new T()); },
      [describe](ComponentType& type) {
        if (describe == nullptr) return;
        TypeBuilder<T> builder(type);
        describe(builder);
      });
  return true;
}

}  // namespace engine

#define ENGINE_COMPONENT_CAT2(a, b) a##b
#define ENGINE_COMPONENT_CAT(a, b) ENGINE_COMPONENT_CAT2(a, b)
#define ENGINE_COMPONENT_IMPL(T, NAME, ID)                                      \
  static void ENGINE_COMPONENT_CAT(ID, _describe)(::engine::TypeBuilder<T>&);   \
  [[maybe_unused]] static const bool ENGINE_COMPONENT_CAT(ID, _registered) =    \
      ::engine::ComponentRegistry::Register<T>(NAME,                            \
                                               &ENGINE_COMPONENT_CAT(ID, _describe)); \
  static void ENGINE_COMPONENT_CAT(ID, _describe)([[maybe_unused]] ::engine::TypeBuilder<T> & type)
#define ENGINE_COMPONENT_NAMED(T, NAME) \
  ENGINE_COMPONENT_IMPL(T, NAME, ENGINE_COMPONENT_CAT(engine_component_, __COUNTER__))
#define ENGINE_COMPONENT(T) ENGINE_COMPONENT_NAMED(T, #T)

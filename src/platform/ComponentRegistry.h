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
//         .Field("_foods", &Plate::_foods)
//         .Step("Refill", &Plate::Refill);    // a method authored data may call by name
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
// Steps are the methods a component offers to authored data (animation events call them by
// name): `void Method()` or `void Method(A)` with A of a field kind (references excepted). The
// argument is authored JSON, read like a field of that kind. Authored calls that name a component
// type (a button's onClick, an animation event) reach a component of that type or of a type that
// includes it with Base<>(): {"component": "Window", "call": "Show"} shows any kind of window.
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

// One named step of a component type.
class StepInfo {
 public:
  StepInfo(std::string name, std::string argumentKind)
      : name_(std::move(name)), argumentKind_(std::move(argumentKind)) {}
  virtual ~StepInfo() = default;
  const std::string& name() const { return name_; }
  // The field kind of its argument; empty when it takes none.
  const std::string& argumentKind() const { return argumentKind_; }

  // Reads `argument` (null for none) and calls the step on `target`. Returns "" when it was
  // called, otherwise the problem (a wrong or missing argument), and then it is not called.
  virtual std::string Call(Component& target, const nlohmann::ordered_json& argument) const = 0;

 private:
  std::string name_;
  std::string argumentKind_;
};

struct ComponentType {
  std::string name;
  std::type_index type;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<std::shared_ptr<const FieldInfo>> fields;
  std::vector<std::shared_ptr<const StepInfo>> steps;
  // The registered types it includes through Base<>(), nearest first.
  std::vector<std::string> bases;

  const FieldInfo* FindField(std::string_view fieldName) const;
  const StepInfo* FindStep(std::string_view stepName) const;
  // The type is called `typeName` or includes a type of that name.
  bool IsA(std::string_view typeName) const;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& type) : type_(type) {}

  // A member of T (or of a base of T) stored under `name`.
  template <class C, class V>
  TypeBuilder& Field(std::string name, V C::*member);
  // A method of T (or of a base of T) that authored data may call under `name`.
  template <class C>
  TypeBuilder& Step(std::string name, void (C::*method)());
  template <class C, class A>
  TypeBuilder& Step(std::string name, void (C::*method)(A));
  // Includes the fields and steps registered for base class B.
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

// Reads a step's argument; remembers the first problem.
class ArgumentReader final : public FieldReader {
 public:
  void Error(const std::string& problem) override;
  SpritePtr Sprite(const std::string& name) override;
  void Reference(const nlohmann::ordered_json& value,
                 std::function<std::string(GameObject*)> assign) override;
  const std::string& problem() const { return problem_; }

 private:
  std::string problem_;
};

template <class T, class C>
class PlainStep final : public StepInfo {
 public:
  PlainStep(std::string name, void (C::*method)()) : StepInfo(std::move(name), ""), method_(method) {}
  std::string Call(Component& target, const nlohmann::ordered_json& argument) const override {
    if (!argument.is_null()) return "step '" + name() + "' takes no argument";
    (static_cast<C&>(static_cast<T&>(target)).*method_)();
    return "";
  }

 private:
  void (C::*method_)();
};

template <class T, class C, class A>
class ArgumentStep final : public StepInfo {
 public:
  using Value = std::remove_cvref_t<A>;
  ArgumentStep(std::string name, void (C::*method)(A))
      : StepInfo(std::move(name), FieldCodec<Value>::kKind), method_(method) {}
  std::string Call(Component& target, const nlohmann::ordered_json& argument) const override {
    Value value{};
    ArgumentReader reader;
    FieldCodec<Value>::Read(argument, value, reader);
    if (!reader.problem().empty()) return "step '" + name() + "': " + reader.problem();
    (static_cast<C&>(static_cast<T&>(target)).*method_)(value);
    return "";
  }

 private:
  void (C::*method_)(A);
};

void AddBaseFields(ComponentType& type, const std::type_info& base);
void AddField(ComponentType& type, std::shared_ptr<const FieldInfo> field);
void AddStep(ComponentType& type, std::shared_ptr<const StepInfo> step);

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
template <class C>
TypeBuilder<T>& TypeBuilder<T>::Step(std::string name, void (C::*method)()) {
  static_assert(std::is_base_of_v<C, T>, "Step: the method must belong to the component type");
  detail::AddStep(type_, std::make_shared<detail::PlainStep<T, C>>(std::move(name), method));
  return *this;
}

template <class T>
template <class C, class A>
TypeBuilder<T>& TypeBuilder<T>::Step(std::string name, void (C::*method)(A)) {
  using Value = std::remove_cvref_t<A>;
  static_assert(std::is_base_of_v<C, T>, "Step: the method must belong to the component type");
  static_assert(requires { FieldCodec<Value>::kKind; },
                "Step: the argument must be of a field kind (see FieldCodec.h)");
  static_assert(!requires { FieldCodec<Value>::kDeferred; },
                "Step: a reference cannot be a step's argument");
  detail::AddStep(type_,
                  std::make_shared<detail::ArgumentStep<T, C, A>>(std::move(name), method));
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

#pragma once
// Core::Handler<void(A...)>: what a channel calls when it delivers. A handler is a callable bound
// to a target object; two handlers are equal when they have the same target and the same
// function, so the handler built for Subscribe can be built again for Unsubscribe.
//
// Three ways to make one (the signature is deduced, with reference and const stripped from the
// parameters, so a member taking `const std::string&` makes a Handler<void(std::string)>):
//
//   Core::Handler(this, &Customer::OnPay)           member function of the target
//   Core::Handler(&Statistics::OnMoneyChange)       free or static function (no target)
//   Core::Handler(this, [this](int v) { ... })      lambda bound to a target
//
// A lambda's identity is its closure type. Every lambda expression in the source is a type of its
// own, so two lambdas written out in two places are two different functions and never equal, even
// when their text is identical. To unsubscribe a lambda handler, build it in one place (a member
// that holds the Handler, or a function that returns it); for everything else prefer member
// functions. Lambdas of the same type on the same target are equal whatever they captured.
//
// Calling is one indirect call (then the member pointer's own call for a member function).
// Member functions, function pointers and small trivially copyable lambdas are stored inside the
// handler, larger lambdas in one shared immutable heap copy.
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace Core {

// How a handler receives an argument: small plain values by copy, the rest by const reference.
template <class T>
using Passed =
    std::conditional_t<std::is_trivially_copyable_v<T> && sizeof(T) <= 2 * sizeof(void*), T,
                       const T&>;

template <class Signature>
class Handler;

template <class... A>
class Handler<void(A...)> {
  static_assert((!std::is_reference_v<A> && ...), "channel arguments are queued values");

 public:
  template <class T, class F>
    requires std::is_member_function_pointer_v<F> && std::is_invocable_v<F, T*, const A&...>
  Handler(T* target, F function)
      : target_(const_cast<void*>(static_cast<const void*>(target))),
        invoke_(&CallMember<T, F>),
        kind_(&KindOf<F>::kind) {
    static_assert(sizeof function <= kInlineSize);
    std::memcpy(inline_, &function, sizeof function);
  }

  template <class R, class... P>
    requires std::is_invocable_v<R (*)(P...), const A&...>
  explicit Handler(R (*function)(P...))
      : target_(nullptr), invoke_(&CallFunction<R (*)(P...)>), kind_(&KindOf<R (*)(P...)>::kind) {
    static_assert(sizeof function <= kInlineSize);
    std::memcpy(inline_, &function, sizeof function);
  }

  template <class T, class F, class L = std::remove_cvref_t<F>>
    requires(!std::is_member_function_pointer_v<L>) && std::is_invocable_v<const L&, const A&...>
  Handler(T* target, F&& function)
      : target_(const_cast<void*>(static_cast<const void*>(target))), kind_(&KindOf<L>::kind) {
    if constexpr (kFitsInline<L>) {
      ::new (static_cast<void*>(inline_)) L(std::forward<F>(function));
      invoke_ = &CallInlineLambda<L>;
    } else {
      boxed_ = std::make_shared<const L>(std::forward<F>(function));
      invoke_ = &CallBoxedLambda<L>;
    }
  }

  void operator()(Passed<A>... arguments) const { invoke_(*this, arguments...); }

  // Same target and same function.
  friend bool operator==(const Handler& a, const Handler& b) {
    return a.target_ == b.target_ && a.kind_ == b.kind_ && a.kind_->sameFunction(a, b);
  }

 private:
  using Invoke = void (*)(const Handler&, Passed<A>...);

  // One per callable type; its address is the type's identity (not const, so that no two are
  // ever merged).
  struct Kind {
    bool (*sameFunction)(const Handler&, const Handler&);
  };
  template <class F>
  struct KindOf {
    // Function pointers of one type differ by value; a closure type is one function.
    static bool SameFunction(const Handler& a, const Handler& b) {
      if constexpr (std::is_pointer_v<F> || std::is_member_function_pointer_v<F>) {
        return a.Stored<F>() == b.Stored<F>();
      } else {
        return true;
      }
    }
    static inline Kind kind{&SameFunction};
  };

  static constexpr std::size_t kInlineSize = 2 * sizeof(void*);
  template <class L>
  static constexpr bool kFitsInline = sizeof(L) <= kInlineSize && alignof(L) <= alignof(void*) &&
                                      std::is_trivially_copyable_v<L> &&
                                      std::is_trivially_destructible_v<L>;

  // Member and function pointers are plain values: read back by copy.
  template <class F>
  F Stored() const {
    F function;
    std::memcpy(&function, inline_, sizeof function);
    return function;
  }

  // g++ 12 can say the target "may be used uninitialized" at a member pointer call, when it
  // inlines the call into the function that made the target; the target is a live object.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
  template <class T, class F>
  static void CallMember(const Handler& self, Passed<A>... arguments) {
    (static_cast<T*>(self.target_)->*self.Stored<F>())(arguments...);
  }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  template <class F>
  static void CallFunction(const Handler& self, Passed<A>... arguments) {
    self.Stored<F>()(arguments...);
  }
  template <class L>
  static void CallInlineLambda(const Handler& self, Passed<A>... arguments) {
    (*std::launder(reinterpret_cast<const L*>(self.inline_)))(arguments...);
  }
  template <class L>
  static void CallBoxedLambda(const Handler& self, Passed<A>... arguments) {
    (*static_cast<const L*>(self.boxed_.get()))(arguments...);
  }

  void* target_;
  Invoke invoke_;
  const Kind* kind_;
  alignas(void*) unsigned char inline_[kInlineSize] = {};
  std::shared_ptr<const void> boxed_;
};

namespace detail {
template <class F>
struct HandlerSignature : HandlerSignature<decltype(&F::operator())> {};  // lambdas, functors
template <class R, class C, class... P>
struct HandlerSignature<R (C::*)(P...)> {
  using type = void(std::remove_cvref_t<P>...);
};
template <class R, class C, class... P>
struct HandlerSignature<R (C::*)(P...) const> : HandlerSignature<R (C::*)(P...)> {};
template <class R, class C, class... P>
struct HandlerSignature<R (C::*)(P...) noexcept> : HandlerSignature<R (C::*)(P...)> {};
template <class R, class C, class... P>
struct HandlerSignature<R (C::*)(P...) const noexcept> : HandlerSignature<R (C::*)(P...)> {};
}  // namespace detail

template <class T, class F>
Handler(T*, F) -> Handler<typename detail::HandlerSignature<std::remove_cvref_t<F>>::type>;

template <class R, class... P>
Handler(R (*)(P...)) -> Handler<void(std::remove_cvref_t<P>...)>;

}  // namespace Core

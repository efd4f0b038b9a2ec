// Handlers: what they call and when two of them are the same handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/Handler.h"

namespace {

struct Listener {
  std::vector<std::string> calls;
  // Each method writes its own prefix, so a journal line tells which function ran as well as the
  // value it received.
  void OnValue(int v) { calls.push_back("value " + std::to_string(v)); }
  void OnOther(int v) { calls.push_back("other " + std::to_string(v)); }
  void OnText(const std::string& text) { calls.push_back("text " + text); }
  void OnConst(int v) const { constCalls.push_back(v); }
  // Mutable so that the const method can record its call.
  mutable std::vector<int> constCalls;

  // The one place this lambda handler is written, so it can be built again to unsubscribe.
  Core::Handler<void(int)> Doubling() {
    // The target is this object, so handlers built by two listeners share the function but differ
    // in target.
    return Core::Handler(this,
                         [this](int v) { calls.push_back("twice " + std::to_string(2 * v)); });
  }
};

struct Base {
  std::vector<int> seen;
  void OnBase(int v) { seen.push_back(v); }
};
// Adds nothing of its own; it is there to bind a base class method through a pointer to the
// derived class.
struct Derived : Base {};

std::vector<int> freeCalls;
void FreeA(int v) { freeCalls.push_back(v); }
// Negates the value so that the shared list shows which of the two functions was called: 7 arrives
// as 7 from one and -7 from the other.
void FreeB(int v) { freeCalls.push_back(-v); }

TEST(EventsHandler, CallsWhatItWasMadeFrom) {
  Listener listener;
  Core::Handler(&listener, &Listener::OnValue)(1);
  Core::Handler(&listener, &Listener::OnText)(std::string("hi"));
  listener.Doubling()(3);
  const std::string suffix(64, '!');  // too big to be stored inline
  Core::Handler(&listener, [&listener, suffix](int v) {
    listener.calls.push_back(std::to_string(v) + suffix);
  })(4);
  EXPECT_EQ(listener.calls,
            (std::vector<std::string>{"value 1", "text hi", "twice 6", "4" + suffix}));

  Core::Handler(&listener, &Listener::OnConst)(5);
  EXPECT_EQ(listener.constCalls, std::vector<int>{5});

  freeCalls.clear();
  const Core::Handler freeA(&FreeA);
  const Core::Handler freeB(&FreeB);
  freeA(7);
  freeB(7);
  EXPECT_EQ(freeCalls, (std::vector<int>{7, -7}));

  Derived derived;
  // The target is a Derived pointer while the method belongs to Base, so the handler has to accept
  // the conversion between them.
  Core::Handler(&derived, &Base::OnBase)(8);
  EXPECT_EQ(derived.seen, std::vector<int>{8});
}

TEST(EventsHandler, CopiesCallTheSameFunction) {
  Listener listener;
  const std::string suffix(64, '.');
  std::vector<Core::Handler<void(int)>> copies;
  {
    // The inner scope destroys this handler and its captured text before the copies are called. A
    // copy that merely pointed at the original's capture would then read freed memory.
    Core::Handler big(&listener, [&listener, suffix](int v) {
      listener.calls.push_back(suffix + std::to_string(v));
    });
    copies = {big, Core::Handler(&listener, &Listener::OnValue), listener.Doubling()};
  }
  // The handlers are called through const references, so calling one must not require a mutable
  // handler.
  for (const auto& handler : copies) handler(1);
  EXPECT_EQ(listener.calls, (std::vector<std::string>{suffix + "1", "value 1", "twice 2"}));
}

// Equality needs both the target and the function to match, and the cases vary one or both of
// them. Unsubscribing relies on this, since a handler is removed by passing an equal one.
TEST(EventsHandler, EqualWhenSameTargetAndSameFunction) {
  using H = Core::Handler<void(int)>;
  Listener a;
  Listener b;
  struct Case {
    const char* what;
    H first;
    H second;
    bool equal;
  };
  const Case cases[] = {
      {"member, same target", H(&a, &Listener::OnValue), H(&a, &Listener::OnValue), true},
      {"member, other target", H(&a, &Listener::OnValue), H(&b, &Listener::OnValue), false},
      {"other member, same target", H(&a, &Listener::OnValue), H(&a, &Listener::OnOther), false},
      {"free function", H(&FreeA), H(&FreeA), true},
      {"other free function", H(&FreeA), H(&FreeB), false},
      {"lambda from one place, same target", a.Doubling(), a.Doubling(), true},
      {"lambda from one place, other target", a.Doubling(), b.Doubling(), false},
      {"lambda vs member", a.Doubling(), H(&a, &Listener::OnValue), false},
      // Two lambda expressions are two closure types, however alike they look.
      {"two identical lambda expressions", H(&a, [](int) {}), H(&a, [](int) {}), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.first == c.second, c.equal) << c.what;
    // Compared the other way round too, because equality must not depend on which handler stands
    // on the left.
    EXPECT_EQ(c.second == c.first, c.equal) << c.what;
  }
}

TEST(EventsHandler, LambdaIdentityIgnoresCaptures) {
  Listener listener;
  // One lambda expression has one closure type however often it runs, so the handlers for offsets
  // 1 and 2 compare equal. Code that needs to tell two such handlers apart must give them
  // different targets or separate lambda expressions.
  const auto make = [&listener](int offset) {
    return Core::Handler(&listener, [offset](int) { (void)offset; });
  };
  EXPECT_TRUE(make(1) == make(2));
}

}  // namespace

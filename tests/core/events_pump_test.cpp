// The pump's steps: the per-frame delivery and the scene-loaded discard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/Events.h"
#include "platform/ResetHooks.h"

namespace {

using Core::NotifierEvents;

// The pump's queue is static and outlives a test. Running the hooks on both sides means each test
// starts with an empty queue and leaves no entries that point at its destroyed local channels.
class EventsPump : public ::testing::Test {
 protected:
  void SetUp() override { engine::RunResetHooks(); }
  void TearDown() override { engine::RunResetHooks(); }
};

// A channel of its own kind that records what the pump asks of it.
class Probe : public Core::ITypeEvent {
 public:
  // The journal is held by reference, so several probes can write to one list and show their order
  // relative to each other. It must outlive the probes.
  Probe(std::string name, std::vector<std::string>& journal)
      : name_(std::move(name)), journal_(journal) {}

 private:
  void Notify() override { journal_.push_back("notify " + name_); }
  void Discard() noexcept override { journal_.push_back("discard " + name_); }

  std::string name_;
  std::vector<std::string>& journal_;
};

// The queue does not merge duplicates: x is registered twice and notified twice, with y in
// between. The final PumpStep adds no line, which shows that the scene load removed its entries as
// well as calling Discard on them.
TEST_F(EventsPump, StepsVisitEveryEntryOnceInOrder) {
  std::vector<std::string> journal;
  Probe x("x", journal);
  Probe y("y", journal);
  NotifierEvents::Register(&x);
  NotifierEvents::Register(&y);
  NotifierEvents::Register(&x);
  NotifierEvents::PumpStep();
  NotifierEvents::Register(&y);
  NotifierEvents::Register(&x);
  NotifierEvents::OnSceneLoaded();
  NotifierEvents::PumpStep();
  EXPECT_EQ(journal, (std::vector<std::string>{"notify x", "notify y", "notify x", "discard y",
                                               "discard x"}));
}

// A channel that registers with a delivery function of its own: the pump calls that instead of
// the virtual Notify, in queue order with everything else; a scene load still asks Discard.
class DirectProbe : public Probe {
 public:
  using Probe::Probe;
  // The function travels with the queue entry, so the choice of delivery is made at each
  // registration and not once for the channel.
  void Register() { NotifierEvents::Register(this, &DeliverDirectly); }
  // Must point at a journal before the pump delivers, since the delivery function dereferences it
  // without a check.
  std::vector<std::string>* direct = nullptr;

 private:
  static void DeliverDirectly(Core::ITypeEvent& channel) {
    // The downcast holds because this function is private and is registered only together with a
    // DirectProbe's own pointer.
    static_cast<DirectProbe&>(channel).direct->push_back("direct");
  }
};

TEST_F(EventsPump, AnEntryWithItsOwnDeliveryIsDeliveredByItInOrder) {
  std::vector<std::string> journal;
  DirectProbe direct("direct", journal);
  direct.direct = &journal;
  Probe plain("plain", journal);
  NotifierEvents::Register(&plain);
  direct.Register();
  NotifierEvents::Register(&plain);
  EXPECT_EQ(NotifierEvents::Events().Count(), 3u);
  NotifierEvents::PumpStep();
  // Registered with its own delivery function, yet the scene load must record "discard direct":
  // that function replaces Notify alone.
  direct.Register();
  NotifierEvents::OnSceneLoaded();
  EXPECT_EQ(journal, (std::vector<std::string>{"notify plain", "direct", "notify plain",
                                               "discard direct"}));
}

// Each channel shape is covered, because a channel keeps its arguments apart from the pump's
// entries and a discard has to drop both. If old arguments stayed behind, the later
// one.Register(4) would deliver the leftover 1 instead.
TEST_F(EventsPump, NotificationsQueuedBeforeASceneLoadAreNeverDeliveredNorTheirArguments) {
  std::vector<std::string> seen;
  const auto note = [&seen](std::string line) { seen.push_back(std::move(line)); };
  Core::TypeEvent<> none;
  Core::TypeEvent<int> one;
  Core::TypeEvent<int, int> two;
  Core::TypeEvent<int, int, int> three;
  Core::TypeEventSender<int> sender;
  Core::TypeEventSender<int, int> senderWithArgument;
  none.Subscribe(Core::Handler(&seen, [&] { note("none"); }));
  one.Subscribe(Core::Handler(&seen, [&](int a) { note("one " + std::to_string(a)); }));
  two.Subscribe(Core::Handler(&seen, [&](int a, int b) {
    note("two " + std::to_string(a) + std::to_string(b));
  }));
  three.Subscribe(Core::Handler(&seen, [&](int a, int b, int c) {
    note("three " + std::to_string(a) + std::to_string(b) + std::to_string(c));
  }));
  // Two keys with a handler each: key 1 is discarded and key 2 registered afterwards, so a
  // leftover key would show up as "sender 1".
  sender.Subscribe(1, Core::Handler(&seen, [&] { note("sender 1"); }));
  sender.Subscribe(2, Core::Handler(&seen, [&] { note("sender 2"); }));
  senderWithArgument.Subscribe(1, Core::Handler(&seen, [&](int a) {
    note("argument " + std::to_string(a));
  }));

  none.Register();
  one.Register(1);
  two.Register(1, 2);
  three.Register(1, 2, 3);
  sender.Register(1);
  senderWithArgument.Register(1, 1);
  NotifierEvents::OnSceneLoaded();
  EXPECT_TRUE(NotifierEvents::Events().Empty());
  NotifierEvents::PumpStep();
  EXPECT_TRUE(seen.empty());

  // The next registrations get their own arguments, not the discarded ones.
  one.Register(4);
  two.Register(4, 5);
  three.Register(4, 5, 6);
  sender.Register(2);
  senderWithArgument.Register(1, 4);
  NotifierEvents::PumpStep();
  EXPECT_EQ(seen, (std::vector<std::string>{"one 4", "two 45", "three 456", "sender 2",
                                            "argument 4"}));
}

TEST_F(EventsPump, TheResetHookDiscardsLikeASceneLoad) {
  std::vector<int> seen;
  Core::TypeEvent<int> one;
  one.Subscribe(Core::Handler(&seen, [&seen](int v) { seen.push_back(v); }));
  one.Register(1);
  one.Register(2);
  // The subscription stays in place through the reset; only the pending 1 and 2 are lost, so 3 is
  // the sole value seen.
  engine::RunResetHooks();
  EXPECT_TRUE(NotifierEvents::Events().Empty());

  one.Register(3);
  NotifierEvents::PumpStep();
  EXPECT_EQ(seen, std::vector<int>{3});
}

TEST_F(EventsPump, RoundsOfDifferentSizesKeepEveryPairing) {
  // Rounds of changing size make the queues wrap around and grow while wrapped.
  std::vector<int> seen;
  Core::TypeEvent<int, std::string> channel;
  channel.Subscribe(Core::Handler(&seen, [&seen](int v, const std::string& s) {
    // A number that arrives with another registration's text is recorded as -1, which is never
    // expected, so a mix-up between arguments fails the comparison.
    seen.push_back(s == std::to_string(v) ? v : -1);
  }));
  std::vector<int> expected;
  int next = 0;
  // The counter runs on across rounds, so the 227 registrations carry the distinct values 0 to
  // 226, and a lost, repeated or reordered one is visible.
  for (const int size : {5, 7, 20, 3, 61, 1, 130}) {
    for (int i = 0; i < size; ++i, ++next) {
      channel.Register(next, std::to_string(next));
      expected.push_back(next);
    }
    NotifierEvents::PumpStep();
  }
  EXPECT_EQ(seen, expected);
}

}  // namespace

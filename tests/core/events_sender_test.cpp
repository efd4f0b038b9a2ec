// TypeEventSender: channels keyed by a sender value.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/events/Events.h"
#include "platform/ResetHooks.h"

namespace {

using Core::NotifierEvents;

// The queue behind NotifierEvents is reached through static calls, so the tests share it; the
// reset hooks run on both sides of each test so that queued events do not carry over to the next.
class EventsSender : public ::testing::Test {
 protected:
  void SetUp() override { engine::RunResetHooks(); }
  void TearDown() override { engine::RunResetHooks(); }
};

struct Journal {
  std::vector<std::string> lines;
  void OnA() { lines.push_back("a"); }
  void OnB() { lines.push_back("b"); }
  void OnValue(int v) { lines.push_back("value " + std::to_string(v)); }
};

// A handle with ordering but no std::hash: the channel keeps it in an ordered map.
struct OrderedHandle {
  int id;
  friend bool operator<(OrderedHandle x, OrderedHandle y) { return x.id < y.id; }
};

// Each TYPED_TEST below runs once with int, which has a std::hash, and once with OrderedHandle,
// which has none, so both kinds of sender meet the same expectations. Both types accept
// TypeParam{1}.
template <class TSender>
class EventsSenderKinds : public EventsSender {};
using SenderKinds = ::testing::Types<int, OrderedHandle>;
TYPED_TEST_SUITE(EventsSenderKinds, SenderKinds);

TYPED_TEST(EventsSenderKinds, OnlyTheSendersOwnHandlersRunInRegistrationOrder) {
  const TypeParam one{1};
  const TypeParam two{2};
  const TypeParam nobody{3};
  Journal journal;
  Core::TypeEventSender<TypeParam> channel;
  channel.Subscribe(one, Core::Handler(&journal, &Journal::OnA));
  channel.Subscribe(two, Core::Handler(&journal, &Journal::OnB));
  channel.Subscribe(one, Core::Handler(&journal, &Journal::OnB));

  // Traced: two gives b, one gives a then b, nobody gives nothing, two gives b again, so b, a, b,
  // b. Handlers follow the subscription order of their sender, and events follow the order of
  // Register.
  channel.Register(two);
  channel.Register(one);
  channel.Register(nobody);
  channel.Register(two);
  NotifierEvents::PumpStep();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"b", "a", "b", "b"}));
  EXPECT_TRUE(NotifierEvents::Events().Empty());
}

TYPED_TEST(EventsSenderKinds, ArgumentsFollowTheirSenders) {
  const TypeParam one{1};
  const TypeParam two{2};
  std::vector<std::string> seen;
  Core::TypeEventSender<TypeParam, int> channel;
  const auto noting = [&seen](const char* who) {
    // The parentheses make a std::string first; who + " " would add two character pointers and not
    // compile.
    return [&seen, who](int v) { seen.push_back(who + (" " + std::to_string(v))); };
  };
  channel.Subscribe(one, Core::Handler(&seen, noting("one")));
  channel.Subscribe(two, Core::Handler(&seen, noting("two")));

  channel.Register(one, 10);
  channel.Register(two, 20);
  channel.Register(two, 21);
  channel.Register(one, 11);
  NotifierEvents::PumpStep();
  EXPECT_EQ(seen, (std::vector<std::string>{"one 10", "two 20", "two 21", "one 11"}));
}

// More senders than the channel makes room for, followed and left in rounds: an entry that one
// sender left serves the next, and nothing of the old sender stays with it.
TYPED_TEST(EventsSenderKinds, SendersThatComeAndGoHearOnlyTheirOwnEvents) {
  struct Listener {
    int id = 0;
    std::vector<std::string>* seen = nullptr;
    void On(int value) { seen->push_back(std::to_string(id) + ":" + std::to_string(value)); }
  };
  constexpr int kSenders = 40;
  std::vector<std::string> seen;
  // Sized once and never grown: the handlers hold addresses of these elements, which a
  // reallocation would leave dangling.
  std::vector<Listener> listeners(kSenders);
  Core::TypeEventSender<TypeParam, int> channel;
  for (int round = 0; round < 3; ++round) {
    std::vector<std::string> expected;
    for (int id = 0; id < kSenders; ++id) {
      listeners[id] = {id, &seen};
      // Each round has its own block of senders, 0 to 39, 100 to 139 and 200 to 239, so no sender
      // returns in a later round.
      channel.Subscribe(TypeParam{round * 100 + id}, Core::Handler(&listeners[id], &Listener::On));
    }
    for (int id = kSenders - 1; id >= 0; --id) {
      channel.Register(TypeParam{round * 100 + id}, round);
      expected.push_back(std::to_string(id) + ":" + std::to_string(round));
    }
    // In round 1 this is sender 0. A handler still tied to it would add a line ending in :-1,
    // which expected does not hold.
    if (round > 0) channel.Register(TypeParam{(round - 1) * 100}, -1);  // a sender that left
    NotifierEvents::PumpStep();
    EXPECT_EQ(seen, expected) << "round " << round;
    seen.clear();
    // The Handler is built anew here, so removal depends on handlers of the same object and method
    // comparing equal.
    for (int id = 0; id < kSenders; ++id)
      channel.Unsubscribe(TypeParam{round * 100 + id}, Core::Handler(&listeners[id], &Listener::On));
    EXPECT_FALSE(channel.HasSubscribers(TypeParam{round * 100}));
  }
}

TEST_F(EventsSender, AHandlerThatMovesToAnotherSenderMidDeliveryChangesOnlyLaterDeliveries) {
  Journal journal;
  Core::TypeEventSender<int> channel;
  const auto a = Core::Handler(&journal, &Journal::OnA);
  const auto b = Core::Handler(&journal, &Journal::OnB);
  // Empties sender 1 (its entry goes, free for the next new sender) and makes b follow sender 2.
  std::optional<Core::Handler<void()>> mover;
  // The lambda names *mover to unsubscribe itself, so the optional has to exist before the handler
  // is built; it is filled by the time a delivery runs the lambda.
  mover.emplace(&channel, [&] {
    channel.Unsubscribe(1, *mover);
    channel.Unsubscribe(1, a);
    channel.Unsubscribe(1, b);
    channel.Subscribe(2, b);
  });
  channel.Subscribe(1, *mover);
  channel.Subscribe(1, a);
  channel.Subscribe(1, b);

  channel.Register(1);
  // Sender 2 has no handler yet when this is queued; b hears it because handlers are looked up at
  // delivery.
  channel.Register(2);
  channel.Register(1);
  NotifierEvents::PumpStep();
  // Sender 1 as it was when its delivery began, then sender 2 with the handler it gained; the
  // second event of sender 1 finds nobody.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a", "b", "b"}));
  EXPECT_FALSE(channel.HasSubscribers(1));
}

TEST_F(EventsSender, AnArgumentForASenderNobodyHearsIsStillConsumed) {
  Journal journal;
  Core::TypeEventSender<int, int> channel;
  channel.Subscribe(1, Core::Handler(&journal, &Journal::OnValue));

  // Were 99 left behind, the event of sender 1 could take it and write value 99.
  channel.Register(2, 99);  // nobody listens to 2
  channel.Register(1, 5);
  NotifierEvents::PumpStep();
  EXPECT_EQ(journal.lines, std::vector<std::string>{"value 5"});
  EXPECT_FALSE(channel.HasSubscribers(2)) << "delivering must not create an entry";
}

TEST_F(EventsSender, UnsubscribeRemovesTheLastEqualHandlerAndTheEmptyEntry) {
  Journal journal;
  Core::TypeEventSender<int> channel;
  const auto a = Core::Handler(&journal, &Journal::OnA);
  const auto b = Core::Handler(&journal, &Journal::OnB);
  channel.Subscribe(7, a);
  channel.Subscribe(7, b);
  channel.Subscribe(7, a);

  // The list a, b, a becomes a, b; taking out the first match instead would leave b, a.
  channel.Unsubscribe(7, a);
  channel.Unsubscribe(8, a);  // a sender without an entry
  EXPECT_FALSE(channel.HasSubscribers(8));
  channel.Register(7);
  NotifierEvents::PumpStep();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a", "b"}));

  channel.Unsubscribe(7, a);
  EXPECT_TRUE(channel.HasSubscribers(7));
  channel.Unsubscribe(7, b);
  EXPECT_FALSE(channel.HasSubscribers(7));

  journal.lines.clear();
  channel.Register(7);
  NotifierEvents::PumpStep();
  EXPECT_TRUE(journal.lines.empty());
}

TEST_F(EventsSender, AHandlerThatUnsubscribesItsSenderStillCompletesTheDelivery) {
  Journal journal;
  Core::TypeEventSender<int> channel;
  const auto a = Core::Handler(&journal, &Journal::OnA);
  const auto b = Core::Handler(&journal, &Journal::OnB);
  const auto leaver = Core::Handler(&channel, [&] {
    channel.Unsubscribe(3, a);
    channel.Unsubscribe(3, b);
  });
  channel.Subscribe(3, a);
  channel.Subscribe(3, b);
  channel.Subscribe(3, leaver);
  channel.Subscribe(3, b);

  // The list is a, b, leaver, b. The first delivery writes a, b, b while leaver takes out a and
  // the last b. The second runs b and leaver, which now finds no a and removes the remaining b.
  channel.Register(3);
  channel.Register(3);
  NotifierEvents::PumpStep();
  // First delivery: the whole list it started with. The second: what the leaver left.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a", "b", "b", "b"}));
  // After both deliveries leaver alone is left, since it never removes itself.
  EXPECT_TRUE(channel.HasSubscribers(3));
}

}  // namespace

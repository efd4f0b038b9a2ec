// TypeEventSender: channels keyed by a sender value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/Events.h"
#include "platform/ResetHooks.h"

namespace {

using Core::NotifierEvents;

class EventsSender : public ::testing::Test {
 protected:
  // The event queue is reached through static calls, so the tests in this program share it. The
  // hooks run on both sides of each test body so that one test does not hand its state to the
  // next.
  void SetUp() override { engine::RunResetHooks(); }
  void TearDown() override { engine::RunResetHooks(); }
};

struct Journal {
  // Handlers append in the order they are called, so comparing this list checks both which
  // handlers ran and their sequence.
  std::vector<std::string> lines;
  void OnA() { lines.push_back("a"); }
  void OnB() { lines.push_back("b"); }
  void OnValue(int v) { lines.push_back("value " + std::to_string(v)); }
};

// A handle with ordering but no std::hash: the channel keeps it in an ordered map.
struct OrderedHandle {
  int id;
  // Two handles with the same id are equivalent keys, since neither is less than the other.
  friend bool operator<(OrderedHandle x, OrderedHandle y) { return x.id < y.id; }
};

// Each typed test below is compiled once per key type. `TypeParam one{1}` works for both, as an
// int and as an aggregate with one field.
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

  // Sender one holds a, b and sender two holds b. The four events therefore give b, then a b, then
  // nothing for `nobody`, then b.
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
    // The inner parentheses build a std::string first; `who + " "` on its own would try to add two
    // pointers and not compile.
    return [&seen, who](int v) { seen.push_back(who + (" " + std::to_string(v))); };
  };
  channel.Subscribe(one, Core::Handler(&seen, noting("one")));
  channel.Subscribe(two, Core::Handler(&seen, noting("two")));

  // The senders are interleaved on purpose: an argument matched to the wrong event would show up
  // as a wrong name and number pair.
  channel.Register(one, 10);
  channel.Register(two, 20);
  channel.Register(two, 21);
  channel.Register(one, 11);
  NotifierEvents::PumpStep();
  EXPECT_EQ(seen, (std::vector<std::string>{"one 10", "two 20", "two 21", "one 11"}));
}

TEST_F(EventsSender, AnArgumentForASenderNobodyHearsIsStillConsumed) {
  Journal journal;
  Core::TypeEventSender<int, int> channel;
  channel.Subscribe(1, Core::Handler(&journal, &Journal::OnValue));

  channel.Register(2, 99);  // nobody listens to 2
  channel.Register(1, 5);
  NotifierEvents::PumpStep();
  // Had 99 been left behind, the delivery for sender 1 would have received it in place of 5.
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

  // The list is a, b, a. Dropping the last a leaves a, b; dropping the first would leave b, a,
  // which the check after the pump tells apart.
  channel.Unsubscribe(7, a);
  channel.Unsubscribe(8, a);  // a sender without an entry
  EXPECT_FALSE(channel.HasSubscribers(8));
  channel.Register(7);
  NotifierEvents::PumpStep();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a", "b"}));

  channel.Unsubscribe(7, a);
  EXPECT_TRUE(channel.HasSubscribers(7));
  // b was the only handler left, so removing it also removes the sender's entry.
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
  // The lambda captures `a` and `b` by reference, so both must outlive every delivery that can
  // reach it. It runs third, with one b still to come in that delivery.
  const auto leaver = Core::Handler(&channel, [&] {
    channel.Unsubscribe(3, a);
    channel.Unsubscribe(3, b);
  });
  channel.Subscribe(3, a);
  channel.Subscribe(3, b);
  channel.Subscribe(3, leaver);
  channel.Subscribe(3, b);

  // The first delivery runs a, b, leaver, b, and the leaver cuts the list to b, leaver. The second
  // delivery runs that b, then the leaver removes it too, so three b lines follow the a.
  channel.Register(3);
  channel.Register(3);
  NotifierEvents::PumpStep();
  // First delivery: the whole list it started with. The second: what the leaver left.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"a", "b", "b", "b"}));
  // The leaver never unsubscribes itself, so the entry for 3 still exists.
  EXPECT_TRUE(channel.HasSubscribers(3));
}

}  // namespace

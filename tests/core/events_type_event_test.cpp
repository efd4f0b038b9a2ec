// TypeEvent in its forms with zero to three arguments, delivered by the pump.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/Events.h"
#include "platform/ResetHooks.h"

namespace {

using Core::NotifierEvents;

class EventsTypeEvent : public ::testing::Test {
 protected:
  void SetUp() override { engine::RunResetHooks(); }
  void TearDown() override { engine::RunResetHooks(); }
};

// Each handler writes its own prefix, so a single list shows which handler ran, with what value
// and in what order across channels.
struct Journal {
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
  void OnInt(int v) { Add("int " + std::to_string(v)); }
  void OnText(const std::string& text) { Add("text " + text); }
  void OnNone() { Add("none"); }
  void OnFirst(int v) { Add("first " + std::to_string(v)); }
  void OnSecond(int v) { Add("second " + std::to_string(v)); }
};

TEST_F(EventsTypeEvent, DeliversInRegistrationOrderAcrossChannels) {
  Journal journal;
  Core::TypeEvent<int> numbers;
  Core::TypeEvent<std::string> texts;
  Core::TypeEvent<> plain;
  numbers.Subscribe(Core::Handler(&journal, &Journal::OnInt));
  texts.Subscribe(Core::Handler(&journal, &Journal::OnText));
  plain.Subscribe(Core::Handler(&journal, &Journal::OnNone));

  numbers.Register(1);
  texts.Register("a");
  numbers.Register(2);
  plain.Register();
  numbers.Register(3);
  // Three numbers, one text and one plain event make five: all channels feed one common queue,
  // which is what keeps their relative order.
  EXPECT_EQ(NotifierEvents::Events().Count(), 5u);
  EXPECT_TRUE(journal.lines.empty()) << "registering never calls a handler";

  NotifierEvents::PumpStep();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"int 1", "text a", "int 2", "none", "int 3"}));
  EXPECT_TRUE(NotifierEvents::Events().Empty());
}

TEST_F(EventsTypeEvent, WithoutSubscribersADeliveryConsumesItsArgument) {
  Journal journal;
  Core::TypeEvent<int> numbers;
  // Nobody is subscribed yet, but the event still enters the queue and has to be drained with its
  // value.
  numbers.Register(1);
  NotifierEvents::PumpStep();
  EXPECT_TRUE(NotifierEvents::Events().Empty());

  numbers.Subscribe(Core::Handler(&journal, &Journal::OnInt));
  numbers.Register(2);
  NotifierEvents::PumpStep();
  // If the 1 had stayed in the channel, the new subscriber would have received it here instead of
  // the 2.
  EXPECT_EQ(journal.lines, std::vector<std::string>{"int 2"});
}

TEST_F(EventsTypeEvent, ArgumentsStayPairedAcrossPositions) {
  std::vector<std::string> seen;
  Core::TypeEvent<int, std::string> two;
  Core::TypeEvent<int, std::string, double> three;
  two.Subscribe(Core::Handler(&seen, [&seen](int n, const std::string& s) {
    seen.push_back(std::to_string(n) + s);
  }));
  three.Subscribe(Core::Handler(&seen, [&seen](int n, const std::string& s, double d) {
    // Multiplying by ten and truncating turns the double into one readable digit: the arguments 2,
    // "y", 0.2 become "2y2".
    seen.push_back(std::to_string(n) + s + std::to_string(static_cast<int>(d * 10)));
  }));

  // Both channels use the same leading ints in interleaved calls, so a value taken from the wrong
  // channel or the wrong position changes one of the expected strings.
  two.Register(1, "a");
  three.Register(1, "x", 0.1);
  two.Register(2, "b");
  three.Register(2, "y", 0.2);
  three.Register(3, "z", 0.3);
  two.Register(3, "c");
  NotifierEvents::PumpStep();
  EXPECT_EQ(seen, (std::vector<std::string>{"1a", "1x1", "2b", "2y2", "3z3", "3c"}));
}

TEST_F(EventsTypeEvent, SubscribingTwiceCallsTwiceAndUnsubscribeRemovesOne) {
  Journal journal;
  Core::TypeEvent<int> numbers;
  const auto handler = Core::Handler(&journal, &Journal::OnInt);
  numbers.Subscribe(handler);
  // Equal handlers are not merged; the second subscription adds a second call per event.
  numbers.Subscribe(handler);
  numbers.Register(1);
  NotifierEvents::PumpStep();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"int 1", "int 1"}));

  journal.lines.clear();
  // This is a newly built handler, not the stored one. It matches because equality goes by the
  // target object and the method, so a caller need not keep the original to unsubscribe.
  numbers.Unsubscribe(Core::Handler(&journal, &Journal::OnInt));
  numbers.Register(2);
  NotifierEvents::PumpStep();
  EXPECT_EQ(journal.lines, std::vector<std::string>{"int 2"});
}

TEST_F(EventsTypeEvent, UnsubscribeRemovesTheLastEqualHandlerOnly) {
  Journal journal;
  Journal stranger;
  Core::TypeEvent<int> numbers;
  numbers.Subscribe(Core::Handler(&journal, &Journal::OnFirst));
  numbers.Subscribe(Core::Handler(&journal, &Journal::OnSecond));
  numbers.Subscribe(Core::Handler(&journal, &Journal::OnFirst));

  // The same method on another object is not equal, and neither is another method on the same
  // object. Both calls leave the list of three unchanged.
  numbers.Unsubscribe(Core::Handler(&stranger, &Journal::OnFirst));  // never subscribed
  numbers.Unsubscribe(Core::Handler(&journal, &Journal::OnInt));     // never subscribed
  numbers.Register(1);
  NotifierEvents::PumpStep();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"first 1", "second 1", "first 1"}));

  journal.lines.clear();
  // The list is first, second, first. Removing the last match leaves first, second, while removing
  // the earliest would have given second, first.
  numbers.Unsubscribe(Core::Handler(&journal, &Journal::OnFirst));
  numbers.Register(2);
  NotifierEvents::PumpStep();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"first 2", "second 2"}));
}

TEST_F(EventsTypeEvent, ChangesDuringADeliveryApplyFromTheNextOne) {
  Journal journal;
  Core::TypeEvent<int> numbers;
  const auto late = Core::Handler(&journal, &Journal::OnSecond);
  const auto first = Core::Handler(&journal, &Journal::OnFirst);
  // The first handler subscribes `late` and unsubscribes the one after itself.
  const auto changer = Core::Handler(&numbers, [&](int v) {
    journal.Add("changer " + std::to_string(v));
    numbers.Subscribe(late);
    numbers.Unsubscribe(first);
  });
  numbers.Subscribe(changer);
  numbers.Subscribe(first);

  numbers.Register(1);
  NotifierEvents::PumpStep();
  // The delivery keeps to the list it began with: `first` still runs although it was just removed,
  // and `late` does not run although it was just added.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"changer 1", "first 1"}));

  journal.lines.clear();
  // Without the changer only `late` is left. It was subscribed once, so event 2 produces exactly
  // one line.
  numbers.Unsubscribe(changer);
  numbers.Register(2);
  NotifierEvents::PumpStep();
  EXPECT_EQ(journal.lines, std::vector<std::string>{"second 2"});
}

TEST_F(EventsTypeEvent, EventsRegisteredByAHandlerArriveInTheSameStepAfterTheQueue) {
  Journal journal;
  Core::TypeEvent<int> numbers;
  Core::TypeEvent<std::string> texts;
  texts.Subscribe(Core::Handler(&journal, &Journal::OnText));
  numbers.Subscribe(Core::Handler(&journal, &Journal::OnInt));
  // The journal's own handler was subscribed before this one, so "int 1" is written before
  // anything new is registered.
  numbers.Subscribe(Core::Handler(&numbers, [&](int v) {
    // The condition ends the chain. The 10 comes back through this same handler, and registering
    // again for every value would keep refilling the queue that the step is draining.
    if (v == 1) {
      texts.Register("from handler");
      numbers.Register(10);  // the channel being delivered
    }
  }));

  numbers.Register(1);
  texts.Register("queued");
  NotifierEvents::PumpStep();
  // The queue starts as 1, "queued"; delivering 1 appends "from handler" and 10 behind them. One
  // PumpStep call drains all four.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"int 1", "text queued", "text from handler",
                                                     "int 10"}));
  EXPECT_TRUE(NotifierEvents::Events().Empty());
}

TEST_F(EventsTypeEvent, AThrowingHandlerEndsItsNotificationAndTheRestStaysQueued) {
  Journal journal;
  Core::TypeEvent<int> numbers;
  Core::TypeEvent<> plain;
  // It throws for 1 only, so the same subscription lets the later event 2 pass on to the journal.
  numbers.Subscribe(Core::Handler(&numbers, [](int v) {
    if (v == 1) throw std::runtime_error("broken handler");
  }));
  numbers.Subscribe(Core::Handler(&journal, &Journal::OnInt));
  plain.Subscribe(Core::Handler(&journal, &Journal::OnNone));

  numbers.Register(1);
  plain.Register();
  numbers.Register(2);
  EXPECT_THROW(NotifierEvents::PumpStep(), std::runtime_error);
  EXPECT_TRUE(journal.lines.empty()) << "the handler after the failing one must not run";
  // The failed event has already left the queue; only the plain event and the 2 remain.
  EXPECT_EQ(NotifierEvents::Events().Count(), 2u);

  // The next step resumes with what was left. The 2 arrives rather than the 1, so the failed
  // delivery consumed its own argument.
  NotifierEvents::PumpStep();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"none", "int 2"}));
}

}  // namespace

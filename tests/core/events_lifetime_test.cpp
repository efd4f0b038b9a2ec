// Channels that die, are copied or assigned while the pump still holds their registrations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/Events.h"
#include "platform/ResetHooks.h"

namespace {

using Core::NotifierEvents;

class EventsLifetime : public ::testing::Test {
 protected:
  void SetUp() override { engine::RunResetHooks(); }
  void TearDown() override { engine::RunResetHooks(); }
};

struct Journal {
  std::vector<std::string> lines;
  void OnInt(int v) { lines.push_back("int " + std::to_string(v)); }
  void OnText(const std::string& text) { lines.push_back("text " + text); }
};

// An object that owns per-object channels, as the game's scene objects do.
struct Owner {
  Core::TypeEvent<int> Changed;
  Core::TypeEventSender<int, int> ByKey;
};

TEST_F(EventsLifetime, AChannelDestroyedWhileQueuedIsNeverDelivered) {
  Journal journal;
  Core::TypeEvent<std::string> survivor;
  survivor.Subscribe(Core::Handler(&journal, &Journal::OnText));
  auto doomed = std::make_unique<Owner>();
  doomed->Changed.Subscribe(Core::Handler(&journal, &Journal::OnInt));
  doomed->ByKey.Subscribe(1, Core::Handler(&journal, &Journal::OnInt));

  doomed->Changed.Register(1);
  survivor.Register("a");
  doomed->ByKey.Register(1, 2);
  doomed->Changed.Register(3);
  survivor.Register("b");
  doomed.reset();
  EXPECT_EQ(NotifierEvents::Events().Count(), 2u);

  NotifierEvents::PumpStep();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"text a", "text b"}));
}

TEST_F(EventsLifetime, AHandlerMayDestroyTheChannelItIsDeliveredFrom) {
  Journal journal;
  Core::TypeEvent<std::string> survivor;
  survivor.Subscribe(Core::Handler(&journal, &Journal::OnText));
  auto owner = std::make_unique<Owner>();
  owner->Changed.Subscribe(Core::Handler(&owner, [&owner](int) { owner.reset(); }));
  owner->Changed.Subscribe(Core::Handler(&journal, &Journal::OnInt));

  owner->Changed.Register(1);
  survivor.Register("after");
  owner->Changed.Register(2);
  NotifierEvents::PumpStep();
  // The delivery in progress finishes its list; the channel's later registration went with it.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"int 1", "text after"}));
  EXPECT_TRUE(NotifierEvents::Events().Empty());
}

TEST_F(EventsLifetime, AHandlerMayDestroyTheSenderChannelItIsDeliveredFrom) {
  Journal journal;
  auto owner = std::make_unique<Owner>();
  owner->ByKey.Subscribe(1, Core::Handler(&owner, [&owner](int) { owner.reset(); }));
  owner->ByKey.Subscribe(1, Core::Handler(&journal, &Journal::OnInt));

  owner->ByKey.Register(1, 5);
  owner->ByKey.Register(1, 6);
  NotifierEvents::PumpStep();
  EXPECT_EQ(journal.lines, std::vector<std::string>{"int 5"});
}

// The only handler of a channel leaves and destroys the channel, then still uses what it
// captured: the list it was delivered from, and the capture stored with it, outlive the call.
struct Leaver {
  std::unique_ptr<Owner>& owner;
  Journal& journal;
  // Built in this one place, so that it can be built again to unsubscribe; the long text makes
  // the handler keep its capture on the heap, where it dies with the last list that holds it.
  Core::Handler<void(int)> Handler() {
    return Core::Handler(this, [this, text = std::string(64, '!')](int v) {
      owner->Changed.Unsubscribe(Handler());
      owner.reset();
      journal.OnText(std::to_string(v) + text);
    });
  }
};

TEST_F(EventsLifetime, ALoneHandlerMayLeaveAndDestroyItsChannelMidDelivery) {
  Journal journal;
  auto owner = std::make_unique<Owner>();
  Leaver leaver{owner, journal};
  owner->Changed.Subscribe(leaver.Handler());
  owner->Changed.Register(1);
  owner->Changed.Register(2);
  NotifierEvents::PumpStep();
  EXPECT_EQ(journal.lines, std::vector<std::string>{"text 1" + std::string(64, '!')});
  EXPECT_TRUE(NotifierEvents::Events().Empty());
}

TEST_F(EventsLifetime, ACopiedOwnerGetsAFreshChannel) {
  Journal journal;
  Owner original;
  original.Changed.Subscribe(Core::Handler(&journal, &Journal::OnInt));
  original.ByKey.Subscribe(1, Core::Handler(&journal, &Journal::OnInt));
  original.Changed.Register(1);

  auto copy = std::make_unique<Owner>(original);
  EXPECT_FALSE(copy->ByKey.HasSubscribers(1));
  EXPECT_EQ(NotifierEvents::Events().Count(), 1u) << "a copy has nothing pending";
  copy->Changed.Register(100);
  copy->ByKey.Register(1, 101);
  NotifierEvents::PumpStep();
  EXPECT_EQ(journal.lines, std::vector<std::string>{"int 1"}) << "a copy has no subscribers";

  // Destroying the copy leaves the original's registrations alone.
  original.Changed.Register(2);
  copy.reset();
  NotifierEvents::PumpStep();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"int 1", "int 2"}));
}

TEST_F(EventsLifetime, AssigningAnOwnerLeavesItsChannelAsItIs) {
  Journal mine;
  Journal theirs;
  Owner a;
  Owner b;
  a.Changed.Subscribe(Core::Handler(&mine, &Journal::OnInt));
  b.Changed.Subscribe(Core::Handler(&theirs, &Journal::OnInt));
  a.Changed.Register(1);
  b.Changed.Register(2);

  a = b;
  a.Changed.Register(3);
  NotifierEvents::PumpStep();
  EXPECT_EQ(mine.lines, (std::vector<std::string>{"int 1", "int 3"}));
  EXPECT_EQ(theirs.lines, std::vector<std::string>{"int 2"});
}

}  // namespace

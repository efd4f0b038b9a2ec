// The ring buffer under every queue of the pump, checked against std::deque.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "core/events/RingQueue.h"

namespace {

// Counts live instances, so a queue that leaks or destroys twice shows.
struct Counted {
  // Shared by the whole program, so each test sets it to zero before creating its queue.
  static inline int alive = 0;
  std::string value;
  explicit Counted(std::string v) : value(std::move(v)) { ++alive; }
  Counted(const Counted& other) : value(other.value) { ++alive; }
  // A moved-from object still exists until its destructor runs, so a move construction counts as
  // one more instance.
  Counted(Counted&& other) noexcept : value(std::move(other.value)) { ++alive; }
  // Assignment neither creates nor destroys an object, so the count stays as it is.
  Counted& operator=(Counted&&) noexcept = default;
  ~Counted() { --alive; }
};

void ExpectSame(const Core::RingQueue<Counted>& queue, const std::deque<std::string>& model) {
  // Stops the helper on a size mismatch, before the loop could index past the end of the queue.
  ASSERT_EQ(queue.Count(), model.size());
  for (std::size_t i = 0; i < model.size(); ++i) EXPECT_EQ(queue[i].value, model[i]) << i;
}

TEST(EventsRingQueue, BehavesLikeADequeThroughGrowthWrapAndRemoval) {
  Counted::alive = 0;
  {
    Core::RingQueue<Counted> queue;
    std::deque<std::string> model;
    int next = 0;
    // Rounds of appends and takes of changing sizes, so the buffer wraps and grows while wrapped.
    const std::pair<int, int> rounds[] = {{5, 3}, {9, 2}, {30, 31}, {17, 0}, {3, 12}, {70, 40}};
    for (const auto& [add, take] : rounds) {
      for (int i = 0; i < add; ++i, ++next) {
        queue.Enqueue(Counted(std::to_string(next)));
        model.push_back(std::to_string(next));
      }
      for (int i = 0; i < take; ++i) {
        EXPECT_EQ(queue.Dequeue().value, model.front());
        model.pop_front();
      }
      ExpectSame(queue, model);
      // The values returned by Dequeue are temporaries that are gone by now, so the live instances
      // must be exactly the queued ones.
      EXPECT_EQ(Counted::alive, static_cast<int>(model.size()));
    }

    const auto odd = [](const Counted& c) { return std::stoi(c.value) % 2 == 1; };
    // The queue holds 88 to 133 here. Removing the odd numbers takes entries from throughout the
    // buffer, and the 23 even ones must close up in order.
    queue.RemoveIf(odd);
    std::erase_if(model, [](const std::string& s) { return std::stoi(s) % 2 == 1; });
    ExpectSame(queue, model);
    EXPECT_EQ(Counted::alive, static_cast<int>(model.size()));

    queue.DropOldest();
    model.pop_front();
    ExpectSame(queue, model);

    queue.Clear();
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(Counted::alive, 0);

    queue.Enqueue(Counted("again"));
    EXPECT_EQ(queue.Dequeue().value, "again");
    // Left queued on purpose, so that the destructor at the end of this scope has something to
    // release.
    queue.Enqueue(Counted("left at the end"));
  }
  EXPECT_EQ(Counted::alive, 0) << "the destructor releases what is still queued";
}

TEST(EventsRingQueue, AppendsInRoomMadeBeforehandKeepOrderThroughGrowthAndWrap) {
  Counted::alive = 0;
  {
    Core::RingQueue<Counted> queue;
    std::deque<std::string> model;
    EXPECT_TRUE(queue.Full()) << "a new queue has no room yet";
    for (int i = 0; i < 200; ++i) {
      // EnqueueInRoom depends on there being a free slot, so MakeRoom comes before each append;
      // the check between them confirms that it leaves one.
      queue.MakeRoom();
      ASSERT_FALSE(queue.Full()) << i;
      queue.EnqueueInRoom(Counted(std::to_string(i)));
      model.push_back(std::to_string(i));
      // Takes happen at 0, 3, 6 and so on up to 198, which is 67 of the 200 values, so the queue
      // still grows overall and ends with 67 to 199.
      if (i % 3 == 0) {  // takes now and then, so the buffer wraps before it grows
        EXPECT_EQ(queue.Dequeue().value, model.front());
        model.pop_front();
      }
    }
    ExpectSame(queue, model);
    EXPECT_EQ(Counted::alive, static_cast<int>(model.size()));
  }
  EXPECT_EQ(Counted::alive, 0);
}

}  // namespace

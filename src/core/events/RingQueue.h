#pragma once
// A first-in-first-out queue on one growing ring buffer: appending allocates only when the queue
// outgrows its capacity, taking never allocates. The pump's queue and the channels' argument
// queues use it.
//
// Enqueue gives the strong guarantee (a failed growth changes nothing). Full and MakeRoom let a
// caller that appends to several queues grow them all first, so that the appends that follow
// cannot fail half way; EnqueueInRoom is then the append without a second capacity check.
//
// A queue made with room (RingQueue(n)) allocates once, when it is made; one made empty allocates
// at its first append.
//
// Every notification passes through two of these queues, so appends and takes are written for
// the common case: inline, no branch but the rarely taken one for growth (whose work is kept out
// of line), and the slot found with one mask.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace Core {

// The room a channel's queues are made with: registrations of one channel in one frame rarely
// reach it, so a channel's registrations allocate nothing however late in the day they begin.
inline constexpr std::size_t kChannelRoom = 8;

template <class T>
class RingQueue {
  static_assert(std::is_nothrow_move_constructible_v<T>, "queued values move without failing");

 public:
  constexpr RingQueue() noexcept = default;
  // Made with room for `room` values (rounded up to a power of two).
  explicit RingQueue(std::size_t room) {
    while (capacity_ < room) Grow();
  }
  ~RingQueue() {
    Clear();
    std::allocator<T>().deallocate(items_, capacity_);
  }
  RingQueue(const RingQueue&) = delete;
  RingQueue& operator=(const RingQueue&) = delete;

  std::size_t Count() const { return tail_ - head_; }
  bool Empty() const { return tail_ == head_; }

  // The i-th oldest value (0 is the next one Dequeue returns).
  const T& operator[](std::size_t i) const { return items_[Slot(head_ + i)]; }

  // True when the next append has to grow the buffer.
  bool Full() const { return Count() == capacity_; }
  // Ensures the next append does not allocate.
  void MakeRoom() {
    if (Full()) [[unlikely]] Grow();
  }

  void Enqueue(T value) {
    MakeRoom();
    EnqueueInRoom(std::move(value));
  }

  // Appends without checking the capacity. Precondition: MakeRoom since the last append.
  void EnqueueInRoom(T value) noexcept {
    ::new (static_cast<void*>(items_ + Slot(tail_))) T(std::move(value));
    ++tail_;
  }

  // Precondition: not empty.
  T Dequeue() noexcept {
    T& oldest = items_[Slot(head_)];
    T value(std::move(oldest));
    oldest.~T();
    ++head_;
    return value;
  }

  // Drops the oldest value. Precondition: not empty.
  void DropOldest() noexcept {
    items_[Slot(head_)].~T();
    ++head_;
  }

  void Clear() noexcept {
    while (!Empty()) DropOldest();
  }

  // Removes every value for which `remove(value)` holds; the others keep their order.
  template <class Predicate>
  void RemoveIf(Predicate remove) {
    std::size_t kept = head_;
    for (std::size_t i = head_; i != tail_; ++i) {
      T& item = items_[Slot(i)];
      if (remove(std::as_const(item))) continue;
      if (kept != i) items_[Slot(kept)] = std::move(item);
      ++kept;
    }
    for (std::size_t i = kept; i != tail_; ++i) items_[Slot(i)].~T();
    tail_ = kept;
  }

 private:
  // head_ and tail_ count every value ever taken and appended; the slot is the count modulo the
  // capacity (a power of two).
  std::size_t Slot(std::size_t position) const { return position & (capacity_ - 1); }

  [[gnu::noinline, gnu::cold]] void Grow() {
    const std::size_t capacity = capacity_ == 0 ? 8 : 2 * capacity_;
    T* items = std::allocator<T>().allocate(capacity);
    const std::size_t count = Count();
    for (std::size_t i = 0; i < count; ++i) {
      T& item = items_[Slot(head_ + i)];
      ::new (static_cast<void*>(items + i)) T(std::move(item));
      item.~T();
    }
    std::allocator<T>().deallocate(items_, capacity_);
    items_ = items;
    capacity_ = capacity;
    head_ = 0;
    tail_ = count;
  }

  T* items_ = nullptr;
  std::size_t capacity_ = 0;
  std::size_t head_ = 0;
  std::size_t tail_ = 0;
};

}  // namespace Core

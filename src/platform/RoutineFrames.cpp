/*
 * Recycles memory blocks through one linked list per size class, falling back to the heap when a
 * list is empty. A block must be freed with the size it was requested with, since that size alone
 * selects its list.
 */
#include "platform/RoutineFrames.h"

#include <array>
#include <new>

namespace engine::detail {
namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kLargestPooled = 8192;

struct FreeBlock {
  FreeBlock* next;
};

std::array<FreeBlock*, kLargestPooled / kGrain>& FreeLists() {
  static std::array<FreeBlock*, kLargestPooled / kGrain> lists{};
  return lists;
}

// The size class of a block of `size` bytes (0: 1 to 64 bytes).
std::size_t ClassOf(std::size_t size) { return (size == 0 ? 0 : size - 1) / kGrain; }

}  // namespace

void* AllocateRoutineBlock(std::size_t size) {
  if (size > kLargestPooled) return ::operator new(size);
  FreeBlock*& head = FreeLists()[ClassOf(size)];
  // Allocates the full class size, so any request of that class can reuse the block: 100 bytes is
  // class 1 and gets 128.
  if (head == nullptr) return ::operator new((ClassOf(size) + 1) * kGrain);
  FreeBlock* block = head;
  head = block->next;
  return block;
}

void FreeRoutineBlock(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  if (size > kLargestPooled) {
    ::operator delete(block);
    return;
  }
  FreeBlock*& head = FreeLists()[ClassOf(size)];
  head = ::new (block) FreeBlock{head};
}

}  // namespace engine::detail

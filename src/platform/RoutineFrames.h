#pragma once
// Internal: the memory of routines (the coroutines' frames, Routine.h, and the scheduler's task
// records). A freed block is kept in a list of its size class (multiples of 64 bytes up to
// 8 KiB) and handed out again, so that starting a routine of a size started before allocates
// nothing; larger blocks come from the heap and go back to it. The blocks kept are never given
// back to the system: the pool stays as large as the most routines alive at once. Main thread
// only, as are routines.
#include <cstddef>

namespace engine::detail {

void* AllocateRoutineBlock(std::size_t size);
void FreeRoutineBlock(void* block, std::size_t size) noexcept;

// For std::allocate_shared of the scheduler's records.
template <class T>
struct RoutineBlockAllocator {
  using value_type = T;
  RoutineBlockAllocator() = default;
  template <class U>
  RoutineBlockAllocator(const RoutineBlockAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateRoutineBlock(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { FreeRoutineBlock(block, n * sizeof(T)); }
  template <class U>
  bool operator==(const RoutineBlockAllocator<U>&) const noexcept { return true; }
};

}  // namespace engine::detail

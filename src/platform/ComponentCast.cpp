/*
 * Fills the table that remembers cast offsets by concrete type, rehashing into a larger one before
 * it would pass half full.
 */
#include "platform/ComponentCast.h"

namespace engine::detail {

void CastTable::Insert(const std::type_info* type, std::ptrdiff_t offset) {
  // With 32 slots the 17th insertion doubles the table, as (16 + 1) * 2 = 34 > 32. The slots left
  // empty are what ends a probe.
  if ((used_ + 1) * 2 > slots_.size()) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 32 : old.size() * 2, Slot{});
    for (const Slot& slot : old)
      if (slot.type != nullptr) Place(slot);
  }
  Place({type, offset});
  ++used_;
}

void CastTable::Place(Slot slot) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = Hash(slot.type) & mask;
  while (slots_[i].type != nullptr) i = (i + 1) & mask;
  slots_[i] = slot;
}

}  // namespace engine::detail

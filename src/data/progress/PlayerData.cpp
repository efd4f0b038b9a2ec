/*
 * Finds a café's balance record by index, growing the list as needed.
 */
#include "data/progress/PlayerData.h"

#include <algorithm>

BalansData& PlayerData::AdaptiveBalansPrersonal(int indexRestaurant) {
  const size_t index = static_cast<size_t>(std::max(indexRestaurant, 0));
  // Fills gaps too: asking for index 2 on an empty list creates records 0, 1 and 2, and only
  // record 0 can take over the shared one.
  while (_adaptiveBalansPrersonal.size() <= index) {
    const bool takeOverShared = _adaptiveBalansPrersonal.empty() && !AdaptiveBalans.LastCosts.empty();
    _adaptiveBalansPrersonal.push_back(takeOverShared ? AdaptiveBalans : BalansData{});
  }
  return _adaptiveBalansPrersonal[index];
}

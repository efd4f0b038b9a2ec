/*
 * Switches its own object on or off once, in Awake; the index is checked before the record is
 * read, so a bad one hides the object.
 */
#include "data/achievements/FlagFurniture.h"

#include "data/Today.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

ENGINE_COMPONENT(FlagFurniture) { type.Field("_achievementID", &FlagFurniture::_achievementID); }

void FlagFurniture::Awake() {
  const auto& records = Today::CurrentRestaurant().Achievements;
  const bool known = _achievementID >= 0 && _achievementID < static_cast<int>(records.size());
  gameObject()->SetActive(known && records[static_cast<std::size_t>(_achievementID)].IsComplite());
}

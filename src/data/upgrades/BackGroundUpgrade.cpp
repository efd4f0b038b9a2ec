/*
 * Shows the café's decoration in cumulative groups: Awake looks up the stored level and hands it
 * to RefreshView, which can be run again with another level.
 */
#include "data/upgrades/BackGroundUpgrade.h"

#include <algorithm>

#include "data/Today.h"
#include "data/upgrades/UpdateItemsType.h"
#include "platform/ComponentRegistry.h"

ENGINE_COMPONENT(BackGroundUpgrade) {
  type.Field("_levels", &BackGroundUpgrade::_levels).Step("RefreshView", &BackGroundUpgrade::RefreshView);
}

void BackGroundUpgrade::Awake() {
  RefreshView(Today::CurrentRestaurant().Levels.Get(UpdateItemsType::BackgroundView(), 0));
}

void BackGroundUpgrade::RefreshView(int level) {
  level = std::max(level, 0);
  // With three groups and level 1, groups 0 and 1 show and group 2 hides.
  for (std::size_t i = 0; i < _levels.size(); ++i)
    for (const auto& object : _levels[i].Objects)
      if (object) object->SetActive(static_cast<int>(i) <= level);
}

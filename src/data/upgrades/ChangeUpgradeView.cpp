/*
 * Applies one item's stored level to a list of objects once, in Awake; a level that changes later
 * does not reach them through this code.
 */
#include "data/upgrades/ChangeUpgradeView.h"

#include "data/Game.h"
#include "data/Today.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

ENGINE_COMPONENT(ChangeUpgradeView) {
  type.Field("NameObject", &ChangeUpgradeView::NameObject).Field("_enables", &ChangeUpgradeView::_enables);
}

void ChangeUpgradeView::Awake() {
  const auto& cafes = Game::Config().Restaurants;
  const auto cafe = static_cast<std::size_t>(Today::Restaurant());
  const UpgradeConfig* config = nullptr;
  // The configuration is looked up only for the log line: the objects below are switched by the
  // player's level even when this check fails.
  if (cafe >= cafes.size() || !cafes[cafe].TryFindUpgrade(NameObject, config))
    engine::Log::Error(NameObject + ": level not find in config.");
  int level = 0;
  if (!Today::CurrentRestaurant().Levels.TryGetValue(NameObject, level)) {
    engine::Log::Error(NameObject + ": level not find in player.");
    level = 0;
  }
  // Each entry is its own threshold: at level 2, entries with lvl 1 and 2 show and one with lvl 3
  // hides.
  for (const EnableLvl& entry : _enables)
    if (entry._enableObj) entry._enableObj->SetActive(level >= entry.lvl);
}

namespace engine {

detail::Json FieldCodec<EnableLvl>::Write(const EnableLvl& v) {
  return {{"lvl", v.lvl}, {"_enableObj", FieldCodec<Ref<GameObject>>::Write(v._enableObj)}};
}

void FieldCodec<EnableLvl>::Copy(const EnableLvl& from, EnableLvl& to, const CopyMap& map) {
  to.lvl = from.lvl;
  FieldCodec<Ref<GameObject>>::Copy(from._enableObj, to._enableObj, map);
}

}  // namespace engine

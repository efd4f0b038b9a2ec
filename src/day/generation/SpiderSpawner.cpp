/*
 * Turns a spawn attempt into at most one live spider per station kind, keeping each spider in the
 * `_mobs` slot indexed by `_spot`. The caller must set `_target` and `_spot` before Spawn, which
 * hands the new spider back through `_mood` and leaves it null on refusal.
 */
#include "day/generation/SpiderSpawner.h"

#include "day/IngameProcessController.h"
#include "day/visitors/Spider.h"
#include "platform/ComponentRegistry.h"
#include "platform/ObjectCopy.h"

ENGINE_COMPONENT(SpiderSpawner) {
  type.Base<Spawner>()
      .Field("_target", &SpiderSpawner::_target)
      .Field("_spot", &SpiderSpawner::_spot)
      .Field("_spider", &SpiderSpawner::_spider)
      .Field("_mobs", &SpiderSpawner::_mobs);
}

void SpiderSpawner::Start() {
  Spawner::Start();
  if (!_spider) Refuse("no spider template (_spider)");
  else if (const std::string part = _spider->MissingPart(); !part.empty())
    Refuse("a spider template without " + part);
}

bool SpiderSpawner::Spawn(IMoodChanger*& _mood) {
  _mood = nullptr;
  if (IngameProcessController::DayType() == DayType::Tutorial) return false;
  if (_spot < 0 || _spot >= kStationKinds || !_target) return false;
  // `_mobs` is also a registered field, so its size can differ. Resize before taking the reference
  // below, which a later resize could leave dangling.
  if (_mobs.size() != kStationKinds) _mobs.resize(kStationKinds);
  engine::Ref<Spider>& live = _mobs[static_cast<std::size_t>(_spot)];
  if (!Spawner::Spawn(_mood) || live) return false;
  Spider* spider = engine::Instantiate(_spider);
  if (spider == nullptr) return false;
  spider->_targetSpot = _target;
  spider->_spot = _spot;
  live = spider;
  _mood = spider;
  return true;
}

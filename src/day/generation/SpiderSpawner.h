#pragma once
// SpiderSpawner: the spider's spawner. Whenever food settles on a station the generator points
// it at the station (`_target`, the place of the food; `_spot`, the station kind: 0 plate, 1
// griddle, 2 coffee machine) and tries it. It sends a spider (a copy of `_spider`, no parent)
// when the base check allows it (no hold-off, MaxCount not used up, and a draw below the chance;
// the check counts at once) and no spider of its own hangs over or sits on a station of that
// kind: at most one spider per station kind. No spider comes while a lesson is in charge of the
// day (a tutorial day), so a lesson's food is never spoilt.
//
// On the first frame a spawner without its template, or whose template lacks a part
// (VisitorParts), logs one error line and sends no spider that day.
#include <vector>

#include "day/generation/Spawner.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class Spider;

class SpiderSpawner : public Spawner {
 public:
  static constexpr int kStationKinds = 3;

  engine::Ref<engine::GameObject> _target;
  int _spot = 0;
  engine::Ref<Spider> _spider;
  // The live spider of each station kind; none when absent.
  std::vector<engine::Ref<Spider>> _mobs = std::vector<engine::Ref<Spider>>(kStationKinds);

  bool Spawn(IMoodChanger*& _mood) override;

 protected:
  void Start() override;
};
